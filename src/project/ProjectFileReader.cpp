/*
 * Reads the text of a project file into the document's customer information, its numbered systems
 * and the Program Setup settings. ReadProjectFile fetches the bytes, ReadProjectBytes decodes them
 * and runs a Reader, and Reader::read walks the text line by line. A bracketed header line
 * switches the current section, and every other line is handled according to that section. Each
 * block between a system start and a system end header is built in the working system and, in load
 * mode, cloned into the next system slot. Settings are collected as Pending values and installed
 * only in finish, only when loading. ProjectBytesWouldOpen runs the same Reader in check mode with
 * messages captured, then traces a rejected line back to its system and item.
 */
#include "project/ProjectFileReader.h"

#include "engine/QlxEnergyProjectAnalysis.h"
#include "engine/QlxEnergySystemDefaults.h"
#include "engine/QlxMessages.h"
#include "engine/QlxProgramParameters.h"
#include "files/UserFile.h"
#include "project/OlderLayoutKeys.h"
#include "project/ProjectDocument.h"
#include "project/ProjectFileCodec.h"
#include "project/ProjectFileKeys.h"
#include "settings/ProgramSettings.h"
#include "settings/ProgramSetupModel.h"

#include <QDir>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <new>
#include <optional>
#include <utility>
#include <variant>

namespace {

// Limit on the lines of one system block that reach an item's read accessor; the block's end
// header fails with "Item Information" above it.
constexpr int kMaximumItemLines = 40;
// Every curve section, list item and older-layout curve carries exactly this many values.
constexpr int kCurvePoints = FlowPercentCount;

using Curve = std::array<double, kCurvePoints>;

// A setting paired with whether the file gave it; install applies most of them only when read is
// set, so a setting the file leaves out keeps its current Program Setup value.
template <typename T> struct Pending {
    T value{};
    bool read = false;
    void set(T newValue) {
        value = std::move(newValue);
        read = true;
    }
};

// The curves a file carries, in the order Program Setup receives them.
struct CurveSection {
    ProjectSection section;
    TVarg5EfficiencyType type;
    // Item name used in the rejection message of a bad curve line.
    const char* errorName;
};

// The position in this table is the index into m_curves and m_olderLayoutCurves, through
// CurveIndex.
constexpr CurveSection kCurveSections[] = {
    {ProjectSection::Custom1Efficiency, TVarg5EfficiencyType::vetCustom1, "Custom 1 Efficiency"},
    {ProjectSection::Custom2Efficiency, TVarg5EfficiencyType::vetCustom2, "Custom 2 Efficiency"},
    {ProjectSection::InletVaneEfficiency, TVarg5EfficiencyType::vetInletVane,
     "Inlet Vane Efficiency"},
    {ProjectSection::OutletDamperEfficiency, TVarg5EfficiencyType::vetOutletDamper,
     "Outlet Damper Efficiency"},
    {ProjectSection::ThrottlingValveEfficiency, TVarg5EfficiencyType::vetThrottlingValve,
     "Throttling Valve Efficiency"},
};
constexpr std::size_t kCurveCount = std::size(kCurveSections);

// Pointer difference from the table start, so it only holds for a reference into kCurveSections;
// every caller passes an element met while iterating that table.
std::size_t CurveIndex(const CurveSection& curve) {
    return static_cast<std::size_t>(&curve - kCurveSections);
}

// The KVO layout keeps the project incentive and the motor power rebate under
// each other's keys.
constexpr std::pair<ProjectItem, ProjectItem> kKvoSwappedItems[] = {
    {ProjectItem::IncentiveRebate, ProjectItem::MotorPowerRebate},
    {ProjectItem::IncentiveRebateInterval, ProjectItem::MotorPowerRebateInterval},
};

// The item a key of a KVO file stands for.
ProjectItem KvoItem(ProjectItem item) {
    // Each pair maps both ways: IncentiveRebate gives MotorPowerRebate and MotorPowerRebate gives
    // IncentiveRebate.
    for (const auto& [one, other] : kKvoSwappedItems) {
        if (item == one)
            return other;
        if (item == other)
            return one;
    }
    // Any item not in a pair stands for itself.
    return item;
}

// A carbon factor is never negative; a file may hold factors up to this.
constexpr double kMaximumCarbonFactor = 3.0;

// Both ends inclusive: 0 and 3.0 pass, -0.1 and 3.01 fail.
bool IsCarbonFactor(double value) {
    return value >= 0 && value <= kMaximumCarbonFactor;
}

// The drive efficiency in percent, within the range Program Setup allows.
bool IsDriveEfficiency(double value) {
    // Both bounds of the parameter's range are inclusive.
    const TVarg5PrmValue& range = Varg5PrmValues[PrmDriveEfficiency];
    return value >= range.RangeMinimum && value <= range.RangeMaximum;
}

// The project information fields taken whole from a header section.
struct TextSection {
    ProjectSection section;
    // Member pointer through which a non-blank line of the section is written.
    QString CustomerInfo::*field;
};

// Each non-blank line replaces the field, so the last non-blank line of a section wins.
const TextSection kTextSections[] = {
    {ProjectSection::Address, &CustomerInfo::Address},
    {ProjectSection::City, &CustomerInfo::City},
    {ProjectSection::Company, &CustomerInfo::Company},
    {ProjectSection::Contact, &CustomerInfo::Contact},
    {ProjectSection::Country, &CustomerInfo::Country},
    {ProjectSection::Email, &CustomerInfo::E_Mail},
    {ProjectSection::FaxNum, &CustomerInfo::Fax_Num},
    {ProjectSection::Project, &CustomerInfo::Project},
    {ProjectSection::State, &CustomerInfo::State},
    {ProjectSection::TelArea, &CustomerInfo::Tel_Area},
    {ProjectSection::TelNum, &CustomerInfo::Tel_Num},
    {ProjectSection::Title, &CustomerInfo::Title},
    {ProjectSection::Zip, &CustomerInfo::Zip},
};

// The INFO section of the oldest files: its value lines by position.
QString CustomerInfo::*const kInfoLines[] = {
    &CustomerInfo::Contact, &CustomerInfo::Title,   &CustomerInfo::Company, &CustomerInfo::Address,
    &CustomerInfo::Zip,     &CustomerInfo::Country, &CustomerInfo::Tel_Num, &CustomerInfo::Fax_Num,
    &CustomerInfo::E_Mail,  &CustomerInfo::Project,
};
// The ten entries of kInfoLines take positions 1 to 10; positions 11 and 12 carry the two custom
// curve titles and later lines are dropped.
constexpr int kInfoCustomTitle1 = 11;
constexpr int kInfoCustomTitle2 = 12;

// Blanks (character 32 only) removed from both ends.
QStringView TrimBlanks(QStringView line) {
    // Only spaces count: "  [CITY] " becomes "[CITY]", but a tab stays and a tab-indented header
    // is not recognised.
    qsizetype first = 0;
    qsizetype last = line.size();
    while (first < last && line[first] == u' ')
        ++first;
    while (last > first && line[last - 1] == u' ')
        --last;
    return line.mid(first, last - first);
}

// The letters a to z made upper case; no other character changes.
QString UpperAscii(QStringView view) {
    // Only ASCII letters change, so header and keyword matching ignores ASCII case while other
    // letters keep theirs.
    QString text = view.toString();
    for (QChar& c : text)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return text;
}

// Expects text already trimmed and upper-cased; the inner name must equal a table name exactly, so
// "[ CITY ]" matches nothing. A bracketed line with an unknown name yields nullopt and is read as
// a value line of the current section.
std::optional<ProjectSection> SectionOfHeader(QStringView upper) {
    if (upper.size() < 2 || upper.front() != u'[' || upper.back() != u']')
        return std::nullopt;
    const QStringView name = upper.mid(1, upper.size() - 2);
    for (const ProjectSectionName& entry : ProjectSectionNames)
        if (name == Latin1(entry.name))
            return entry.section;
    return std::nullopt;
}

// A whole number written with digits and an optional sign, nothing else.
std::optional<long long> WholeNumber(QStringView text) {
    // Rejects " 5" and "5 " before conversion, so only bare digits with an optional sign pass.
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return std::nullopt;
    bool ok = false;
    // Base 10 only: "+7" and "-7" read, "0x10" and "7.0" do not.
    const long long value = text.toLongLong(&ok, 10);
    return ok ? std::optional(value) : std::nullopt;
}

// A decimal number with "." as the decimal point that a Single can hold.
std::optional<double> DecimalNumber(QStringView text) {
    // A character outside Latin-1 becomes "?", which no number contains.
    const QByteArray latin1 = text.toLatin1();
    // NaN is passed as the fallback, and any NaN result counts as a failure below.
    const double value =
        ParseNumber(std::string_view(latin1.constData(), static_cast<std::size_t>(latin1.size())),
                    true, std::nan(""));
    // A magnitude beyond FLT_MAX, such as 1e39, is rejected as well as text that does not parse.
    if (std::isnan(value) || std::fabs(value) > FLT_MAX)
        return std::nullopt;
    return value;
}

} // namespace

// Applies the same trimming, case folding and header matching as the Reader, to one raw line.
std::optional<ProjectSection> ProjectSectionOfLine(QStringView line) {
    return SectionOfHeader(UpperAscii(TrimBlanks(line)));
}

namespace {

// Holds the state of one read across its lines; m_info and m_working refer straight into the
// document, so reading writes into it from the first line.
class Reader {
public:
    // The origin defaults to a user file; ProjectBytesWouldOpen relies on that default.
    Reader(const ProjectFileEnvironment& environment, TProjectFileReadMode mode,
           ProjectFileOrigin origin = ProjectFileOrigin::UserFile)
        : m_env(environment), m_mode(mode), m_origin(origin),
          m_info(environment.document.customerInfoForReading()),
          m_working(environment.document.workingSystem()) {}

    // Stops at the first line that fails, after its message has been shown, and otherwise ends
    // with finish.
    bool read(const QString& text);

    // The line whose value failed its check, with the check's item name.
    struct Rejection {
        // Set only by checkFailed; failures reported through failed alone, such as too many
        // systems or an unrecognised layout, leave no rejection.
        int lineNumber = 0;
        QString itemName;
    };
    const std::optional<Rejection>& rejection() const { return m_rejection; }

private:
    // Load mode copies systems into the document and installs settings; any other mode only checks
    // the text.
    bool loading() const { return m_mode == TProjectFileReadMode::Load; }
    // Whether a system value that was read is taken: one within its range
    // always, one outside it from a recovery copy.
    bool takes(bool withinRange) const {
        return withinRange || m_origin == ProjectFileOrigin::RecoveryCopy;
    }

    bool line(QStringView raw);
    bool enterSection(ProjectSection section);
    bool valueLine(QStringView raw, QStringView trimmed, const QString& upper);
    bool itemLine(QStringView trimmed, const QString& upper);
    bool applyItem(const ProjectItemKey& key, QStringView text);
    bool listValue(const ProjectItemKey& key, QStringView text, FlowPointNumbers& numbers);
    bool olderLayoutLine(const QString& upper);
    void olderLayoutItem(const ProjectItemKey& key, std::size_t point, double number,
                         bool lastPoint);
    bool olderLayoutSetting(ProjectSection section, std::size_t point, double number,
                            const QString& text, bool lastPoint);
    bool curveLine(const CurveSection& curve, const QString& upper);
    void fileInfoLine(const QString& upper);
    void infoLine(QStringView raw);
    bool finish();
    void install();

    bool checkFailed(std::string_view itemName);
    bool failed(const QString& text);

    const ProjectFileEnvironment& m_env;
    TProjectFileReadMode m_mode;
    ProjectFileOrigin m_origin;
    CustomerInfo& m_info;
    TQlxEnergySystem& m_working;

    // The section the current line belongs to; it stays in force until the next header line.
    ProjectSection m_section = ProjectSection::None;
    // Tested by finish to refuse text that never had a header.
    bool m_sectionSeen = false;
    // True between a system start header and its end header.
    bool m_itemOpen = false;
    // Count of closed system blocks; the count after an end header is also the slot number the
    // block is cloned into.
    int m_systems = 0;
    // Lines of the open block that reached a read accessor, reset at each start header.
    int m_itemLines = 0;
    // One-based number of the line being handled, used in rejection messages.
    int m_lineNumber = 0;
    std::optional<Rejection> m_rejection;
    // Position within INFO sections; it counts blank lines too and is never reset.
    int m_infoLines = 0;
    // Set by a FILE INFO line; it only changes how lines after that one are read.
    bool m_kvo = false;

    // What the file says about the settings it carries, installed by load mode.
    Pending<int> m_currencyMode;
    // Each of these is set by its header section or by an older-layout line, and is read in finish
    // and install.
    Pending<QString> m_customCurrency;
    Pending<bool> m_metric;
    Pending<bool> m_powerKw;
    Pending<int> m_carbonSource;
    Pending<QString> m_carbonTitle;
    // The factors by parameter, PrmCarbonFactorUserDefined first.
    std::array<Pending<double>, std::size(CarbonFactors)> m_carbonFactors;
    // Index is the parameter minus PrmCarbonFactorUserDefined: that parameter plus 2 lands at
    // index 2.
    Pending<double>& carbonFactor(int parameter) {
        return m_carbonFactors[static_cast<std::size_t>(parameter - PrmCarbonFactorUserDefined)];
    }
    Pending<double> m_driveEfficiency;
    // Curves read whole, indexed by CurveIndex, installed into Program Setup parameters.
    std::array<Pending<Curve>, kCurveCount> m_curves;
    Pending<bool> m_custom1Selected;
    Pending<bool> m_custom2Selected;
    // Start from the program settings in read and are replaced by the file's titles, then always
    // installed.
    QString m_custom1Title;
    QString m_custom2Title;
    // The older single-system lines collect a curve and the duty cycle point by point.
    std::array<Curve, kCurveCount> m_olderLayoutCurves{};
    // One buffer shared by every list of the older layout; each list is handed over when its last
    // point arrives.
    FlowPointNumbers m_olderLayoutPoints{};
};

bool Reader::checkFailed(std::string_view itemName) {
    const QString name = Latin1(itemName);
    m_rejection = Rejection{m_lineNumber, name};
    return failed(QStringLiteral("%1 Error: Line %2.").arg(name).arg(m_lineNumber));
}

// Always returns false so callers can return its result directly.
bool Reader::failed(const QString& text) {
    m_env.messages.Show(TQlxMessageKind::Error, text.toStdString(), TQlxMessageButtons::Ok);
    return false;
}

// Starts from cleared project information and a default working system, so values from an earlier
// project do not carry over.
bool Reader::read(const QString& text) {
    m_info.clear();
    ResetSystemToDefaults(m_working);
    m_custom1Title = m_env.settings.Custom1Title;
    m_custom2Title = m_env.settings.Custom2Title;

    // The line break of the last line ends the file; it starts no new line.
    const QStringView all(text);
    // Lines are split at "\n" and a trailing "\r" is dropped, so "A\r\nB\n" gives the two lines
    // "A" and "B"; a last line without a break is still read.
    for (qsizetype start = 0; start < all.size();) {
        qsizetype end = all.indexOf(u'\n', start);
        if (end < 0)
            end = all.size();
        QStringView raw = all.mid(start, end - start);
        if (raw.endsWith(u'\r'))
            raw.chop(1);
        // Counted before the line is handled, so messages give its one-based number.
        ++m_lineNumber;
        if (!line(raw))
            return false;
        start = end + 1;
    }
    // Reached only when every line passed.
    return finish();
}

// A header line ends the previous section; every other line is dispatched by the current one.
bool Reader::line(QStringView raw) {
    const QStringView trimmed = TrimBlanks(raw);
    const QString upper = UpperAscii(trimmed);
    if (const std::optional<ProjectSection> section = SectionOfHeader(upper))
        return enterSection(*section);
    return valueLine(raw, trimmed, upper);
}

bool Reader::enterSection(ProjectSection section) {
    m_section = section;
    m_sectionSeen = true;
    if (section == ProjectSection::SystemItemStart) {
        // A second start would silently drop the block that is still open.
        if (m_itemOpen) {
            m_env.messages.Show(TQlxMessageKind::Confirmation, "Error: Item not closed.",
                                TQlxMessageButtons::Ok);
            return false;
        }
        // Each block starts from defaults, so values of the previous block do not leak into this
        // one.
        m_itemOpen = true;
        m_itemLines = 0;
        ResetSystemToDefaults(m_working);
    } else if (section == ProjectSection::SystemItemEnd) {
        // An end without a start would add a system nobody defined.
        if (!m_itemOpen)
            return checkFailed("Item Information");
        m_itemOpen = false;
        // Counted before the checks, so the limit and the clone below use the block's one-based
        // slot number.
        ++m_systems;
        // Checked before cloning, so a slot beyond SystemSlotCount is never requested.
        if (m_systems > SystemSlotCount)
            return failed(QStringLiteral("Error: The file holds more than %1 systems (Line %2).")
                              .arg(SystemSlotCount)
                              .arg(m_lineNumber));
        if (m_itemLines > kMaximumItemLines)
            return checkFailed("Item Information");
        // The finished block is cloned from the working system into its slot.
        if (loading())
            m_env.document.systemForReading(m_systems)->Clone(&m_working);
    }
    return true;
}

bool Reader::valueLine(QStringView raw, QStringView trimmed, const QString& upper) {
    // Text sections are checked first, then curves, then carbon factors, then the switch below.
    const bool blank = trimmed.isEmpty();
    for (const TextSection& text : kTextSections)
        if (text.section == m_section) {
            // The raw line is kept, blanks included; a blank line leaves the field as it was.
            if (!blank)
                m_info.*text.field = raw.toString();
            return true;
        }
    for (const CurveSection& curve : kCurveSections)
        if (curve.section == m_section)
            return blank || curveLine(curve, upper);
    for (const CarbonFactorSection& carbon : CarbonFactorSections)
        if (carbon.section == m_section) {
            if (blank)
                return true;
            // Parsed from the trimmed, upper-cased line.
            const std::optional<double> factor = DecimalNumber(upper);
            if (!factor || !IsCarbonFactor(*factor))
                return checkFailed("CFP Ratio");
            carbonFactor(carbon.parameter).set(*factor);
            return true;
        }

    switch (m_section) {
    case ProjectSection::Application:
        // The name is turned into its application type number and handed to applyItem under the
        // ApplicationType key, so the same checks and read accessor apply as for an item line.
        if (upper == u"FAN" || upper == u"PUMP" || upper == u"COOLING TOWER")
            return applyItem(KeyOf(ProjectItem::ApplicationType),
                             QString::number(upper == u"FAN"    ? ApplicationTypeFan
                                             : upper == u"PUMP" ? ApplicationTypePump
                                                                : ApplicationTypeCoolingTower));
        // A blank line is accepted; any other unknown name fails.
        return blank || checkFailed("Application Type");
    case ProjectSection::CarbonFootprintMode:
        // Only the four digits are taken; any other text is passed over without an error.
        if (upper == u"0" || upper == u"1" || upper == u"2" || upper == u"3")
            m_carbonSource.set(upper.toInt());
        return true;
    case ProjectSection::CarbonFootprintTitle:
        if (!blank)
            m_carbonTitle.set(raw.toString());
        return true;
    case ProjectSection::CurrencyMode:
        // As with the carbon mode, other text is passed over without an error.
        if (upper == u"0" || upper == u"1" || upper == u"2" || upper == u"3")
            m_currencyMode.set(upper.toInt());
        return true;
    case ProjectSection::CustomCurrency:
        if (!blank)
            m_customCurrency.set(raw.toString());
        return true;
    case ProjectSection::Custom1EfficiencySelected:
    case ProjectSection::Custom2EfficiencySelected:
        // Only "0" or "1" selects or clears the curve; other text is passed over.
        if (upper == u"0" || upper == u"1")
            (m_section == ProjectSection::Custom1EfficiencySelected ? m_custom1Selected
                                                                    : m_custom2Selected)
                .set(upper == u"1");
        return true;
    case ProjectSection::Custom1Title:
        if (!blank)
            m_custom1Title = raw.toString();
        return true;
    case ProjectSection::Custom2Title:
        if (!blank)
            m_custom2Title = raw.toString();
        return true;
    case ProjectSection::Brellix:
        // Lines of the older single-system layout, in the form olderLayoutLine parses.
        return blank || olderLayoutLine(upper);
    case ProjectSection::DimensionMode:
        if (upper == u"0" || upper == u"1")
            m_metric.set(upper == u"1");
        return true;
    case ProjectSection::DriveEfficiency: {
        if (blank)
            return true;
        const std::optional<double> efficiency = DecimalNumber(upper);
        if (!efficiency || !IsDriveEfficiency(*efficiency))
            return checkFailed("Drive Efficiency");
        m_driveEfficiency.set(*efficiency);
        return true;
    }
    case ProjectSection::FileInfo:
        // FILE INFO lines never fail.
        fileInfoLine(upper);
        return true;
    case ProjectSection::Info:
        // Every line counts toward the position, blank or not.
        infoLine(raw);
        return true;
    case ProjectSection::Power:
        if (upper == u"HP" || upper == u"KW")
            m_powerKw.set(upper == u"KW");
        return true;
    case ProjectSection::ProjectType: {
        if (blank)
            return true;
        // The first character must be a digit, so "+1" and "-0" fail while "01" reads 1.
        const std::optional<long long> type =
            upper.front().isDigit() ? WholeNumber(upper) : std::nullopt;
        if (!type || (*type != 0 && *type != 1))
            return checkFailed("Project Type");
        m_info.Project_Type = static_cast<std::int32_t>(*type);
        return true;
    }
    case ProjectSection::SystemItemStart:
        // The section stays SystemItemStart for every line of the block until the end header.
        return itemLine(trimmed, upper);
    default:
        return true;
    }
}

// Splits at ":", trims each part and drops empty ones, so "FILE TYPE : KVO ENERGY FILE" and "FILE
// TYPE::KVO ENERGY FILE" both set m_kvo.
void Reader::fileInfoLine(const QString& upper) {
    QStringList fields;
    for (const QString& field : upper.split(u':'))
        if (const QString t = field.trimmed(); !t.isEmpty())
            fields.append(t);
    if (fields.size() >= 2 && fields[0] == u"FILE TYPE" && fields[1].startsWith(u"KVO ENERGY FILE"))
        m_kvo = true;
}

void Reader::infoLine(QStringView raw) {
    // Advanced before use, so the first INFO line is position 1.
    ++m_infoLines;
    if (m_infoLines <= static_cast<int>(std::size(kInfoLines)))
        m_info.*kInfoLines[m_infoLines - 1] = raw.toString();
    else if (m_infoLines == kInfoCustomTitle1)
        m_custom1Title = raw.toString();
    else if (m_infoLines == kInfoCustomTitle2)
        m_custom2Title = raw.toString();
}

bool Reader::curveLine(const CurveSection& curve, const QString& upper) {
    // Blanks inside the line are not allowed, since only digits, "-", "." and "," pass.
    const bool allowedCharacters = std::all_of(upper.begin(), upper.end(), [](QChar c) {
        return c.isDigit() || c == u'-' || c == u'.' || c == u',';
    });
    const QStringList fields = upper.split(u',');
    if (!allowedCharacters || fields.size() != kCurvePoints)
        return checkFailed(curve.errorName);
    Curve values{};
    // Values go into a local curve first, so a line that fails part way leaves the earlier curve
    // in place.
    for (int i = 0; i < kCurvePoints; ++i) {
        const QString& field = fields[i];
        // The last value may be left out; it then reads 0.
        if (field.isEmpty() && i == kCurvePoints - 1)
            continue;
        const std::optional<double> value = DecimalNumber(field);
        if (!value)
            return checkFailed(curve.errorName);
        values[static_cast<std::size_t>(i)] = *value;
    }
    // Kept for install; nothing reaches Program Setup while reading.
    m_curves[CurveIndex(curve)].set(values);
    return true;
}

bool Reader::itemLine(QStringView trimmed, const QString& upper) {
    // The key is the first three characters and "=" must follow them, as in "ABC=12"; other lines
    // of the block, blank ones included, are passed over.
    if (upper.size() < 4 || upper[3] != u'=')
        return true;
    // Three characters compared in place: this runs for every line of every
    // system block, twice per open.
    const auto isKey = [&upper](std::string_view name) {
        return upper[0] == QLatin1Char(name[0]) && upper[1] == QLatin1Char(name[1]) &&
               upper[2] == QLatin1Char(name[2]);
    };
    // The first key whose three characters match is used; a line with an unknown key is passed
    // over.
    for (const ProjectItemKey& key : ProjectItemKeys)
        if (isKey(key.name)) {
            // In a KVO file the swapped keys are read as their partner items.
            const ProjectItemKey& meant = m_kvo ? KeyOf(KvoItem(key.item)) : key;
            return applyItem(
                meant, (meant.kind == ProjectItemKind::Text ? trimmed : QStringView(upper)).mid(4));
        }
    return true;
}

bool Reader::applyItem(const ProjectItemKey& key, QStringView text) {
    ProjectItemValue value;
    switch (key.kind) {
    case ProjectItemKind::Text:
        value.text = text.toString();
        break;
    case ProjectItemKind::Whole: {
        // An empty value keeps the item's default.
        if (text.isEmpty())
            return true;
        const std::optional<long long> whole = WholeNumber(text);
        // Both bounds inclusive, unless the origin is a recovery copy.
        if (!whole || !takes(*whole >= key.minimum && *whole <= key.maximum))
            return checkFailed(key.errorName);
        value.number = static_cast<double>(*whole);
        break;
    }
    case ProjectItemKind::Decimal: {
        if (text.isEmpty())
            return true;
        std::optional<double> number = DecimalNumber(text);
        // The KVO layout holds the motor efficiency as a fraction; the check
        // applies to the percentage it becomes.
        if (number && m_kvo && key.item == ProjectItem::MotorEfficiency)
            *number *= 100;
        // Only the upper bound is checked for this kind, so negative values pass.
        if (!number || !takes(*number <= key.maximum))
            return checkFailed(key.errorName);
        value.number = *number;
        break;
    }
    case ProjectItemKind::Bounded: {
        if (text.isEmpty())
            return true;
        const std::optional<double> number = DecimalNumber(text);
        if (!number || !takes(*number >= key.minimum && *number <= key.maximum))
            return checkFailed(key.errorName);
        value.number = *number;
        break;
    }
    default:
        // Any other kind is a list, parsed into value.points.
        if (!listValue(key, text, value.points))
            return false;
        break;
    }
    // An item without a read accessor is checked but its value is discarded and not counted.
    if (key.access.read == nullptr)
        return true;
    // Counted toward the block limit checked at its end header.
    ++m_itemLines;
    // Writes the value into the working system or the project information.
    key.access.read(value, {m_working, m_info});
    return true;
}

// The ten numbers of a list, checked; a list of texts leaves them 0.
bool Reader::listValue(const ProjectItemKey& key, QStringView text, FlowPointNumbers& numbers) {
    // Exactly as many comma-separated fields as curve points, or the line fails.
    const QList<QStringView> fields = text.split(u',');
    if (fields.size() != kCurvePoints)
        return checkFailed(key.errorName);
    int total = 0;
    for (int i = 0; i < kCurvePoints; ++i) {
        // Every ";" of the value is left out (the writer ends a list with one).
        QString withoutSemicolons;
        QStringView field = fields[i];
        // A copy is made only when the field holds a semicolon.
        if (field.contains(u';')) {
            withoutSemicolons = field.toString().remove(u';');
            field = withoutSemicolons;
        }
        // Whitespace around a field, including what a removed semicolon leaves, is dropped.
        field = field.trimmed();
        // Text lists keep their fields unchecked and empty numeric fields read 0.
        if (key.kind == ProjectItemKind::TextList || field.isEmpty())
            continue;
        const std::optional<long long> whole = WholeNumber(field);
        if (!whole || !takes(*whole >= key.minimum && *whole <= key.maximum))
            return checkFailed(key.errorName);
        // The total runs over the fields so far, so for a time list "60,50" fails at the second
        // field once it passes 100.
        total += static_cast<int>(*whole);
        if (!takes(key.kind != ProjectItemKind::TimeList || total <= 100))
            return checkFailed(key.errorName);
        // Stored as 16-bit numbers once the checks pass.
        numbers[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(*whole);
    }
    if (m_kvo) {
        // The KVO layout lists the flow points from 10 % up.
        std::reverse(numbers.begin(), numbers.end());
    }
    return true;
}

bool Reader::olderLayoutLine(const QString& upper) {
    // True when the given run of characters holds only digits.
    auto digits = [&upper](qsizetype from, qsizetype count) {
        for (qsizetype i = from; i < from + count; ++i)
            if (!upper[i].isDigit())
                return false;
        return true;
    };
    // Expects "P", a three-digit number, "=A1-", two digits and "=" before the value, as in
    // "P012=A1-05=3.5".
    if (upper.size() < 13 || upper[0] != u'P' || !digits(1, 3) || upper[4] != u'=' ||
        upper.mid(5, 3) != u"A1-" || !digits(8, 2) || upper[10] != u'=')
        return checkFailed(OlderLayoutErrorName);
    QString text = upper.mid(11);
    // Anything from the first semicolon on is dropped.
    if (const qsizetype semicolon = text.indexOf(u';'); semicolon >= 0)
        text.truncate(semicolon);
    // Digits, "-" and "." only: no comma, blank or sign other than minus.
    const bool numberCharacters = std::all_of(
        text.begin(), text.end(), [](QChar c) { return c.isDigit() || c == u'-' || c == u'.'; });
    if (text.isEmpty() || !numberCharacters)
        return checkFailed(OlderLayoutErrorName);
    const int n = upper.mid(1, 3).toInt();
    // The three-digit number selects a key that covers the range first to last.
    const OlderLayoutKey* key = FindOlderLayoutKey(n);
    const std::optional<long long> whole = WholeNumber(text);
    const std::optional<double> decimal = DecimalNumber(text);
    // A whole-number key needs an integer text; the others need a decimal.
    if (key == nullptr || (key->number == OlderLayoutNumber::Whole ? !whole : !decimal))
        return checkFailed(OlderLayoutErrorName);
    // A Cents key scales by 0.01, so "1250" becomes 12.5.
    const double number = key->number == OlderLayoutNumber::Whole
                              ? static_cast<std::uint16_t>(*whole)
                          : key->number == OlderLayoutNumber::Cents ? *decimal * 0.01
                                                                    : *decimal;
    // The position within the key's range, as in number 13 of a key starting at 10 giving point 3.
    const auto point = static_cast<std::size_t>(n - key->first);
    const bool lastPoint = n == key->last;
    // The key either sets an item of the one system or a setting normally held under a header
    // section.
    if (const ProjectItem* item = std::get_if<ProjectItem>(&key->target)) {
        olderLayoutItem(KeyOf(*item), point, number, lastPoint);
        return true;
    }
    return olderLayoutSetting(std::get<ProjectSection>(key->target), point, number, text,
                              lastPoint);
}

// A value of the one system, as its block key gives it; a list is given
// when its last point has been read.
void Reader::olderLayoutItem(const ProjectItemKey& key, std::size_t point, double number,
                             bool lastPoint) {
    // No range check and no block line count apply here.
    ProjectItemValue value;
    if (IsList(key.kind)) {
        // Points collect in the shared buffer; nothing is handed over until the last point.
        m_olderLayoutPoints[point] = static_cast<std::uint16_t>(number);
        if (!lastPoint)
            return;
        value.points = m_olderLayoutPoints;
    } else {
        value.number = number;
    }
    key.access.read(value, {m_working, m_info});
}

// A value of the settings the file carries, as its header section gives it
// but with checks of its own; a curve is given when its last point has been
// read.
bool Reader::olderLayoutSetting(ProjectSection section, std::size_t point, double number,
                                const QString& text, bool lastPoint) {
    // Drive efficiency and the selections have their own checks; factors and curves are found in
    // the tables below.
    switch (section) {
    case ProjectSection::DriveEfficiency:
        if (!IsDriveEfficiency(number))
            return checkFailed(OlderLayoutErrorName);
        m_driveEfficiency.set(number);
        return true;
    case ProjectSection::Custom1EfficiencySelected:
    case ProjectSection::Custom2EfficiencySelected:
        // The text is compared, so "0.0" fails where the header section form would also pass it
        // over.
        if (text != u"0" && text != u"1")
            return checkFailed(OlderLayoutErrorName);
        (section == ProjectSection::Custom1EfficiencySelected ? m_custom1Selected
                                                              : m_custom2Selected)
            .set(text == u"1");
        return true;
    default:
        break;
    }
    for (const CarbonFactorSection& carbon : CarbonFactorSections)
        if (carbon.section == section) {
            if (!IsCarbonFactor(number))
                return checkFailed(OlderLayoutErrorName);
            carbonFactor(carbon.parameter).set(number);
            return true;
        }
    for (const CurveSection& curve : kCurveSections)
        if (curve.section == section) {
            Curve& points = m_olderLayoutCurves[CurveIndex(curve)];
            // Points collect in a separate curve; the whole curve replaces m_curves only when the
            // last point arrives.
            points[point] = number;
            if (lastPoint)
                m_curves[CurveIndex(curve)].set(points);
            return true;
        }
    return true; // ProjectSection::None: a value the program has no use for
}

bool Reader::finish() {
    // Every layout has sections; a file without any (empty, another kind of
    // file, UTF-16 text, lines broken by CR alone) would open as an empty
    // project that the user takes for theirs.
    if (!m_sectionSeen)
        return failed(QStringLiteral("Error: The file is not a project file."));
    // A block left open at the end of the text is refused as in enterSection.
    if (m_itemOpen) {
        m_env.messages.Show(TQlxMessageKind::Confirmation, "Error: Item not closed.",
                            TQlxMessageButtons::Ok);
        return false;
    }
    // The three headers read identify the layout: currency and power without dimension is the
    // older single-system layout, none of them gets defaults, all three is the current layout, and
    // any other mix is refused.
    const bool currency = m_currencyMode.read;
    const bool dimension = m_metric.read;
    const bool power = m_powerKw.read;
    if (currency && power && !dimension) {
        // The older single-system layout holds its one system in the lines themselves.
        if (m_systems > 1)
            return failed(QStringLiteral("Error: A file without [DIMENSION MODE] holds one system, "
                                         "but this one holds %1.")
                              .arg(m_systems));
        // The one system is the working system as built from the lines, so the count is 1 even
        // without any block.
        m_systems = 1;
        m_metric.set(false);
        if (loading()) {
            m_info.Project_Type = ProjectTypeSingleSystem;
            // Slot 1 gets the working system, replacing a block cloned there earlier.
            m_env.document.systemForReading(1)->Clone(&m_working);
        }
    } else if (!currency && !dimension && !power) {
        // Defaults for a file naming none of the three: currency mode 1, not metric, not kW.
        m_currencyMode.set(1);
        m_metric.set(false);
        m_powerKw.set(false);
    } else if (!(currency && dimension && power)) {
        return failed(QStringLiteral("Error: The file's layout is not recognised: [CURRENCY MODE], "
                                     "[POWER] and [DIMENSION MODE] must all be given, or only the "
                                     "first two, or none."));
    }
    // Check mode ends here with nothing installed.
    if (!loading())
        return true;

    // Settings go in first, then the system count, then each system is initialised by the
    // analysis.
    install();
    m_env.document.setSystemCount(m_systems);
    for (int index = 1; index <= m_systems; ++index)
        if (!m_env.analysis.Initialize({0, index})) {
            // A system that cannot be initialised sets the count back to 0 before the failure is
            // reported.
            m_env.document.setSystemCount(0);
            return failed(QStringLiteral("Error: System %1 of the file cannot be calculated: its "
                                         "application type or flow control is not known.")
                              .arg(index));
        }
    return true;
}

void Reader::install() {
    QlxProgramParameters& prm = m_env.parameters;
    ProgramSetupModel& setup = m_env.setup;
    ProgramSetupFields fields = setup.fields();
    // Turns a number into the parameter's display text and puts it into that parameter's field.
    auto show = [&](int n, double value) {
        setup.setParameterText(n, QString::fromStdString(prm.PrmValueText(n, value)));
    };

    for (std::size_t c = 0; c < kCurveCount; ++c)
        if (m_curves[c].read) {
            // Each curve point 1 to kCurvePoints is shown in the parameter the curve's efficiency
            // method gives for that point.
            const TQlxEfficiencyMethod& method = *FindEfficiencyMethod(kCurveSections[c].type);
            for (int point = 1; point <= kCurvePoints; ++point)
                show(method.ParameterOfPoint(point),
                     m_curves[c].value[static_cast<std::size_t>(point - 1)]);
        }
    if (m_driveEfficiency.read)
        show(PrmDriveEfficiency, m_driveEfficiency.value);
    // Titles are always set: the file's if it gave them, otherwise those from the program
    // settings.
    fields.custom1TitleEdit = m_custom1Title;
    fields.custom2TitleEdit = m_custom2Title;
    if (m_custom1Selected.read)
        fields.custom1Check = m_custom1Selected.value;
    if (m_custom2Selected.read)
        fields.custom2Check = m_custom2Selected.value;
    // Falls back to the analysis choice only when the file gave no power; finish sets it in every
    // case that reaches here.
    fields.Kw = m_powerKw.read ? m_powerKw.value : m_env.analysis.Power_Kw_Selected();
    // Taken without checking read, since finish sets it in every accepted layout.
    fields.Metric = m_metric.value;
    const int currency = m_currencyMode.value;
    // A currency mode outside 1 to 3 becomes 0.
    fields.currencyRadio = currency >= 1 && currency <= 3 ? currency : 0;
    // The file's custom currency text, or the one from the program settings.
    fields.customCurrencyEdit =
        m_customCurrency.read ? m_customCurrency.value : m_env.settings.CustomCurrencyText;
    if (m_carbonSource.read) {
        const int source = m_carbonSource.value;
        // A carbon source outside 1 to 3 becomes 0.
        fields.carbonRadio = source >= 1 && source <= 3 ? source : 0;
    }
    if (m_carbonTitle.read)
        fields.carbonTitleEdit = m_carbonTitle.value;
    // Only factors the file gave replace their parameter's text.
    for (const TQlxCarbonFactor& factor : CarbonFactors)
        if (const Pending<double>& pending = carbonFactor(factor.Parameter); pending.read)
            show(factor.Parameter, pending.value);
    // The fields are set as a whole and then saved.
    setup.setFields(fields);
    setup.save();
}

} // namespace

// Decodes the bytes and reads them with a fresh Reader in the given mode and origin.
bool ReadProjectBytes(const QByteArray& bytes, TProjectFileReadMode mode,
                      const ProjectFileEnvironment& environment, ProjectFileOrigin origin) {
    // Only running out of memory is caught; it is reported as a file error.
    try {
        Reader reader(environment, mode, origin);
        return reader.read(DecodeProjectFileText(bytes));
    } catch (const std::bad_alloc&) {
        // A file near the size limit needs several times its size while it
        // is read: running out of memory is a file that cannot be opened.
        environment.messages.Explain("There is not enough memory to read the file.");
        environment.messages.Show(TQlxMessageKind::Warning, "File Error.", TQlxMessageButtons::Ok);
        return false;
    }
}

namespace {

// Keeps the last message instead of showing it.
class ReasonCollector final : public QlxMessageService {
public:
    // The referenced string receives each message shown, so it ends up holding the last one.
    explicit ReasonCollector(std::string& reason) : m_reason(reason) {}
    TQlxMessageAnswer Show(TQlxMessageKind, const std::string& text,
                           TQlxMessageButtons buttons) override {
        // Each message replaces the previous one.
        m_reason = text;
        return CautiousAnswer(buttons);
    }
    void Beep() override {}

private:
    std::string& m_reason;
};

// The value behind a rejected line of a file the program has just written:
// which value of which system, and that system's description.
struct RejectedLine {
    // Which system holds the value (0 for the project) and which item it is.
    RefusedValue value;
    // The system's ApplicationDescription value, empty when its block had none.
    QString systemDescription;
};

// Nullopt for a header line, which is no value of a system.
std::optional<RejectedLine> FindRejectedLine(const QStringList& lines, int lineNumber) {
    // QStringList::value gives an empty text for a number outside the list.
    const QString rejected = lines.value(lineNumber - 1);
    if (ProjectSectionOfLine(rejected))
        return std::nullopt;
    // The key name with "=", the prefix of a description line.
    const QString descriptionKey =
        Latin1(KeyOf(ProjectItem::ApplicationDescription).name).toString() + u'=';
    RejectedLine found;
    bool inBlock = false;
    // Each start header before the rejected line counts one more system and clears the
    // description; any other header leaves the block.
    for (int i = 0; i < lineNumber - 1 && i < lines.size(); ++i) {
        const std::optional<ProjectSection> section = ProjectSectionOfLine(lines[i]);
        if (section == ProjectSection::SystemItemStart) {
            ++found.value.system;
            inBlock = true;
            found.systemDescription.clear();
        } else if (section) {
            inBlock = false;
        } else if (inBlock && lines[i].startsWith(descriptionKey)) {
            found.systemDescription = lines[i].mid(descriptionKey.size());
        }
    }
    // A line outside every block belongs to the project, shown as system 0.
    if (!inBlock)
        found.value.system = 0;
    // The item is found by its key prefix; with several matches the last one wins, and with none
    // the item stays as default.
    for (const ProjectItemKey& key : ProjectItemKeys)
        if (rejected.startsWith(Latin1(key.name) + u'='))
            found.value.item = key.item;
    return found;
}

// The rejected value in the user's terms. The line's number would mean
// nothing to the user, who never sees that file.
std::string DescribeRejectedLine(const RejectedLine& line, const QString& itemName,
                                 const QString& lineText) {
    // The owner reads "The project", "System 2" or, with a description, "System 2 (\"Fan\")".
    const QString owner = line.value.system == 0 ? QStringLiteral("The project")
                          : line.systemDescription.isEmpty()
                              ? QStringLiteral("System %1").arg(line.value.system)
                              : QStringLiteral("System %1 (\"%2\")")
                                    .arg(line.value.system)
                                    .arg(line.systemDescription);
    // Names the value and quotes the rejected line as the file would hold it.
    return QStringLiteral("%1 has no valid \"%2\": its file would hold \"%3\".")
        .arg(owner, itemName, lineText)
        .toStdString();
}

} // namespace

// Runs a check-mode read with every message captured into reason instead of shown; the customer
// information is saved before and put back after, since the read clears it.
bool ProjectBytesWouldOpen(const QByteArray& bytes, const ProjectFileEnvironment& environment,
                           std::string& reason, RefusedValue* refused) {
    ReasonCollector collector(reason);
    const ProjectFileEnvironment quiet{environment.document,   environment.analysis,
                                       environment.parameters, environment.settings,
                                       environment.setup,      collector};
    const CustomerInfo kept = environment.document.customerInfo();
    const QString text = DecodeProjectFileText(bytes);
    Reader reader(quiet, TProjectFileReadMode::Check);
    // The working system is still reset and rebuilt by this read.
    const bool opens = reader.read(text);
    environment.document.customerInfoForReading() = kept;
    // Without a recorded rejection the last captured message stays the reason.
    if (opens || !reader.rejection())
        return opens;
    const Reader::Rejection& rejection = *reader.rejection();
    // The text is split at "\r\n" to find the rejected line by its number.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    if (const std::optional<RejectedLine> line = FindRejectedLine(lines, rejection.lineNumber)) {
        // A rejected value line of a system replaces the raw message with one in the user's terms.
        reason =
            DescribeRejectedLine(*line, rejection.itemName, lines.value(rejection.lineNumber - 1));
        // refused may be null when the caller does not need the value.
        if (refused)
            *refused = line->value;
    }
    return opens;
}

// On failure the reason and a warning are shown and nullopt is returned.
std::optional<QByteArray> ReadProjectFileBytes(const QString& fileName,
                                               QlxMessageService& messages) {
    QString problem;
    std::optional<QByteArray> bytes = ReadUserFile(fileName, problem);
    if (!bytes) {
        messages.Explain(QStringLiteral("The file %1 cannot be read: %2")
                             .arg(QDir::toNativeSeparators(fileName), problem)
                             .toStdString());
        messages.Show(TQlxMessageKind::Warning, "File Error.", TQlxMessageButtons::Ok);
    }
    return bytes;
}

// Reads with the default origin, so a value out of range is refused.
bool ReadProjectFile(const QString& fileName, TProjectFileReadMode mode,
                     const ProjectFileEnvironment& environment) {
    const std::optional<QByteArray> bytes = ReadProjectFileBytes(fileName, environment.messages);
    return bytes && ReadProjectBytes(*bytes, mode, environment);
}
