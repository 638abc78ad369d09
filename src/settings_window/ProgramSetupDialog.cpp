#include "settings_window/ProgramSetupDialog.h"

#include "engine/QlxEnergyTypes.h"
#include "settings_window/CompanyLogoWindow.h"
#include "settings_window/ReportLayoutPicture.h"
#include "ui/DialogButton.h"
#include "ui/LimitedPlainTextEdit.h"
#include "ui/NumberKeyFilter.h"
#include "ui/ProjectTextValidator.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int kReportTextLimit = 240;
constexpr int kCustomTitleLimit = 25;
constexpr int kCarbonTitleLimit = 12;
constexpr int kCurrencyLimit = 3;
constexpr int kNumberTypingLimit = 8;

const char* const kPageCaptions[ProgramSetupPageCount] = {
    "Preferences", "Efficiency Setup", "Custom Efficiency", "Carbon Footprint", "Report Layout",
};

// The panels of the curves on "Efficiency Setup", left to right.
constexpr TVarg5EfficiencyType kEfficiencySetupPanels[] = {
    TVarg5EfficiencyType::vetVariableSpeedDrive,
    TVarg5EfficiencyType::vetOutletDamper,
    TVarg5EfficiencyType::vetInletVane,
    TVarg5EfficiencyType::vetThrottlingValve,
};

QString PanelTitle(TVarg5EfficiencyType type) {
    switch (type) {
    case TVarg5EfficiencyType::vetVariableSpeedDrive:
        return QStringLiteral("VFD / Inverter");
    case TVarg5EfficiencyType::vetCustom1:
        return QStringLiteral("Custom Control 1");
    case TVarg5EfficiencyType::vetCustom2:
        return QStringLiteral("Custom Control 2");
    default:
        return QString::fromStdString(EfficiencyTypeName(type, 1));
    }
}

QString FlowText(int point) {
    return QStringLiteral("%1%").arg(CurvePointPercent(point));
}

QPushButton* CreateButton(const char* text, const char* name, const char* hint = nullptr) {
    return CreateDialogButton(QString::fromUtf8(text), QString::fromLatin1(name),
                              hint ? QString::fromUtf8(hint) : QString());
}

QLabel* CreateTitle(const char* text) {
    auto* title = new QLabel(QString::fromUtf8(text));
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    title->setFont(font);
    return title;
}

// A row label as high as the edits beside it, so that the rows of the flow
// column and of the panels line up.
QLabel* CreateRowLabel(const QString& text, int height) {
    auto* label = new QLabel(text);
    label->setFixedHeight(height);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// A page with its title and, at the right, its reset button above `content`.
QWidget* CreateTitledPage(const char* name, const char* title, QPushButton* reset,
                          QLayout* content) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    auto* top = new QHBoxLayout;
    top->addWidget(CreateTitle(title));
    top->addStretch();
    top->addWidget(reset);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addLayout(content);
    layout->addStretch();
    return page;
}

void CheckRadio(QButtonGroup* group, int id) {
    if (group->checkedId() == id)
        return;
    if (QAbstractButton* button = group->button(id)) {
        button->setChecked(true);
        return;
    }
    // None checked: an exclusive group would keep one.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

void SetText(QLineEdit* edit, const QString& text) {
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace

ProgramSetupDialog::ProgramSetupDialog(ProgramSetupModel& model, PictureFileDialog& pictures,
                                       QlxMessageService& messages, QWidget* parent)
    : QDialog(parent), m_model(model), m_messages(messages) {
    setObjectName(QStringLiteral("Multip"));
    setWindowTitle(QStringLiteral("Program Setup"));
    m_logoWindow = new CompanyLogoWindow(model, pictures, messages, this);

    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("pageControl"));
    // Fixed tabs, all of them in sight.
    m_pages->tabBar()->setUsesScrollButtons(false);
    QWidget* const pages[ProgramSetupPageCount] = {
        createPreferencesPage(),     createEfficiencySetupPage(), createCustomEfficiencyPage(),
        createCarbonFootprintPage(), createReportLayoutPage(),
    };
    for (int i = 0; i < ProgramSetupPageCount; ++i)
        m_pages->addTab(pages[i], QString::fromLatin1(kPageCaptions[i]));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(createBottomBar());

    connect(&m_model, &ProgramSetupModel::fieldsChanged, this, &ProgramSetupDialog::showModel);
    connect(&m_model, &ProgramSetupModel::settingsChanged, this, &ProgramSetupDialog::showModel);
    showModel();
}

int ProgramSetupDialog::execPage(ProgramSetupPage page) {
    selectPage(page);
    m_model.loadForDialog();
    showModel(); // a project opened or closed meanwhile changes the titles
    return exec();
}

void ProgramSetupDialog::selectPage(ProgramSetupPage page) {
    m_pages->setCurrentIndex(static_cast<int>(page));
}

ProgramSetupPage ProgramSetupDialog::currentPage() const {
    return static_cast<ProgramSetupPage>(m_pages->currentIndex());
}

void ProgramSetupDialog::setUpdateCheckOptions(UpdateCheckOptions* update) {
    m_model.setUpdateCheckOptions(update);
    showModel();
}

void ProgramSetupDialog::done(int result) {
    if (result == Accepted)
        m_model.save();
    else
        m_model.cancel();
    QDialog::done(result);
}

bool ProgramSetupDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate)
        m_model.deactivate();
    return QDialog::event(event);
}

bool ProgramSetupDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // Switching to another window or opening a context menu leaves the
        // edit where it is.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            for (const auto& [parameter, edit] : m_parameterEdits)
                if (edit == watched)
                    m_model.leaveParameterEdit(parameter);
    }
    return QDialog::eventFilter(watched, event);
}

// --- Building blocks -------------------------------------------------------------------

QGroupBox* ProgramSetupDialog::createPanel(const QString& title, bool projectOwned) {
    auto* panel = new QGroupBox(title);
    if (projectOwned)
        m_projectPanels.push_back(panel);
    return panel;
}

QLineEdit* ProgramSetupDialog::createParameterEdit(int parameter, const std::string& name,
                                                   const QString& caption) {
    ParameterField* field = m_model.parameterFields().find(name);
    Q_ASSERT(field);
    auto* edit = new QLineEdit(field->text());
    edit->setObjectName(QString::fromStdString(name));
    edit->setAccessibleName(caption);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000.0000")) + 14);
    NumberKeyFilter::install(edit, kNumberTypingLimit);
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, field,
            [field](const QString& text) { field->SetText(text.toStdString()); });
    connect(field, &ParameterField::textChanged, edit,
            [edit](const QString& text) { SetText(edit, text); });
    m_parameterEdits[parameter] = edit;
    return edit;
}

QCheckBox* ProgramSetupDialog::createCheckBox(const char* name, const char* caption,
                                              bool ProgramSetupFields::*field) {
    auto* box = new QCheckBox(QString::fromUtf8(caption));
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(box->text());
    connect(box, &QCheckBox::clicked, this,
            [this, field](bool checked) { m_model.setField(field, checked); });
    return box;
}

QButtonGroup* ProgramSetupDialog::createRadioGroup(
    std::initializer_list<std::pair<const char*, const char*>> choices,
    std::function<void(int)> chosen) {
    auto* group = new QButtonGroup(this);
    int id = 0;
    for (const auto& [name, caption] : choices) {
        auto* button = new QRadioButton(QString::fromUtf8(caption));
        button->setObjectName(QString::fromLatin1(name));
        button->setAccessibleName(button->text());
        group->addButton(button, id++);
    }
    connect(group, &QButtonGroup::idClicked, this, std::move(chosen));
    return group;
}

QLineEdit* ProgramSetupDialog::createTitleEdit(const char* name, const char* caption, int maxLength,
                                               const char* hint,
                                               QString ProgramSetupFields::*field) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(QString::fromUtf8(caption));
    edit->setMaxLength(maxLength);
    if (hint)
        edit->setToolTip(QString::fromUtf8(hint));
    ProjectTextValidator::install(edit, ProjectTextValidator::Filter::ProjectName);
    connect(edit, &QLineEdit::textEdited, this,
            [this, field](const QString& text) { m_model.setField(field, text); });
    return edit;
}

LimitedPlainTextEdit* ProgramSetupDialog::createReportText(const char* name, const char* caption,
                                                           const char* hint,
                                                           QStringList ProgramSetupFields::*field) {
    auto* box = new LimitedPlainTextEdit(kReportTextLimit);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(QString::fromUtf8(caption));
    box->setToolTip(QString::fromUtf8(hint));
    box->setTabChangesFocus(true);
    box->setFixedHeight(box->fontMetrics().lineSpacing() * 6 + 12);
    connect(box, &QPlainTextEdit::textChanged, this, [this, box, field] {
        if (m_showing)
            return;
        const QString text = box->toPlainText();
        m_model.setField(field, text.isEmpty() ? QStringList() : text.split(u'\n'));
    });
    return box;
}

QPushButton* ProgramSetupDialog::createResetButton(const char* name, const char* hint,
                                                   void (ProgramSetupModel::*reset)()) {
    QPushButton* button = CreateButton("&Reset", name, hint);
    connect(button, &QPushButton::clicked, &m_model, reset);
    return button;
}

// --- Pages ---------------------------------------------------------------------------------

QWidget* ProgramSetupDialog::createPreferencesPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("PreferencesPage"));

    m_showIntroScreen =
        createCheckBox("L2", "Project introduction screen", &ProgramSetupFields::showIntroScreen);
    m_paybackCumulative = createCheckBox("L3", "Display payback values per year cumulative",
                                         &ProgramSetupFields::paybackCumulative);
    m_autoPowerUnit = createCheckBox("L4", "Automatic power unit selection kW / MW",
                                     &ProgramSetupFields::autoPowerUnit);
    m_checkForUpdates =
        createCheckBox("L50", "Check for updates", &ProgramSetupFields::checkForUpdatesOnStartUp);
    m_proxyLink = new QLabel(QStringLiteral("<a href=\"proxy\">Use Proxy Server</a>"));
    m_proxyLink->setObjectName(QStringLiteral("UseProxyServer"));
    m_proxyLink->setAccessibleName(QStringLiteral("Use Proxy Server"));
    m_proxyLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                         Qt::LinksAccessibleByKeyboard);
    connect(m_proxyLink, &QLabel::linkActivated, this, [this] { m_model.useProxyServer(); });
    auto* update = new QHBoxLayout;
    update->addWidget(m_checkForUpdates);
    update->addSpacing(16);
    update->addWidget(m_proxyLink);
    update->addStretch();

    QGroupBox* power = createPanel(QStringLiteral("Power Units"), true);
    m_power = createRadioGroup({{"Hp", "HP"}, {"Kw", "kW"}}, [this](int id) {
        m_model.setField(&ProgramSetupFields::Kw, id == 1);
    });
    auto* powerLayout = new QHBoxLayout(power);
    powerLayout->addWidget(m_power->button(1));
    powerLayout->addWidget(m_power->button(0));
    powerLayout->addStretch();

    QGroupBox* units = createPanel(QStringLiteral("Measurement / Weight / Pressure Units"), true);
    m_units = createRadioGroup(
        {{"English", "Imperial / English Units (inch, ft, lb, ton, in.wg)"},
         {"Metric", "Metric Units (cm, m, kg, ton, Pa)"}},
        [this](int id) { m_model.setField(&ProgramSetupFields::Metric, id == 1); });
    auto* unitsLayout = new QVBoxLayout(units);
    unitsLayout->addWidget(m_units->button(1));
    unitsLayout->addWidget(m_units->button(0));

    QGroupBox* currency = createPanel(QStringLiteral("Currency"), true);
    m_currency = createRadioGroup(
        {{"Euro", "€, Euro"},
         {"Dollar", "$, Dollar"},
         {"PoundSterling", "£, Pound Sterling"},
         {"UserDefinedCurrency", "User defined currency:"}},
        [this](int id) { m_model.setField(&ProgramSetupFields::currencyRadio, id); });
    m_customCurrency = createTitleEdit("CustomCurrency", "User defined currency", kCurrencyLimit,
                                       nullptr, &ProgramSetupFields::customCurrencyEdit);
    m_customCurrency->setFixedWidth(m_customCurrency->fontMetrics().horizontalAdvance(u'W') * 3 +
                                    14);
    auto* currencyLayout = new QGridLayout(currency);
    for (int id = 0; id < 4; ++id)
        currencyLayout->addWidget(m_currency->button(id), id, 0);
    currencyLayout->addWidget(m_customCurrency, 3, 1);
    currencyLayout->addWidget(new QLabel(QStringLiteral("(Max 3)")), 3, 2);
    currencyLayout->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(page);
    for (QWidget* box :
         {static_cast<QWidget*>(m_showIntroScreen), static_cast<QWidget*>(m_paybackCumulative),
          static_cast<QWidget*>(m_autoPowerUnit)})
        layout->addWidget(box);
    layout->addLayout(update);
    layout->addSpacing(8);
    layout->addWidget(power);
    layout->addWidget(units);
    layout->addWidget(currency);
    layout->addStretch();
    return page;
}

QWidget* ProgramSetupDialog::createEfficiencySetupPage() {
    const int rowHeight = QLineEdit().sizeHint().height();

    auto* panels = new QHBoxLayout;
    QGroupBox* flow = createPanel(QStringLiteral("Flow"), false);
    auto* flowLayout = new QVBoxLayout(flow);
    for (int point = 1; point <= FlowPercentCount; ++point)
        flowLayout->addWidget(CreateRowLabel(FlowText(point), rowHeight));
    panels->addWidget(flow);

    for (TVarg5EfficiencyType type : kEfficiencySetupPanels) {
        const TQlxEfficiencyMethod& method = *FindEfficiencyMethod(type);
        QGroupBox* panel = createPanel(PanelTitle(type), true);
        auto* grid = new QGridLayout(panel);
        if (method.OneParameterForAllPoints) {
            grid->addWidget(createParameterEdit(method.FirstParameter,
                                                EfficiencyControlName(method, 1), PanelTitle(type)),
                            0, 0);
            grid->addWidget(new QLabel(QStringLiteral("%")), 0, 1);
            grid->setRowStretch(1, 1);
        } else {
            for (int point = 1; point <= FlowPercentCount; ++point)
                grid->addWidget(createParameterEdit(method.ParameterOfPoint(point),
                                                    EfficiencyControlName(method, point),
                                                    PanelTitle(type) + u' ' + FlowText(point)),
                                point - 1, 0);
        }
        panels->addWidget(panel, 0);
    }
    panels->addStretch();

    return CreateTitledPage("EfficiencySetupPage", "Efficiency Setup",
                            createResetButton("ResetEfficiency",
                                              "Reset efficiency values to default.",
                                              &ProgramSetupModel::resetEfficiencySetup),
                            panels);
}

QWidget* ProgramSetupDialog::createCustomEfficiencyPage() {
    const int rowHeight = QLineEdit().sizeHint().height();

    auto* panels = new QHBoxLayout;
    for (TVarg5EfficiencyType type :
         {TVarg5EfficiencyType::vetCustom1, TVarg5EfficiencyType::vetCustom2}) {
        const bool first = type == TVarg5EfficiencyType::vetCustom1;
        const TQlxEfficiencyMethod& method = *FindEfficiencyMethod(type);
        QGroupBox* panel = createPanel(PanelTitle(type), true);
        auto* grid = new QGridLayout(panel);
        QLineEdit* title = createTitleEdit(
            first ? "Custom1Title" : "Custom2Title",
            first ? "Custom Control 1 Title" : "Custom Control 2 Title", kCustomTitleLimit,
            "Enter custom control title here",
            first ? &ProgramSetupFields::custom1TitleEdit : &ProgramSetupFields::custom2TitleEdit);
        (first ? m_custom1Title : m_custom2Title) = title;
        grid->addWidget(new QLabel(QStringLiteral("Title:")), 0, 0);
        grid->addWidget(title, 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("<b>Flow</b>")), 1, 0, Qt::AlignRight);
        grid->addWidget(new QLabel(QStringLiteral("<b>Efficiency</b>")), 1, 1);
        for (int point = 1; point <= FlowPercentCount; ++point) {
            grid->addWidget(CreateRowLabel(FlowText(point), rowHeight), point + 1, 0);
            grid->addWidget(createParameterEdit(method.ParameterOfPoint(point),
                                                EfficiencyControlName(method, point),
                                                PanelTitle(type) + u' ' + FlowText(point)),
                            point + 1, 1, Qt::AlignLeft);
        }
        panels->addWidget(panel);
    }

    return CreateTitledPage("CustomEfficiencyPage", "Efficiency Setup",
                            createResetButton("ResetCustomEfficiency",
                                              "Reset custom efficiency values to default.",
                                              &ProgramSetupModel::resetCustomEfficiency),
                            panels);
}

QWidget* ProgramSetupDialog::createCarbonFootprintPage() {
    QGroupBox* emissions = createPanel(QStringLiteral("Carbon Emissions"), true);
    m_carbon = createRadioGroup(
        {{"Coal", "Coal"},
         {"NaturalGas", "Natural Gas"},
         {"Oil", "Oil"},
         {"UserDefined", "User Defined"}},
        [this](int id) { m_model.setField(&ProgramSetupFields::carbonRadio, id); });
    auto* grid = new QGridLayout(emissions);
    for (const TQlxCarbonFactor& factor : CarbonFactors) {
        grid->addWidget(m_carbon->button(factor.Selection), factor.Selection, 0);
        grid->addWidget(createParameterEdit(factor.Parameter, std::string(factor.ControlName),
                                            m_carbon->button(factor.Selection)->text()),
                        factor.Selection, 1);
    }
    m_carbonTitle = createTitleEdit("CarbonTitle", "User Defined title", kCarbonTitleLimit, nullptr,
                                    &ProgramSetupFields::carbonTitleEdit);
    grid->addWidget(m_carbonTitle, 4, 0);
    m_carbonUnit = new QLabel;
    m_carbonUnit->setObjectName(QStringLiteral("CarbonUnit"));
    grid->addWidget(m_carbonUnit, 5, 0, Qt::AlignRight);
    grid->addWidget(new QLabel(QStringLiteral("of CO2 produced per kWh")), 5, 1, 1, 2);
    grid->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout;
    layout->addWidget(new QLabel(QStringLiteral(
        "Calculate Carbon Dioxide (CO2) savings based on electricity produced from:")));
    layout->addWidget(emissions);
    layout->addWidget(new QLabel(QStringLiteral("<b>Important Notes:</b>")));
    for (const char* note : {"Carbon emissions default conversion data is based on fuel type in "
                             "Lbs of CO2 for USA.",
                             "Weight unit based on selection in preferences."})
        layout->addWidget(new QLabel(QString::fromUtf8(note)));
    return CreateTitledPage("CarbonFootprintPage", "Carbon Footprint Calculation",
                            createResetButton("ResetCarbonFootprint",
                                              "Reset carbon footprint values to default.",
                                              &ProgramSetupModel::resetCarbonFootprint),
                            layout);
}

QWidget* ProgramSetupDialog::createReportLayoutPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("ReportLayoutPage"));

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
    m_logoFile->setToolTip(QStringLiteral("Filename to your logo"));
    connect(m_logoFile, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_model.setField(&ProgramSetupFields::logoFileEdit, text);
    });
    QPushButton* view = CreateButton("&View / Select Company Logo", "ViewLogo");
    QPushButton* clear = CreateButton("&Clear", "ClearLogo");
    connect(view, &QPushButton::clicked, this, &ProgramSetupDialog::viewLogo);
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
    logoGrid->setColumnStretch(1, 1);

    m_showLogoOnReport = createCheckBox("L5", "Show Corporate Logo on Report",
                                        &ProgramSetupFields::showLogoOnReport);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(logo);
    layout->addWidget(m_showLogoOnReport);
    layout->addStretch();
    return page;
}

QLayout* ProgramSetupDialog::createBottomBar() {
    QPushButton* next = CreateButton("&Next Page", "NextPage");
    QPushButton* back = CreateButton("&Go Back", "GoBack");
    QPushButton* cancel = CreateButton("&Cancel", "CancelButton");
    QPushButton* ok = CreateButton("&OK", "OkButton");
    connect(next, &QPushButton::clicked, this, [this] { turnPage(+1); });
    connect(back, &QPushButton::clicked, this, [this] { turnPage(-1); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    m_activeProjectSettings = new QLabel(QStringLiteral("Active Project Settings"));
    m_activeProjectSettings->setObjectName(QStringLiteral("ActiveProjectSettings"));
    m_activeProjectSettings->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(m_activeProjectSettings);
    bar->addStretch();
    for (QPushButton* button : {back, next, cancel, ok})
        bar->addWidget(button);
    return bar;
}

// --- Actions -------------------------------------------------------------------------------

void ProgramSetupDialog::viewLogo() {
    m_model.setLogoFileName(m_model.fields().logoFileEdit);
    if (m_logoWindow->exec() == Accepted)
        m_model.setField(&ProgramSetupFields::logoFileEdit, m_model.settings().LogoFileName);
}

void ProgramSetupDialog::turnPage(int step) {
    const int page = m_pages->currentIndex() + step;
    if (page >= 0 && page < m_pages->count())
        m_pages->setCurrentIndex(page);
}

void ProgramSetupDialog::showModel() {
    m_showing = true;
    const ProgramSetupFields& f = m_model.fields();
    m_showIntroScreen->setChecked(f.showIntroScreen);
    m_paybackCumulative->setChecked(f.paybackCumulative);
    m_autoPowerUnit->setChecked(f.autoPowerUnit);
    m_showLogoOnReport->setChecked(f.showLogoOnReport);
    m_checkForUpdates->setChecked(f.checkForUpdatesOnStartUp);
    m_checkForUpdates->setVisible(m_model.offersUpdateCheck());
    m_proxyLink->setVisible(m_model.offersUpdateCheck());
    CheckRadio(m_power, f.Kw ? 1 : 0);
    CheckRadio(m_units, f.Metric ? 1 : 0);
    CheckRadio(m_currency, f.currencyRadio);
    CheckRadio(m_carbon, f.carbonRadio);
    SetText(m_customCurrency, f.customCurrencyEdit);
    SetText(m_carbonTitle, f.carbonTitleEdit);
    SetText(m_custom1Title, f.custom1TitleEdit);
    SetText(m_custom2Title, f.custom2TitleEdit);
    SetText(m_logoFile, f.logoFileEdit);
    m_logoFile->setToolTip(f.logoFileEdit.isEmpty() ? QStringLiteral("Filename to your logo")
                                                    : f.logoFileEdit);
    m_carbonUnit->setText(f.carbonUnitLabel);
    for (const auto& [box, lines] :
         {std::pair{m_companyInfo, &f.companyInfo}, std::pair{m_preparedBy, &f.preparedBy}}) {
        const QString text = lines->join(u'\n');
        if (box->toPlainText() != text)
            box->setPlainText(text);
    }
    const bool projectOwned = m_model.activeProjectSettingsVisible();
    m_activeProjectSettings->setVisible(projectOwned);
    for (QGroupBox* panel : m_projectPanels)
        panel->setStyleSheet(projectOwned ? QStringLiteral("QGroupBox::title { color: red; }")
                                          : QString());
    m_showing = false;
}
