#pragma once

// Helpers of the project file tests: small files written line by line, the
// reader run on their bytes, and the line number of a line.

#include "ProgramContextFixture.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"

#include <QStringList>

class ProjectFileFixture : public ProgramContextFixture {
protected:
    // Save As under `name` in the test's folder.
    bool saveAs(const QString& name) {
        m_chooser.answer = path(name);
        context().commands().setSaveFileNameChooser(&m_chooser);
        return context().commands().saveAs();
    }

    // A valid current-layout file with one fan system; `blockLines` go into its block.
    static QString currentFile(const QStringList& blockLines = {},
                               const QStringList& headerLines = {}) {
        QStringList lines = {QStringLiteral("[POWER]"),          QStringLiteral("HP"),
                             QStringLiteral("[CURRENCY MODE]"),  QStringLiteral("1"),
                             QStringLiteral("[DIMENSION MODE]"), QStringLiteral("0"),
                             QStringLiteral("[PROJECT-TYPE]"),   QStringLiteral("1")};
        lines += headerLines;
        lines += block(blockLines);
        return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    }
    static QStringList block(const QStringList& extra = {}) {
        QStringList lines = {QStringLiteral("[SYSTEM ITEM START]"), QStringLiteral("ATP=0"),
                             QStringLiteral("FLW=1"), QStringLiteral("MHP=20.0")};
        lines += extra;
        lines += {QStringLiteral("[SYSTEM ITEM END]"), QString()};
        return lines;
    }
    // The number (from 1) of the first line that equals `line`.
    static int lineNumber(const QString& text, const QString& line) {
        return static_cast<int>(text.split(QStringLiteral("\r\n")).indexOf(line)) + 1;
    }

    bool read(const QString& text, TProjectFileReadMode mode) {
        return ReadProjectBytes(text.toUtf8(), mode, context().fileEnvironment());
    }
    bool readBytes(const QByteArray& bytes, TProjectFileReadMode mode) {
        return ReadProjectBytes(bytes, mode, context().fileEnvironment());
    }
    std::string lastMessage() const {
        const auto& all = const_cast<ProjectFileFixture*>(this)->messages().messages();
        return all.empty() ? std::string() : all.back().text;
    }
    QString writtenText() {
        return ProjectFileText(context().editor().utilityValues(), context().fileEnvironment());
    }

private:
    struct Chooser final : SaveFileNameChooser {
        QString answer;
        std::optional<QString> chooseSaveFileName(const QString&) override { return answer; }
    };
    Chooser m_chooser;
};
