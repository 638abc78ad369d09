/*
 * Helper functions that build the estimation window's labels, bold titles, wrapped descriptions,
 * radio buttons and buttons from caption entries, plus row panels that hold a caption, an input
 * and an optional unit. A second group works on a page that is already built: it finds controls by
 * object name and then aligns caption widths, sets hint tool tips or sets unit label texts. Those
 * lookups rely on the object names set by the creating functions. Any name with no matching child
 * on the page is skipped without error.
 */
#include "editor_window/EditorPageParts.h"

#include "editor_model/EditorUnitLabels.h"
#include "ui/DialogButton.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <vector>

namespace EditorPageParts {

namespace {

// Object names of the labels that show the currency; each one gets the same currency text from the
// unit labels.
constexpr const char* kCurrencyLabels[] = {
    "Curr_01", "Curr_02", "Curr_03", "Curr_04",
    "Curr_05", "Curr_06", "Curr_07", "lblStp3_EditSyst_MotrPric_Unit"};

void SetLabelText(QWidget* page, const char* name, const QString& text) {
    // findChild searches all descendants of the page; if no label has this name, nothing changes.
    if (auto* label = page->findChild<QLabel*>(QString::fromLatin1(name)))
        label->setText(text);
}

} // namespace

QString AccessibleText(const QString& caption) {
    QString text = caption;
    // Every '&' is removed but only one trailing colon, so "&Flow rate:" becomes "Flow rate".
    text.remove(u'&');
    if (text.endsWith(u':'))
        text.chop(1);
    return text;
}

QLabel* CreateLabel(const char* objectName, const QString& caption) {
    auto* label = new QLabel(caption);
    label->setObjectName(QString::fromLatin1(objectName));
    return label;
}

QLabel* CreateLabel(const EditorCaption& caption) {
    return CreateLabel(caption.objectName, QString::fromUtf8(caption.text));
}

QLabel* CreateTitle(const EditorCaption& caption) {
    QLabel* title = CreateLabel(caption);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    return title;
}

QLabel* CreateDescription(const EditorCaption& caption) {
    QLabel* description = CreateLabel(caption);
    description->setWordWrap(true);
    // Wrapped, but into lines that read as sentences.
    description->setMinimumWidth(description->fontMetrics().averageCharWidth() * 60);
    return description;
}

QRadioButton* CreateChoice(const EditorCaption& caption) {
    auto* choice = new QRadioButton(QString::fromUtf8(caption.text));
    choice->setObjectName(QString::fromLatin1(caption.objectName));
    return choice;
}

QPushButton* CreateButton(const EditorCaption& caption) {
    return CreateDialogButton(QString::fromUtf8(caption.text),
                              QString::fromLatin1(caption.objectName));
}

QWidget* CreateFieldRow(const char* panelName, QLabel* caption, QWidget* input, QWidget* unit) {
    auto* panel = new QWidget;
    panel->setObjectName(QString::fromLatin1(panelName));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(caption);
    row->addWidget(input);
    if (unit != nullptr)
        row->addWidget(unit);
    row->addStretch();
    // With the buddy set, pressing the caption's mnemonic moves focus to the input.
    caption->setBuddy(input);
    // An accessible name already set on the input is kept; only an empty one is filled from the
    // caption.
    if (input->accessibleName().isEmpty())
        input->setAccessibleName(AccessibleText(caption->text()));
    return panel;
}

void AlignCaptions(QWidget* page, std::initializer_list<const char*> captionNames) {
    std::vector<QLabel*> captions;
    for (const char* name : captionNames)
        if (auto* caption = page->findChild<QLabel*>(QString::fromLatin1(name)))
            captions.push_back(caption);
    // Names with no matching label on the page are dropped, so only the labels that were found are
    // aligned with each other.
    AlignCaptions(captions);
}

void AlignCaptions(const std::vector<QLabel*>& captions) {
    // Width starts at zero, so an empty list changes nothing; captions of 80, 120 and 95 pixels
    // all get a minimum width of 120.
    int width = 0;
    for (QLabel* caption : captions)
        width = std::max(width, caption->sizeHint().width());
    for (QLabel* caption : captions)
        caption->setMinimumWidth(width);
}

void ShowHints(QWidget* page) {
    // Each hint's objectName picks its control; hints for controls that are not on this page are
    // skipped.
    for (const EditorCaption& hint : EditorCaptions::Hints)
        if (auto* control = page->findChild<QWidget*>(QString::fromLatin1(hint.objectName)))
            control->setToolTip(QString::fromUtf8(hint.text));
}

void ShowUnitLabels(QWidget* page, const EditorUnitLabels& labels) {
    // All eight currency labels get the same text; a page that has only some of them updates just
    // those.
    for (const char* name : kCurrencyLabels)
        SetLabelText(page, name, labels.currencyLabel());
    SetLabelText(page, "Power_Label_01", labels.powerUnitLabel());
    SetLabelText(page, "MinHeadExt", labels.minimumHeadUnitLabel());
}

} // namespace EditorPageParts
