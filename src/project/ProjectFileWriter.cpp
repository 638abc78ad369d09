#include "ProjectFileWriter.h"

#include "ProgramSettings.h"
#include "ProjectDocument.h"
#include "ProjectFileCodec.h"
#include "ProjectFileKeys.h"
#include "QlxEnergyProjectAnalysis.h"
#include "QlxMessages.h"
#include "QlxProgramParameters.h"
#include "UserFile.h"

#include <QDate>
#include <QDir>
#include <QLocale>
#include <QSaveFile>
#include <QStringList>

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

QString FromView(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString Decimal(double value, int parameter) {
    return QString::fromStdString(
        FormatNumber(value, 0, DecimalsOfStep(Varg5PrmValues[parameter].StepSize), true));
}

QString Whole(long long value) {
    return QString::number(value);
}

QString Flag(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

class Writer {
public:
    Writer(const EditorUtilityValues& editor, const ProjectFileEnvironment& environment)
        : m_editor(editor), m_env(environment) {}

    QString text();

private:
    void line(const QString& text) { m_text += text + kLineEnd; }
    void section(ProjectSection key, const QString& value) {
        line(QLatin1Char('[') + FromView(SectionName(key)) + QLatin1Char(']'));
        if (!value.isEmpty())
            line(value);
    }
    void header();
    void system(const TQlxEnergySystem& system);
    QString itemValue(ProjectItemKey key, const TQlxEnergySystem& system) const;
    QString curve(TVarg5EfficiencyType type) const;
    // An editor rate text in the file's format, with the decimals of its key.
    QString editorRate(const QString& text, ProjectItemKey key) const {
        const int parameter = ItemKeyInfo(key).parameter;
        return Decimal(ParseNumber(text.toStdString(), false, 0), parameter);
    }

    const EditorUtilityValues& m_editor;
    const ProjectFileEnvironment& m_env;
    QString m_text;
};

QString Writer::curve(TVarg5EfficiencyType type) const {
    const TQlxEfficiencyMethod& method = *FindEfficiencyMethod(type);
    QStringList values;
    for (int point = 1; point <= FlowPercentCount; ++point) {
        const int n = method.ParameterOfPoint(point);
        values.append(Decimal(m_env.parameters.PrmValue(n), n));
    }
    return values.join(u',');
}

void Writer::header() {
    const CustomerInfo_Rec& info = m_env.document.customerInfo();
    const ProgramSettings& settings = m_env.settings;
    const QlxProgramParameters& prm = m_env.parameters;
    using enum ProjectSection;
    section(FileInfo, {});
    line(QStringLiteral("FILE TYPE  : SOLVANE FILE 1.1.0.0"));
    line(QStringLiteral("DATE       : ") +
         QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    section(Project, info.Project);
    section(Power,
            m_env.analysis.Power_Kw_Selected() ? QStringLiteral("KW") : QStringLiteral("HP"));
    section(CurrencyMode, Whole(settings.CurrencySelection));
    section(CustomCurrency, settings.CustomCurrencyText);
    section(DimensionMode, Flag(settings.MetricUnits));
    section(CarbonFootprintMode, Whole(m_env.analysis.Carbon_Foot_Print_Selection()));
    section(CarbonFootprintTitle, settings.CarbonDescription);
    for (const CarbonFactorSection& carbon : CarbonFactorSections)
        section(carbon.section, Decimal(prm.PrmValue(carbon.parameter), carbon.parameter));
    section(DriveEfficiency, Decimal(prm.PrmValue(PrmDriveEfficiency), PrmDriveEfficiency));
    section(ProjectType,
            m_env.document.isMultiSystem() ? QStringLiteral("1") : QStringLiteral("0"));
    section(Contact, info.Contact);
    section(Company, info.Company);
    section(Title, info.Title);
    section(Address, info.Address);
    section(City, info.City);
    section(State, info.State);
    section(Zip, info.Zip);
    section(Country, info.Country);
    section(TelArea, info.Tel_Area);
    section(TelNum, info.Tel_Num);
    section(FaxNum, info.Fax_Num);
    section(Email, info.E_Mail);
    section(Custom1EfficiencySelected, Flag(settings.Custom1Selected));
    section(Custom2EfficiencySelected, Flag(settings.Custom2Selected));
    section(Custom1Title, settings.Custom1Title);
    section(Custom2Title, settings.Custom2Title);
    using enum TVarg5EfficiencyType;
    section(OutletDamperEfficiency, curve(vetOutletDamper));
    section(InletVaneEfficiency, curve(vetInletVane));
    section(ThrottlingValveEfficiency, curve(vetThrottlingValve));
    section(Custom1Efficiency, curve(vetCustom1));
    section(Custom2Efficiency, curve(vetCustom2));
}

QString Writer::itemValue(ProjectItemKey key, const TQlxEnergySystem& s) const {
    auto list = [](auto valueOfPoint) {
        QStringList values;
        for (int point = 1; point <= FlowPercentCount; ++point)
            values.append(valueOfPoint(point));
        return values.join(u',');
    };
    auto decimal = [key](double value) { return Decimal(value, ItemKeyInfo(key).parameter); };
    switch (key) {
    case ProjectItemKey::APP:
        return QString::fromStdString(s.Application_Description());
    case ProjectItemKey::ATP:
        return Whole(s.Application_Type());
    case ProjectItemKey::ASC:
        return Flag(s.AutoSearchChanged());
    case ProjectItemKey::ASD:
        return Flag(s.AutoSearchDrive());
    case ProjectItemKey::BYR:
        return Whole(s.Bypass_Required());
    case ProjectItemKey::CAT:
        return QString::fromStdString(s.Catalog_Number());
    case ProjectItemKey::INC:
        return decimal(s.Installation_Cost());
    case ProjectItemKey::DME:
        return decimal(s.Drive_MotorEfficiency());
    case ProjectItemKey::SPR:
        return decimal(s.Drive_Sell_Price());
    case ProjectItemKey::PRS:
        return list([&s](int p) { return Flag(s.Peak_Select(p)); });
    case ProjectItemKey::MHR:
        return decimal(s.Head());
    case ProjectItemKey::FTC:
        return list([&s](int p) { return Whole(s.Flow_Percent(p)); });
    case ProjectItemKey::FPL:
        return list([&s](int p) { return QString::fromStdString(s.Flow_PercentLabel(p)); });
    case ProjectItemKey::DTC:
        return list([&s](int p) { return Whole(s.Flow_Time(p)); });
    case ProjectItemKey::FLW:
        return Whole(s.Flow_Control());
    case ProjectItemKey::CHU:
        return Whole(m_editor.kwKvaPosition);
    case ProjectItemKey::MEF:
        return decimal(s.Mtr_Eff());
    case ProjectItemKey::MEL:
        return decimal(s.Motor_EfficiencyLostPerRewind());
    case ProjectItemKey::MFL:
        return decimal(s.Fla());
    case ProjectItemKey::MNR:
        return decimal(s.Motor_NumberOfTimesRewound());
    case ProjectItemKey::MHP:
        return decimal(s.Mtr_Hp());
    case ProjectItemKey::MPR:
        return decimal(s.Motor_Price());
    case ProjectItemKey::MRM:
        return decimal(s.Motor_Rpm());
    case ProjectItemKey::MVL:
        return Whole(s.Voltage());
    case ProjectItemKey::NSY:
        return Whole(s.Systems());
    case ProjectItemKey::DPW:
        return Whole(s.Days_PerWeek());
    case ProjectItemKey::HPD:
        return Whole(s.Hours_PerDay());
    case ProjectItemKey::HPY:
        return Whole(s.Hours_PerYear());
    case ProjectItemKey::HSL:
        return Whole(s.HoursSelect());
    case ProjectItemKey::WPY:
        return Whole(s.Weeks_PerYear());
    case ProjectItemKey::ART:
        return editorRate(m_editor.alternateRateText, key);
    case ProjectItemKey::DCH:
        return editorRate(m_editor.demandChargeText, key);
    case ProjectItemKey::DMR:
        return decimal(s.Demand_Rebate());
    case ProjectItemKey::URB:
        return editorRate(m_editor.incentiveRebateText, key);
    case ProjectItemKey::URI:
        return Flag(!m_editor.incentiveYearly);
    case ProjectItemKey::UMR:
        return decimal(s.Utility_MotorPowerRebate());
    case ProjectItemKey::UMI:
        return Whole(s.Utility_MotorPowerRebateInterval());
    case ProjectItemKey::URP:
        return Whole(s.Utility_MotorPowerRebatePer());
    case ProjectItemKey::UNM:
        return m_editor.utilityName;
    case ProjectItemKey::URT:
        return editorRate(m_editor.utilityRateText, key);
    case ProjectItemKey::MTO:
        return Whole(s.Motor_Type());
    }
    return {};
}

void Writer::system(const TQlxEnergySystem& s) {
    section(ProjectSection::SystemItemStart, {});
    for (const ProjectItemKeyInfo& key : ProjectItemKeys) {
        const QString value = itemValue(key.key, s);
        if (value.isEmpty())
            continue;
        const bool isList =
            key.kind == ProjectItemKind::FlagList || key.kind == ProjectItemKind::PercentList ||
            key.kind == ProjectItemKind::TimeList || key.kind == ProjectItemKind::TextList;
        line(FromView(key.name) + QLatin1Char('=') + value +
             (isList ? QStringLiteral(";") : QString()));
    }
    line(QLatin1Char('[') + FromView(SectionName(ProjectSection::SystemItemEnd)) +
         QLatin1Char(']'));
    line({});
}

QString Writer::text() {
    header();
    for (int index : m_env.document.systemsForSaving())
        if (const TQlxEnergySystem* s = m_env.document.system(index))
            system(*s);
    return m_text;
}

} // namespace

QString ProjectFileText(const EditorUtilityValues& editor,
                        const ProjectFileEnvironment& environment) {
    return Writer(editor, environment).text();
}

QByteArray ProjectFileBytes(const EditorUtilityValues& editor,
                            const ProjectFileEnvironment& environment) {
    return EncodeProjectFileText(ProjectFileText(editor, environment));
}

bool WriteProjectBytes(QIODevice& device, const QByteArray& bytes) {
    return device.write(bytes) == bytes.size();
}

bool WriteProjectFile(QIODevice& device, const EditorUtilityValues& editor,
                      const ProjectFileEnvironment& environment) {
    return WriteProjectBytes(device, ProjectFileBytes(editor, environment));
}

bool WriteProjectFile(const QString& fileName, const EditorUtilityValues& editor,
                      const ProjectFileEnvironment& environment,
                      const ProjectSaveDeviceWrapper& wrapper) {
    return WriteProjectBytes(fileName, ProjectFileBytes(editor, environment), environment, wrapper);
}

bool WriteProjectBytes(const QString& fileName, const QByteArray& bytes,
                       const ProjectFileEnvironment& environment,
                       const ProjectSaveDeviceWrapper& wrapper) {
    auto fileError = [&](const QString& reason) {
        environment.messages.Explain(QStringLiteral("The file %1 could not be written: %2")
                                         .arg(QDir::toNativeSeparators(fileName), reason)
                                         .toStdString());
        environment.messages.Show(TQlxMessageKind::Warning, "File Error.", TQlxMessageButtons::Ok);
        return false;
    };
    // The save file renames itself over the old one, which would put a
    // regular file in the place of a device, a pipe or a folder.
    if (const QString problem = OutputFileProblem(fileName); !problem.isEmpty())
        return fileError(problem);
    // The save file replaces the old file only on commit; a save file that is
    // not committed removes itself and leaves the old file whole.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return fileError(file.errorString());
    QString writeError;
    auto writeThrough = [&] {
        if (!wrapper)
            return WriteProjectBytes(file, bytes);
        const std::unique_ptr<QIODevice> inFront = wrapper(file);
        if (inFront->open(QIODevice::WriteOnly) && WriteProjectBytes(*inFront, bytes))
            return true;
        writeError = inFront->errorString();
        return false;
    };
    if (!writeThrough())
        return fileError(writeError.isEmpty() ? WriteFailureReason(file, file.errorString())
                                              : writeError);
    // A write cut short while the buffer is emptied on commit would go
    // unnoticed and a cut file take the name: the buffer is emptied first.
    if (!file.flush())
        return fileError(WriteFailureReason(file, file.errorString()));
    if (!file.commit())
        return fileError(file.errorString());
    return true;
}
