#include "report_values/ReportChoiceSettings.h"

#include "settings/SettingsStore.h"

namespace {

enum ChoiceKey { PR1, PR2, PR2B, PR2C, G1 };

QString Key(int index) {
    return QString::fromLatin1(ReportChoiceKeys[index].key);
}

bool Read(const SettingsStore& store, int index) {
    return store.readBool(Key(index), ReportChoiceKeys[index].defaultValue);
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
    choice.SetPage_R1(Read(store, PR1) && !Read(store, PR2));
    SilentMessages silent;
    choice.SetPage_R2b(Read(store, PR2B), silent);
    choice.SetPage_R2c(Read(store, PR2C), silent);
    for (int box = 1; box <= ReportChartBoxCount; ++box)
        choice.SetG(box, Read(store, G1 + box - 1));
    return choice;
}

void SaveReportChoice(SettingsStore& store, const ReportChoice& choice) {
    store.writeBool(Key(PR1), choice.Page_R1());
    store.writeBool(Key(PR2), choice.Page_R2());
    store.writeBool(Key(PR2B), choice.Page_R2b());
    store.writeBool(Key(PR2C), choice.Page_R2c());
    for (int box = 1; box <= ReportChartBoxCount; ++box)
        store.writeBool(Key(G1 + box - 1), choice.G(box));
    store.sync();
}
