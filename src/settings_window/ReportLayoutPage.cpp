/*
 * Builds the Report Layout page: the layout picture beside the two report text boxes, the logo
 * panel, and the logo check box made by the base class. The text boxes keep their lines in
 * QStringList fields. createReportText splits the typed text at line breaks into the model, and
 * showFields joins the lines back; m_showing keeps those writes from going back to the model. The
 * logo file edit holds a typed name in logoFileEdit. viewLogo hands that name to the model before
 * the logo window opens, and takes the window's result back after OK.
 */
#include "settings_window/ReportLayoutPage.h"

#include "settings_window/CompanyLogoWindow.h"
#include "settings_window/ReportLayoutPicture.h"
#include "ui/DialogButton.h"
#include "ui/LimitedPlainTextEdit.h"
#include "ui/ShowModelValue.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kReportTextLimit = 240;

// Tooltip of the logo file edit while it is empty; otherwise showFields puts the file name there.
const QString LogoFileHint = QStringLiteral("Filename to your logo");

} // namespace

ReportLayoutPage::ReportLayoutPage(ProgramSetupModel& model, CompanyLogoWindow& logoWindow)
    : ProgramSetupPageWidget(model, "ReportLayoutPage"), m_logoWindow(logoWindow) {
    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("ReportLayoutPicture"));
    picture->setPixmap(ReportLayoutPicture());
    picture->setAccessibleName(QStringLiteral("Report layout"));
    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->addWidget(picture);
    pictureColumn->addWidget(new QLabel(QStringLiteral("#3: Indicates customer information.")));
    pictureColumn->addStretch();

    m_companyInfo =
        createReportText("CompanyInfo", "Company Address Information",
                         "Enter company address information", &ProgramSetupFields::companyInfo);
    m_preparedBy = createReportText("PreparedBy", "Prepared By", "Enter your information here",
                                    &ProgramSetupFields::preparedBy);
    auto* texts = new QVBoxLayout;
    texts->addWidget(new QLabel(QStringLiteral("Company Address Information:")));
    texts->addWidget(m_companyInfo);
    texts->addWidget(new QLabel(QStringLiteral("Prepared By:")));
    texts->addWidget(m_preparedBy);

    auto* top = new QHBoxLayout;
    top->addLayout(pictureColumn);
    top->addLayout(texts, 1);

    auto* logo = new QGroupBox;
    logo->setObjectName(QStringLiteral("LogoPanel"));
    m_logoFile = new QLineEdit;
    m_logoFile->setObjectName(QStringLiteral("LogoFileName"));
    m_logoFile->setAccessibleName(QStringLiteral("Custom Logo Filename"));
    m_logoFile->setToolTip(LogoFileHint);
    connect(m_logoFile, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_model.setField(&ProgramSetupFields::logoFileEdit, text);
    });
    QPushButton* view = CreateDialogButton(QStringLiteral("&View / Select Company Logo"),
                                           QStringLiteral("ViewLogo"));
    QPushButton* clear = CreateDialogButton(QStringLiteral("&Clear"), QStringLiteral("ClearLogo"));
    connect(view, &QPushButton::clicked, this, &ReportLayoutPage::viewLogo);
    connect(clear, &QPushButton::clicked, this, [this] { m_model.clearLogo(); });
    auto* logoGrid = new QGridLayout(logo);
    logoGrid->addWidget(new QLabel(QStringLiteral("Custom Logo Filename:")), 0, 0);
    logoGrid->addWidget(m_logoFile, 0, 1, 1, 2);
    logoGrid->addWidget(view, 1, 1);
    logoGrid->addWidget(clear, 1, 2);
    logoGrid->addWidget(new QLabel(QStringLiteral("Your company logo will be displayed / printed "
                                                  "\nin the upper left section on the report "
                                                  "(above block #1).")),
                        2, 0, 1, 3);
    // Only column 1 stretches, so the file edit and the View button take the spare width.
    logoGrid->setColumnStretch(1, 1);

    QCheckBox* showLogo = createCheckBox("L5", "Show Corporate Logo on Report",
                                         &ProgramSetupFields::showLogoOnReport);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(logo);
    layout->addWidget(showLogo);
    layout->addStretch();
}

LimitedPlainTextEdit* ReportLayoutPage::createReportText(const char* name, const char* caption,
                                                         const char* hint,
                                                         QStringList ProgramSetupFields::*field) {
    auto* box = new LimitedPlainTextEdit(kReportTextLimit);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(QString::fromUtf8(caption));
    box->setToolTip(QString::fromUtf8(hint));
    // Tab moves the focus on instead of typing a tab character.
    box->setTabChangesFocus(true);
    // Six lines plus 12 pixels: a line spacing of 16 pixels gives 108.
    box->setFixedHeight(box->fontMetrics().lineSpacing() * 6 + 12);
    connect(box, &QPlainTextEdit::textChanged, this, [this, box, field] {
        // Set by showFields, whose setPlainText also raises textChanged.
        if (m_showing)
            return;
        const QString text = box->toPlainText();
        // An empty box becomes an empty list, not one empty line. "a\nb" gives two lines, and
        // "a\n" gives "a" and an empty line.
        m_model.setField(field, text.isEmpty() ? QStringList() : text.split(u'\n'));
    });
    return box;
}

void ReportLayoutPage::viewLogo() {
    // The typed name goes to the model first. After OK the edit's field takes the LogoFileName the
    // settings then hold; after Cancel it stays as typed.
    m_model.setLogoFileName(m_model.fields().logoFileEdit);
    if (m_logoWindow.exec() == QDialog::Accepted)
        m_model.setField(&ProgramSetupFields::logoFileEdit, m_model.settings().LogoFileName);
}

void ReportLayoutPage::showFields(const ProgramSetupFields& fields) {
    m_showing = true;
    ShowModelText(m_logoFile, fields.logoFileEdit);
    // The tooltip shows the whole file name, which may be wider than the edit.
    m_logoFile->setToolTip(fields.logoFileEdit.isEmpty() ? LogoFileHint : fields.logoFileEdit);
    for (const auto& [box, lines] : {std::pair{m_companyInfo, &fields.companyInfo},
                                     std::pair{m_preparedBy, &fields.preparedBy}}) {
        const QString text = lines->join(u'\n');
        // Written only when it differs, because setPlainText also clears the box's undo history
        // and moves its cursor.
        if (box->toPlainText() != text)
            box->setPlainText(text);
    }
    m_showing = false;
}
