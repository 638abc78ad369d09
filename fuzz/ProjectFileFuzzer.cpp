// libFuzzer target: arbitrary bytes through the project file reader in check
// mode and, when check accepts them, in load mode followed by the calculation
// of every system, as opening a file in the program does. No input may crash,
// hang or corrupt memory.

#include "ProgramContext.h"
#include "ProjectFileReader.h"
#include "QlxMessages.h"

#include <QByteArray>
#include <QDir>
#include <cstddef>
#include <cstdint>

namespace {

class SilentMessages final : public QlxMessageService {
public:
    TQlxMessageAnswer Show(TQlxMessageKind, const std::string&,
                           TQlxMessageButtons buttons) override {
        return CautiousAnswer(buttons);
    }
    void Beep() override {}
};

ProgramContext& Context() {
    static SilentMessages messages;
    static ProgramContext* context = [] {
        // A settings file that does not exist: every setting at its default,
        // and the store is read-only.
        auto store = std::make_unique<SettingsStore>(
            SettingsStore::openFile(QDir::temp().filePath(QStringLiteral("solvane-fuzz-none.ini"))),
            true);
        auto* created = new ProgramContext(messages, std::move(store));
        created->start();
        return created;
    }();
    return *context;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ProgramContext& context = Context();
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ProjectFileEnvironment environment = context.fileEnvironment();
    if (ReadProjectBytes(bytes, TProjectFileReadMode::Check, environment)) {
        context.setup().takeSettingsFromProject();
        if (ReadProjectBytes(bytes, TProjectFileReadMode::Load, environment)) {
            context.editor().showLoadedUtilityValues(context.document().customerInfo());
            context.editor().recalculateAllSystems();
            const TQlxEnergyProjectAnalysis& project = context.analysis();
            for (int c = 1; c <= FlowControlCount; ++c) {
                project.GetFlowControl_PaybackTime(c);
                project.GetFlowControl_SavedCo2WeightPerYearTotal(c);
                project.GetPaybackPerYear_CumulativePaybackTotal(c, PaybackYearFiveYearTotal);
            }
        }
    }
    // The next input starts from the program's state after a close.
    context.document().setSystemCount(0);
    context.setup().loadAll();
    return 0;
}
