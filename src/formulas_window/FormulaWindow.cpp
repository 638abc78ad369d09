/*
 * Builds the formula dialog from the kPages tables: each page is a tab, and each formula on it is
 * a group box with input edits, unit labels or pressure lists, a Calculate button and a result
 * label. Every user action is passed on to FormulaModel: typing, leaving an edit, choosing a list
 * item or clicking Calculate. The model's changed signal makes showModel rewrite all widgets from
 * the model. Edits and result labels are kept in m_edits and m_results, indexed by their
 * FormulaInput and Formula values, so showModel needs every input and formula to appear on some
 * page. Focusable controls are collected in m_tabOrder as they are built and chained only once all
 * of them exist.
 */
#include "formulas_window/FormulaWindow.h"

#include "ui/DialogButton.h"
#include "ui/NumberKeyFilter.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

namespace {

// One tab of the window: its object name, its caption for each unit system, and the formulas laid
// out on it.
struct PageLayout {
    const char* name;
    UnitsText caption;
    std::span<const Formula> formulas; // two to a row
};

constexpr Formula kPowerFormulas[] = {Formula::Fan, Formula::Pump, Formula::RotatingObjects,
                                      Formula::LinearMotion};
constexpr Formula kTorqueFormulas[] = {Formula::TorqueFromPower, Formula::TorqueFromForce,
                                       Formula::AccelerationTorque};
constexpr Formula kAcMotorFormulas[] = {Formula::SynchronousSpeed, Formula::MotorSlip};
constexpr Formula kOhmsLawFormulas[] = {Formula::Resistance, Formula::Current, Formula::Voltage};
constexpr Formula kPowerAcFormulas[] = {Formula::ThreePhaseAc};

// The order here is the order of the tabs, so index 0, which execOnFirstPage opens, is the power
// page, and Next Page steps down this list. Only the power caption differs between the unit
// systems.
constexpr PageLayout kPages[] = {
    {"powerPage", {"Power (HP)", "Power (kW)"}, kPowerFormulas},
    {"torquePage", {"Torque", "Torque"}, kTorqueFormulas},
    {"acMotorPage", {"AC Motor", "AC Motor"}, kAcMotorFormulas},
    {"ohmsLawPage", {"Ohms Law", "Ohms Law"}, kOhmsLawFormulas},
    {"powerAcPage", {"Power AC", "Power AC"}, kPowerAcFormulas},
};

// Room for the longest text the program writes into an edit or a result label
// when the user has typed the longest inputs.
const QString kWidestInput = QStringLiteral("0,000,000.00");
const QString kWidestResult = QStringLiteral("000,000,000.00 ft-lbs");

} // namespace

FormulaWindow::FormulaWindow(QlxMessageService& messages, QWidget* parent)
    : FormulaWindow(FormulaUnits::English, messages, parent) {}

// m_model is built from units before any widget, since createFormulaGroup and createPressureList
// ask it for the unit system.
FormulaWindow::FormulaWindow(FormulaUnits units, QlxMessageService& messages, QWidget* parent)
    : QDialog(parent), m_model(units, messages) {
    const bool english = units == FormulaUnits::English;
    setObjectName(english ? QStringLiteral("Fm") : QStringLiteral("Fm2"));
    setWindowTitle(english ? QStringLiteral("Useful Formulas (English Units)")
                           : QStringLiteral("Useful Formulas (Metric Units)"));

    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("pageControl"));
    // The tab bar comes first in the tab chain; createPage then appends each page's controls in
    // the order they are built.
    m_tabOrder.push_back(m_pages);
    for (const PageLayout& page : kPages)
        m_pages->addTab(createPage(page.name, page.formulas),
                        QString::fromUtf8(page.caption.Of(units)));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(createButtonBar());
    // Runs after the button bar is built, because it reads the complete m_tabOrder.
    chainTabOrder();

    // showModel is also called once directly, so the widgets match the model from the start and
    // not only after its first change.
    connect(&m_model, &FormulaModel::changed, this, &FormulaWindow::showModel);
    showModel();
}

int FormulaWindow::execOnFirstPage() {
    m_pages->setCurrentIndex(0);
    return exec();
}

void FormulaWindow::showEvent(QShowEvent* event) {
    // A window coming back from being minimised is no new opening.
    if (!event->spontaneous())
        m_model.Open();
    QDialog::showEvent(event);
}

bool FormulaWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // Switching to another window or opening a context menu leaves the
        // edit where it is.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The filter is installed only on input edits, and an edit's position in m_edits is its
        // FormulaInput value, because createInputEdit stores it there.
        const auto edit = std::find(m_edits.begin(), m_edits.end(), watched);
        if (edit != m_edits.end() && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason)
            m_model.LeaveInput(static_cast<FormulaInput>(edit - m_edits.begin()));
    }
    return QDialog::eventFilter(watched, event);
}

QWidget* FormulaWindow::createPage(const char* name, std::span<const Formula> formulas) {
    auto* widget = new QWidget;
    widget->setObjectName(QString::fromUtf8(name));
    auto* grid = new QGridLayout(widget);
    // Rows fill left to right: the third formula (i = 2) goes to row 1, column 0.
    for (std::size_t i = 0; i < formulas.size(); ++i)
        grid->addWidget(createFormulaGroup(formulas[i]), static_cast<int>(i / 2),
                        static_cast<int>(i % 2), Qt::AlignTop);
    // An empty stretching row below the last one keeps the group boxes packed at the top of the
    // page.
    grid->setRowStretch(grid->rowCount(), 1);
    return widget;
}

QGroupBox* FormulaWindow::createFormulaGroup(Formula formula) {
    const FormulaInfo& info = InfoOf(formula);
    auto* group = new QGroupBox(QString::fromUtf8(info.heading));
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(2, 1);
    int row = 0;

    // Only the three-phase formula has a calculation selector, on its own row above its inputs,
    // spanning the edit and unit columns.
    if (formula == Formula::ThreePhaseAc) {
        grid->addWidget(new QLabel(QStringLiteral("Select Calculation")), row, 0);
        grid->addWidget(createSelac(), row++, 1, 1, 2);
    }
    for (const FormulaInputInfo& input : InputsOf(formula)) {
        // An empty heading adds no row; a non-empty one takes a full row above its input.
        if (*input.heading != '\0')
            grid->addWidget(new QLabel(QString::fromUtf8(input.heading)), row++, 0, 1, 3);
        QLineEdit* edit = createInputEdit(input);
        auto* caption = new QLabel(QString::fromUtf8(input.caption));
        caption->setBuddy(edit);
        grid->addWidget(caption, row, 0);
        grid->addWidget(edit, row, 1);
        // Column 2 holds either a pressure unit list or a fixed unit label in the model's unit
        // system.
        if (HasPressureUnitList(input.input))
            grid->addWidget(createPressureList(formula), row, 2, Qt::AlignLeft);
        else
            grid->addWidget(new QLabel(QString::fromUtf8(input.unit.Of(m_model.Units()))), row, 2);
        ++row;
    }

    QPushButton* calculate = CreateDialogButton(QStringLiteral("Calculate"),
                                                QStringLiteral("calculate") + info.resultName);
    calculate->setToolTip(QStringLiteral("Click here to calculate"));
    connect(calculate, &QPushButton::clicked, this,
            [this, formula] { m_model.Calculate(formula); });
    m_tabOrder.push_back(calculate);

    auto* result = new QLabel;
    result->setObjectName(QString::fromUtf8(info.resultName));
    result->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    result->setMinimumWidth(result->fontMetrics().horizontalAdvance(kWidestResult) + 8);
    // Engineers copy the results into other documents.
    result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Indexed by the Formula value; showModel reads the results back by the same index.
    m_results[static_cast<int>(formula)] = result;

    grid->addWidget(calculate, row, 0);
    grid->addWidget(result, row, 1, 1, 2);
    return group;
}

QLineEdit* FormulaWindow::createInputEdit(const FormulaInputInfo& info) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromUtf8(info.name));
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(kWidestInput) + 12);
    NumberKeyFilter::install(edit, info.maxLength);
    edit->installEventFilter(this);
    const FormulaInput input = info.input;
    // textEdited fires only for user edits, not for setText, so showModel writing an edit does not
    // feed back into the model.
    connect(edit, &QLineEdit::textEdited, this, [this, input](const QString& text) {
        m_model.SetInputText(input, text.toStdString());
    });
    m_edits[static_cast<int>(input)] = edit;
    m_tabOrder.push_back(edit);
    return edit;
}

QComboBox* FormulaWindow::createPressureList(Formula formula) {
    auto* list = new QComboBox;
    list->setObjectName(QString::fromUtf8(InfoOf(formula).pressureListName));
    for (const PressureUnitInfo& unit : PressureUnitsOf(formula, m_model.Units()))
        list->addItem(QString::fromUtf8(unit.name));
    // activated fires only for the user's choice, not for setCurrentIndex in showModel, so no
    // update loop arises.
    connect(list, &QComboBox::activated, this,
            [this, formula](int index) { m_model.SetPressureUnit(formula, index); });
    (formula == Formula::Pump ? m_pumpPressureList : m_fanPressureList) = list;
    m_tabOrder.push_back(list);
    return list;
}

QComboBox* FormulaWindow::createSelac() {
    m_selac = new QComboBox;
    m_selac->setObjectName(QStringLiteral("SELAC"));
    for (const AcCalculationInfo& calculation : kAcCalculations)
        m_selac->addItem(QString::fromUtf8(calculation.name));
    connect(m_selac, &QComboBox::activated, this,
            [this](int index) { m_model.SetSelac(static_cast<AcCalculation>(index)); });
    m_tabOrder.push_back(m_selac);
    return m_selac;
}

QLayout* FormulaWindow::createButtonBar() {
    QPushButton* goBack =
        CreateDialogButton(QStringLiteral("&Go Back"), QStringLiteral("goBackButton"));
    QPushButton* nextPage =
        CreateDialogButton(QStringLiteral("&Next Page"), QStringLiteral("nextPageButton"));
    QPushButton* close =
        CreateDialogButton(QStringLiteral("&Close"), QStringLiteral("closeButton"));
    connect(goBack, &QPushButton::clicked, this, [this] { turnPage(-1); });
    connect(nextPage, &QPushButton::clicked, this, [this] { turnPage(+1); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    m_tabOrder.insert(m_tabOrder.end(), {goBack, nextPage, close});

    auto* bar = new QHBoxLayout;
    bar->addWidget(goBack);
    bar->addWidget(nextPage);
    bar->addStretch();
    bar->addWidget(close);
    return bar;
}

void FormulaWindow::chainTabOrder() {
    for (std::size_t i = 1; i < m_tabOrder.size(); ++i)
        QWidget::setTabOrder(m_tabOrder[i - 1], m_tabOrder[i]);
}

void FormulaWindow::turnPage(int step) {
    const int page = m_pages->currentIndex() + step;
    // No wrapping: Go Back on the first page and Next Page on the last do nothing.
    if (page >= 0 && page < m_pages->count())
        m_pages->setCurrentIndex(page);
}

void FormulaWindow::showModel() {
    for (const FormulaInputInfo& info : kFormulaInputs) {
        QLineEdit* edit = m_edits[static_cast<int>(info.input)];
        const QString text = QString::fromStdString(m_model.InputText(info.input));
        // setText moves the cursor to the end, so an edit whose text already matches is left alone
        // while the user types in it.
        if (edit->text() != text)
            edit->setText(text);
        edit->setEnabled(m_model.InputEnabled(info.input));
    }
    for (int i = 0; i < kFormulaCount; ++i)
        m_results[i]->setText(QString::fromStdString(m_model.ResultText(static_cast<Formula>(i))));
    // The lists take the model's choices by index, in the same order their items were added.
    m_fanPressureList->setCurrentIndex(m_model.PressureUnit(Formula::Fan));
    m_pumpPressureList->setCurrentIndex(m_model.PressureUnit(Formula::Pump));
    m_selac->setCurrentIndex(static_cast<int>(m_model.Selac()));
}
