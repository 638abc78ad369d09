/*
 * Builds the new-project dialog, with one group box per row of the choice table side by side, and
 * returns the user's pick from a modal run. Only the first choice carries a list of applications.
 * Its start button and a double-click in the list both go through startSingle, which records a
 * single-system choice with the selected application. The second button records a multi-system
 * choice with no application. choose() clears the earlier result before each run, so cancelling
 * yields nothing.
 */
#include "shell_window/ApplicationSelectionDialog.h"

#include "project/ProjectDocument.h"
#include "shell_model/HelpPages.h"
#include "ui/DialogButton.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One column of the dialog: the group box's object name and title, two wrapped texts, and the
// start button's object name and caption, where & marks the mnemonic.
struct ChoiceInfo {
    const char* name;
    const char* title;
    const char* description;
    const char* instruction;
    const char* buttonName;
    const char* buttonCaption;
};

// Order matters: createChoice treats index 0 as the single-system choice that gets the application
// list.
constexpr ChoiceInfo kChoices[] = {
    {"SingleSystem", "Single Drive System Project",
     "Define your system and estimate your investment and energy savings.",
     "Select desired system then click start button.", "SingleStart", "&Start"},
    {"MultiSystem", "Multi Drive System Project",
     "Define a project that contains multiple fan or pump systems of similar or different size, "
     "and estimate your investment and energy savings. Each system can be used for a different "
     "application.",
     "Click start button to select project with multiple systems.", "MultiStart", "S&tart"},
};

struct ApplicationInfo {
    const char* caption;
    int application;
};

// Each application value is stored in its list item's user role, and startSingle reads it back
// from there.
constexpr ApplicationInfo kApplications[] = {{"Fan", ApplicationFan}, {"Pump", ApplicationPump}};

QLabel* WrappedLabel(const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text));
    label->setWordWrap(true);
    return label;
}

} // namespace

ApplicationSelectionDialog::ApplicationSelectionDialog(std::function<void(const QString&)> showHelp,
                                                       QWidget* parent)
    : QDialog(parent), m_showHelp(std::move(showHelp)) {
    setObjectName(QStringLiteral("AppSel2"));
    setWindowTitle(QStringLiteral("Solvane"));

    auto* choices = new QHBoxLayout;
    // Each choice gets stretch factor 1, so both columns share the width equally.
    for (int i = 0; i < static_cast<int>(std::size(kChoices)); ++i)
        choices->addWidget(createChoice(i), 1);

    auto* note = new QLabel(QStringLiteral("Note: Application can always be changed after "
                                           "selection is made and an estimation is started."));
    note->setObjectName(QStringLiteral("Note"));
    note->setWordWrap(true);

    QPushButton* cancel =
        CreateDialogButton(QStringLiteral("&Cancel"), QStringLiteral("CancelButton"),
                           QStringLiteral("Go Back to the main menu"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    QPushButton* help = CreateDialogButton(QStringLiteral("&Help"), QStringLiteral("HelpButton"));
    connect(help, &QPushButton::clicked, this,
            [this] { m_showHelp(QString::fromLatin1(NewProjectHelpTopic)); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(help);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(note);
    layout->addLayout(buttons);
    setMinimumWidth(640);
}

QWidget* ApplicationSelectionDialog::createChoice(int index) {
    const ChoiceInfo& info = kChoices[index];
    auto* group = new QGroupBox(QString::fromUtf8(info.title));
    group->setObjectName(QString::fromUtf8(info.name));
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(WrappedLabel(info.description));
    layout->addWidget(WrappedLabel(info.instruction));
    const bool single = index == 0;
    if (single) {
        m_applications = new QListWidget;
        m_applications->setObjectName(QStringLiteral("ApplicationList"));
        m_applications->setAccessibleName(QStringLiteral("Application"));
        for (const ApplicationInfo& application : kApplications) {
            auto* item = new QListWidgetItem(QString::fromUtf8(application.caption));
            item->setData(Qt::UserRole, application.application);
            m_applications->addItem(item);
        }
        // The list is sized to three rows plus its top and bottom frame. For example, rows of 20
        // pixels and a 1-pixel frame give 62 pixels.
        m_applications->setFixedHeight(m_applications->sizeHintForRow(0) * 3 +
                                       2 * m_applications->frameWidth());
        connect(m_applications, &QListWidget::itemDoubleClicked, this,
                &ApplicationSelectionDialog::startSingle);
        layout->addWidget(m_applications);
    }
    layout->addStretch();
    QPushButton* start = CreateDialogButton(QString::fromUtf8(info.buttonCaption),
                                            QString::fromUtf8(info.buttonName));
    // Enter in the list of applications starts the selected one.
    start->setDefault(single);
    // The button and a double-click reach the same slot, so the selection check in startSingle
    // guards every single-system start.
    connect(start, &QPushButton::clicked, this,
            single ? &ApplicationSelectionDialog::startSingle
                   : &ApplicationSelectionDialog::startMulti);
    layout->addWidget(start, 0, Qt::AlignRight);
    return group;
}

std::optional<ApplicationChoice> ApplicationSelectionDialog::choose() {
    m_choice.reset();
    // Row 0 (Fan) is selected afresh on every run, so the default Start button works without a
    // click. m_applications exists because the constructor always builds choice 0.
    m_applications->setCurrentRow(0);
    exec();
    return m_choice;
}

void ApplicationSelectionDialog::startSingle() {
    const QListWidgetItem* selected = m_applications->currentItem();
    // With no current, selected item nothing is recorded and the dialog stays open, for instance
    // when the selection was cleared.
    if (selected == nullptr || !selected->isSelected())
        return;
    m_choice = ApplicationChoice{ProjectTypeSingleSystem, selected->data(Qt::UserRole).toInt()};
    accept();
}

void ApplicationSelectionDialog::startMulti() {
    // A multi-system choice carries no application.
    m_choice = ApplicationChoice{ProjectTypeMultiSystem, std::nullopt};
    accept();
}
