#pragma once

// What the pages of Program Setup have in common. A page builds its controls
// with the functions below, which connect each to the model: what the user
// does goes to the model, and showModel shows the model's fields in them
// again. Leaving a number edit corrects its value; the panels of what a
// project carries have red titles while a project owns it.

#include "settings/ProgramSetupModel.h"

#include <QWidget>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

class ProgramSetupPageWidget : public QWidget {
public:
    void showModel();

protected:
    ProgramSetupPageWidget(ProgramSetupModel& model, const char* objectName);

    // What the page shows beyond its check boxes, title edits and panels.
    virtual void showFields(const ProgramSetupFields& /*fields*/) {}

    bool eventFilter(QObject* watched, QEvent* event) override;

    // --- Controls connected to the model -------------------------------------------
    QGroupBox* createPanel(const QString& title, bool projectCarried);
    // The edit bound to `parameter`, named `name` like its parameter field.
    QLineEdit* createParameterEdit(int parameter, const std::string& name, const QString& caption);
    QCheckBox* createCheckBox(const char* name, const char* caption,
                              bool ProgramSetupFields::*field);
    // Buttons with ids 0, 1, ... in the order of `choices` (name, caption);
    // `chosen` takes the id the user clicked.
    QButtonGroup*
    createRadioGroup(std::initializer_list<std::pair<const char*, const char*>> choices,
                     std::function<void(int)> chosen);
    // A text the project file or the report carries: one line, filtered.
    QLineEdit* createTitleEdit(const char* name, const char* caption, int maxLength,
                               const char* hint, QString ProgramSetupFields::*field);
    QPushButton* createResetButton(const char* name, const char* hint,
                                   void (ProgramSetupModel::*reset)());

    // --- Layout ----------------------------------------------------------------------
    // The page's title and, at the right, its reset button above `content`.
    void layOutTitledPage(const char* title, QPushButton* reset, QLayout* content);
    // A row label as high as the edits beside it, so that the rows of the
    // flow column and of the curve panels line up.
    static QLabel* createRowLabel(const QString& text, int height);
    // The title of the panel of a curve.
    static QString curvePanelTitle(TVarg5EfficiencyType type);
    // "90%" for curve point 2.
    static QString flowText(int point);

    // --- Showing -------------------------------------------------------------------
    // Checks button `id` of the group, or none when it has no such button.
    static void checkRadio(QButtonGroup* group, int id);

    ProgramSetupModel& m_model;

private:
    std::map<int, QLineEdit*> m_parameterEdits; // by parameter number
    std::vector<QGroupBox*> m_projectPanels;
    std::vector<std::pair<QCheckBox*, bool ProgramSetupFields::*>> m_checkBoxes;
    std::vector<std::pair<QLineEdit*, QString ProgramSetupFields::*>> m_titleEdits;
};
