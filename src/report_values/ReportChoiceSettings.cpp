#include "report_values/ReportChoiceSettings.h"

#include "settings/SettingsStore.h"

namespace {

// Where the settings store keeps a part of the choice, and its value when the
// key is missing.
struct StoredChoice {
    const char* key;
    bool defaultValue;
};

constexpr StoredChoice kSummaryPageOnly = {"PRG/PR1", false};
constexpr StoredChoice kFullReport = {"PRG/PR2", true};
constexpr StoredChoice kSystemData = {"PRG/PR2B", true};
constexpr StoredChoice kChartPages = {"PRG/PR2C", true};
// Chart boxes 1 to 6.
constexpr StoredChoice kChartBoxes[ReportChartBoxCount] = {
    {"PRG/G1", true}, {"PRG/G2", true}, {"PRG/G3", true},
    {"PRG/G4", true}, {"PRG/G5", true}, {"PRG/G6", true},
};

bool ReadChoice(const SettingsStore& store, const StoredChoice& stored) {
    return store.readBool(QString::fromLatin1(stored.key), stored.defaultValue);
}

void WriteChoice(SettingsStore& store, const StoredChoice& stored, bool on) {
    store.writeBool(QString::fromLatin1(stored.key), on);
}

const StoredChoice& StoredChartBox(int box) {
    return kChartBoxes[static_cast<std::size_t>(box - 1)];
}

// Nobody sees a message while the choice is being loaded.
class SilentMessages final : public QlxMessageService {
public:
    TQlxMessageAnswer Show(TQlxMessageKind, const std::string&, TQlxMessageButtons) override {
        return TQlxMessageAnswer::Ok;
    }
    void Beep() override {}
};

} // namespace

ReportChoice LoadReportChoice(const SettingsStore& store) {
    ReportChoice choice;
    // The two alternatives: the full report unless only the summary page is chosen.
    choice.setSummaryPageOnly(ReadChoice(store, kSummaryPageOnly) &&
                              !ReadChoice(store, kFullReport));
    SilentMessages silent;
    choice.setSystemData(ReadChoice(store, kSystemData), silent);
    choice.setChartPages(ReadChoice(store, kChartPages), silent);
    for (int box = 1; box <= ReportChartBoxCount; ++box)
        choice.setChartChecked(box, ReadChoice(store, StoredChartBox(box)));
    return choice;
}

void SaveReportChoice(SettingsStore& store, const ReportChoice& choice) {
    WriteChoice(store, kSummaryPageOnly, choice.summaryPageOnly());
    WriteChoice(store, kFullReport, choice.fullReport());
    WriteChoice(store, kSystemData, choice.systemData());
    WriteChoice(store, kChartPages, choice.chartPages());
    for (int box = 1; box <= ReportChartBoxCount; ++box)
        WriteChoice(store, StoredChartBox(box), choice.chartChecked(box));
    store.sync();
}
