#pragma once

// The building blocks the estimation window's pages share: labels and
// buttons made from the caption table, a row panel of caption, input and
// unit, the caption column of a section, the hints, and the unit labels that
// follow Program Setup.

#include "editor_model/EditorCaptions.h"

#include <QString>
#include <initializer_list>
#include <vector>

class EditorUnitLabels;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace EditorPageParts {

// What a screen reader says for a control with this caption: without the
// mnemonic marker and the colon.
QString AccessibleText(const QString& caption);

QLabel* CreateLabel(const EditorCaption& caption);
// A label named `objectName` with the text of `caption`.
QLabel* CreateLabel(const char* objectName, const QString& caption);
// A section title: bold.
QLabel* CreateTitle(const EditorCaption& caption);
// A label that wraps, for the descriptions.
QLabel* CreateDescription(const EditorCaption& caption);
// A radio button named and captioned by `caption`.
QRadioButton* CreateChoice(const EditorCaption& caption);
// Return in an edit must not press a button of the window.
QPushButton* CreateButton(const EditorCaption& caption);

// A panel named `panelName` holding `caption` (its buddy is `input`), the
// input and, when given, its unit; the input's accessible name is the caption.
QWidget* CreateFieldRow(const char* panelName, QLabel* caption, QWidget* input,
                        QWidget* unit = nullptr);

// The caption labels of one section (by objectName, on `page`) take the
// width of the widest, so that the inputs beside them line up.
void AlignCaptions(QWidget* page, std::initializer_list<const char*> captionNames);
void AlignCaptions(const std::vector<QLabel*>& captions);

// The hints of the caption table onto the controls of `page` that carry their names.
void ShowHints(QWidget* page);

// The currency, power and minimum-head labels of `page` (Curr_01 ... Curr_07,
// lblStp3_EditSyst_MotrPric_Unit, Power_Label_01, MinHeadExt) as Program
// Setup and the project's power unit say.
void ShowUnitLabels(QWidget* page, const EditorUnitLabels& labels);

} // namespace EditorPageParts
