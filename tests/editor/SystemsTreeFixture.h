#pragma once

// The systems tree over a program context's project, with its commands, and
// the tree as text. The model runs under QAbstractItemModelTester, which
// fails a test on any row notification that does not match the rows.

#include "ProgramContextFixture.h"
#include "editor_model/SystemsTreeCommands.h"
#include "editor_model/SystemsTreeModel.h"
#include "engine/QlxEnergySystemDefaults.h"

#include <QAbstractItemModelTester>
#include <memory>

class SystemsTreeFixture : public ProgramContextFixture {
protected:
    static constexpr int Fan = 0;
    static constexpr int Pump = 1;

    // Made when first asked for, on the project the test has opened by then.
    SystemsTreeModel& tree() {
        makeTree();
        return *m_tree;
    }
    SystemsTreeCommands& commands() {
        makeTree();
        return *m_commands;
    }
    ProjectDocument& document() { return context().document(); }

    // A multi-system project of the named systems, "f..." fans and "p..." pumps.
    void startProject(std::initializer_list<const char*> names) {
        ASSERT_TRUE(context().commands().newProject(ProjectTypeMultiSystem));
        for (const char* name : names)
            addSystem(name, name[0] == 'p' ? Pump : Fan);
        document().saved({});
    }
    void addSystem(const char* name, int applicationType) {
        TQlxEnergySystem values;
        ResetSystemToDefaults(values);
        values.SetApplication_Description(name);
        values.SetApplication_Type(applicationType);
        document().addSystem(values);
    }

    // The tree as text: each category with the titles of its systems, and
    // every system node's index checked against the document.
    QStringList shape() {
        SystemsTreeModel& model = tree();
        QStringList lines;
        const QModelIndex root = model.index(0, 0);
        lines << root.data().toString();
        for (int c = 0; c < model.rowCount(root); ++c) {
            const QModelIndex category = model.index(c, 0, root);
            QStringList systems;
            for (int row = 0; row < model.rowCount(category); ++row) {
                const QModelIndex node = model.index(row, 0, category);
                const int index = node.data(SystemsTreeModel::SystemIndexRole).toInt();
                const QString expected = QString::fromStdString(
                    SystemTitle(document().system(index)->Application_Description(), index));
                EXPECT_EQ(node.data().toString(), expected) << "node of system " << index;
                EXPECT_EQ(model.systemNode(index), node);
                systems << QStringLiteral("%1:%2").arg(index).arg(node.data().toString());
            }
            lines << category.data().toString() + QStringLiteral(" [") +
                         systems.join(QStringLiteral(", ")) + QStringLiteral("]");
        }
        return lines;
    }
    std::vector<std::string> messageTexts() {
        std::vector<std::string> texts;
        for (const auto& message : messages().messages())
            texts.push_back(message.text);
        return texts;
    }

private:
    void makeTree() {
        if (m_tree)
            return;
        m_tree = std::make_unique<SystemsTreeModel>(document());
        m_tester = std::make_unique<QAbstractItemModelTester>(
            m_tree.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        m_commands = std::make_unique<SystemsTreeCommands>(document(), context().editor(),
                                                           messages(), *m_tree);
    }

    std::unique_ptr<SystemsTreeModel> m_tree;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    std::unique_ptr<SystemsTreeCommands> m_commands;
};
