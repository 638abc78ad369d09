/*
 * Builds the text of a project file and writes it to a device or a named file. A Writer, made for
 * one call, appends CR LF lines to a single string: first the header sections from the document's
 * customer information, the program settings, the analysis and the parameters, then one block for
 * each system the document lists for saving, with each item written as "name=value" and each list
 * ended by a semicolon. Every user text passes through safeText, which adds each problem it finds
 * to the caller's list. ProjectFileBytesToSave refuses to save when that list is not empty.
 * WriteProjectBytes(fileName) writes through a QSaveFile, optionally behind a wrapper device, and
 * flushes before it commits.
 */
#include "project/ProjectFileWriter.h"

#include "engine/QlxEnergyProjectAnalysis.h"
#include "engine/QlxMessages.h"
#include "engine/QlxProgramParameters.h"
#include "files/UserFile.h"
#include "project/ProjectDocument.h"
#include "project/ProjectFileCodec.h"
#include "project/ProjectFileKeys.h"
#include "project/ProjectFileReader.h"
#include "settings/ProgramSettings.h"

#include <QDate>
#include <QDir>
#include <QLocale>
#include <QSaveFile>
#include <QStringList>

namespace {

// Every line of the file ends in CR LF, whatever the platform.
const QString kLineEnd = QStringLiteral("\r\n");

// The number of decimals comes from DecimalsOfStep on the parameter's step size in Varg5PrmValues,
// so every value of one parameter is written with the same precision.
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

// CR and LF both count, so a CR LF pair, a lone CR and a lone LF each break a line.
bool IsLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

// Holds the whole file text in m_text and the block count in m_systemNumber; neither is ever
// reset, so each instance serves one text() call.
class Writer {
public:
    Writer(const EditorUtilityValues& editor, const ProjectFileEnvironment& environment,
           QStringList* unsafeTexts)
        : m_editor(editor), m_env(environment), m_unsafeTexts(unsafeTexts) {}

    QString text();

private:
    void line(const QString& text) { m_text += text + kLineEnd; }
    // Writes "[NAME]" and, on the next line, the value. An empty value writes the header alone,
    // which is how FileInfo and SystemItemStart are written.
    void section(ProjectSection key, const QString& value) {
        line(QLatin1Char('[') + Latin1(SectionName(key)) + QLatin1Char(']'));
        if (!value.isEmpty())
            line(value);
    }
    // A section whose value line is a text of the user's.
    void textSection(ProjectSection key, const QString& value, const char* what) {
        // wholeLine is true because the value stands alone on its line, where a text that looks
        // like a header would start a section.
        section(key, safeText(value, QString::fromLatin1(what), true));
    }
    QString safeText(const QString& text, const QString& what, bool wholeLine);
    // With no list given, problems are dropped, but the text is still made safe.
    void unsafe(const QString& problem) {
        if (m_unsafeTexts != nullptr)
            m_unsafeTexts->append(problem);
    }
    void header();
    void system(const TQlxEnergySystem& system);
    QString itemValue(const ProjectItemKey& key, const TQlxEnergySystem& system);
    QString curve(TVarg5EfficiencyType type) const;

    // Kept as references, so the editor values and the environment must outlive the Writer.
    const EditorUtilityValues& m_editor;
    const ProjectFileEnvironment& m_env;
    QStringList* m_unsafeTexts;
    QString m_text;
    int m_systemNumber = 0; // of the block being written, from 1
};

// Every text is checked here, once: a line break would end the text's line
// early and let the rest be read as lines of their own (a header among them),
// and a whole line that reads as a header would start a section.
QString Writer::safeText(const QString& text, const QString& what, bool wholeLine) {
    QString safe;
    safe.reserve(text.size());
    bool lineBreak = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!IsLineBreak(text[i])) {
            safe.append(text[i]);
            continue;
        }
        lineBreak = true;
        safe.append(u' ');
        // A run of breaks becomes one blank: "a\r\nb" and "a\n\n\nb" both become "a b".
        while (i + 1 < text.size() && IsLineBreak(text[i + 1]))
            ++i;
    }
    // One report per text, however many breaks it holds.
    if (lineBreak)
        unsafe(what + QStringLiteral(" holds a line break"));
    // The header test runs on the already-joined text, so it judges exactly what will be written.
    // Item texts follow "name=" and never start a line, so they skip it.
    if (wholeLine && ProjectSectionOfLine(safe)) {
        unsafe(what + QStringLiteral(" \"") + safe +
               QStringLiteral("\" would read as a section heading of the file"));
        // Every bracket in the text is replaced, not only the outer ones: "[Project]" becomes
        // "(Project)".
        safe.replace(u'[', u'(').replace(u']', u')');
    }
    return safe;
}

// One value for each flow point from 1 to FlowPercentCount, taken from the parameter the method
// assigns to that point, then joined with commas.
QString Writer::curve(TVarg5EfficiencyType type) const {
    const TQlxEfficiencyMethod& method = *FindEfficiencyMethod(type);
    QStringList values;
    for (int point = 1; point <= FlowPercentCount; ++point) {
        const int n = method.ParameterOfPoint(point);
        values.append(Decimal(m_env.parameters.PrmValue(n), n));
    }
    return values.join(u',');
}

// The order of the sections is fixed here. The FILE TYPE and DATE lines follow the FileInfo header
// without headers of their own.
void Writer::header() {
    const CustomerInfo& info = m_env.document.customerInfo();
    const ProgramSettings& settings = m_env.settings;
    const QlxProgramParameters& prm = m_env.parameters;
    using enum ProjectSection;
    section(FileInfo, {});
    line(QStringLiteral("FILE TYPE  : SOLVANE FILE 1.1.0.0"));
    // The date uses the system locale's short format, so its form depends on the machine that
    // saves.
    line(QStringLiteral("DATE       : ") +
         QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    textSection(Project, info.Project, "the project name");
    section(Power,
            m_env.analysis.Power_Kw_Selected() ? QStringLiteral("KW") : QStringLiteral("HP"));
    section(CurrencyMode, Whole(settings.CurrencySelection));
    textSection(CustomCurrency, settings.CustomCurrencyText, "the currency symbol");
    section(DimensionMode, Flag(settings.MetricUnits));
    section(CarbonFootprintMode, Whole(m_env.analysis.Carbon_Foot_Print_Selection()));
    textSection(CarbonFootprintTitle, settings.CarbonDescription, "the carbon footprint title");
    for (const CarbonFactorSection& carbon : CarbonFactorSections)
        section(carbon.section, Decimal(prm.PrmValue(carbon.parameter), carbon.parameter));
    section(DriveEfficiency, Decimal(prm.PrmValue(PrmDriveEfficiency), PrmDriveEfficiency));
    section(ProjectType,
            m_env.document.isMultiSystem() ? QStringLiteral("1") : QStringLiteral("0"));
    textSection(Contact, info.Contact, "the contact");
    textSection(Company, info.Company, "the company");
    textSection(Title, info.Title, "the title");
    textSection(Address, info.Address, "the address");
    textSection(City, info.City, "the city");
    textSection(State, info.State, "the state");
    textSection(Zip, info.Zip, "the zip code");
    textSection(Country, info.Country, "the country");
    textSection(TelArea, info.Tel_Area, "the telephone area code");
    textSection(TelNum, info.Tel_Num, "the telephone number");
    textSection(FaxNum, info.Fax_Num, "the fax number");
    textSection(Email, info.E_Mail, "the e-mail address");
    section(Custom1EfficiencySelected, Flag(settings.Custom1Selected));
    section(Custom2EfficiencySelected, Flag(settings.Custom2Selected));
    textSection(Custom1Title, settings.Custom1Title, "the custom 1 title");
    textSection(Custom2Title, settings.Custom2Title, "the custom 2 title");
    using enum TVarg5EfficiencyType;
    section(OutletDamperEfficiency, curve(vetOutletDamper));
    section(InletVaneEfficiency, curve(vetInletVane));
    section(ThrottlingValveEfficiency, curve(vetThrottlingValve));
    section(Custom1Efficiency, curve(vetCustom1));
    section(Custom2Efficiency, curve(vetCustom2));
}

// The key's accessor gets the system, the editor values and the block number. An omitted value,
// and also any value that comes out empty, gives an empty string, and system() then drops the
// line.
QString Writer::itemValue(const ProjectItemKey& key, const TQlxEnergySystem& s) {
    const ProjectItemValue value = key.access.write({s, m_editor, m_systemNumber});
    if (value.omitted)
        return {};
    QStringList values;
    switch (key.kind) {
    case ProjectItemKind::Text:
        return safeText(value.text, value.textName, false);
    case ProjectItemKind::Whole:
    case ProjectItemKind::Decimal:
    case ProjectItemKind::Bounded:
        // Without a parameter the number is truncated toward zero by the cast, so 2.7 is written
        // as 2.
        return key.parameter != 0 ? Decimal(value.number, key.parameter)
                                  : Whole(static_cast<long long>(value.number));
    case ProjectItemKind::TextList:
        // Each point's text is made safe on its own, and its name is filled in with the point
        // number for the report.
        for (int point = 1; point <= FlowPercentCount; ++point)
            values.append(safeText(value.pointTexts[static_cast<std::size_t>(point - 1)],
                                   value.textName.arg(point), false));
        break;
    case ProjectItemKind::FlagList:
    case ProjectItemKind::PercentList:
    case ProjectItemKind::TimeList:
        for (const std::uint16_t number : value.points)
            values.append(Whole(number));
        break;
    }
    return values.join(u',');
}

// The counter goes up first, so the first block is numbered 1.
void Writer::system(const TQlxEnergySystem& s) {
    ++m_systemNumber;
    section(ProjectSection::SystemItemStart, {});
    for (const ProjectItemKey& key : ProjectItemKeys) {
        const QString value = itemValue(key, s);
        if (value.isEmpty())
            continue;
        line(Latin1(key.name) + QLatin1Char('=') + value +
             (IsList(key.kind) ? QStringLiteral(";") : QString()));
    }
    line(QLatin1Char('[') + Latin1(SectionName(ProjectSection::SystemItemEnd)) + QLatin1Char(']'));
    // An empty line separates one block from the next.
    line({});
}

// Systems are written in the order systemsForSaving gives. An index for which the document returns
// no system is skipped.
QString Writer::text() {
    header();
    for (int index : m_env.document.systemsForSaving())
        if (const TQlxEnergySystem* s = m_env.document.system(index))
            system(*s);
    return m_text;
}

} // namespace

QString ProjectFileText(const EditorUtilityValues& editor,
                        const ProjectFileEnvironment& environment, QStringList* unsafeTexts) {
    return Writer(editor, environment, unsafeTexts).text();
}

QByteArray ProjectFileBytes(const EditorUtilityValues& editor,
                            const ProjectFileEnvironment& environment, QStringList* unsafeTexts) {
    return EncodeProjectFileText(ProjectFileText(editor, environment, unsafeTexts));
}

std::optional<QByteArray> ProjectFileBytesToSave(const EditorUtilityValues& editor,
                                                 const ProjectFileEnvironment& environment) {
    // A save that changed a text would lose what the user wrote without a
    // word; the user changes the text instead (the recovery copy takes the
    // safe form, as a copy made behind the user's back must not fail).
    QStringList unsafeTexts;
    QByteArray bytes = ProjectFileBytes(editor, environment, &unsafeTexts);
    if (unsafeTexts.isEmpty())
        return bytes;
    // All problems go into one message joined by "; ", for example "The project was not saved,
    // because the city holds a line break; the title ...".
    environment.messages.Show(TQlxMessageKind::Error,
                              ("The project was not saved, because " +
                               unsafeTexts.join(QStringLiteral("; ")) + QLatin1Char('.'))
                                  .toStdString(),
                              TQlxMessageButtons::Ok);
    return std::nullopt;
}

bool WriteProjectBytes(QIODevice& device, const QByteArray& bytes) {
    // A short write, including -1 for an error, counts as a failure.
    return device.write(bytes) == bytes.size();
}

bool WriteProjectFile(QIODevice& device, const EditorUtilityValues& editor,
                      const ProjectFileEnvironment& environment) {
    const std::optional<QByteArray> bytes = ProjectFileBytesToSave(editor, environment);
    return bytes && WriteProjectBytes(device, *bytes);
}

bool WriteProjectFile(const QString& fileName, const EditorUtilityValues& editor,
                      const ProjectFileEnvironment& environment,
                      const ProjectSaveDeviceWrapper& wrapper) {
    const std::optional<QByteArray> bytes = ProjectFileBytesToSave(editor, environment);
    return bytes && WriteProjectBytes(fileName, *bytes, environment, wrapper);
}

bool WriteProjectBytes(const QString& fileName, const QByteArray& bytes,
                       const ProjectFileEnvironment& environment,
                       const ProjectSaveDeviceWrapper& wrapper) {
    // Explains the reason with the native form of the path, then shows the "File Error." warning.
    // It returns false so that each failure can return it directly.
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
    // Without a wrapper the bytes go straight to the save file. With one, the wrapper's device is
    // opened and written, and its error text is kept.
    auto writeThrough = [&] {
        if (!wrapper)
            return WriteProjectBytes(file, bytes);
        const std::unique_ptr<QIODevice> inFront = wrapper(file);
        if (inFront->open(QIODevice::WriteOnly) && WriteProjectBytes(*inFront, bytes))
            return true;
        writeError = inFront->errorString();
        return false;
    };
    // The wrapper's error is preferred. Otherwise WriteFailureReason builds the reason from the
    // save file.
    if (!writeThrough())
        return fileError(writeError.isEmpty() ? WriteFailureReason(file, file.errorString())
                                              : writeError);
    // A write cut short while the buffer is emptied on commit would go
    // unnoticed and a cut file take the name: the buffer is emptied first.
    if (!file.flush())
        return fileError(WriteFailureReason(file, file.errorString()));
    // Only here does the new file take the old one's name.
    if (!file.commit())
        return fileError(file.errorString());
    return true;
}
