#pragma once

// The program context of the fuzzers: started once on the default settings,
// saying nothing, and brought back to the state after a close between inputs.

#include "engine/QlxMessages.h"
#include "shell_model/ProgramContext.h"

#include <QDir>

class SilentMessages final : public QlxMessageService {
public:
    TQlxMessageAnswer Show(TQlxMessageKind, const std::string&,
                           TQlxMessageButtons buttons) override {
        return CautiousAnswer(buttons);
    }
    void Beep() override {}
};

inline ProgramContext& FuzzProgramContext() {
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

// Calculates what the result panels show of every system of the open project.
inline void CalculateOpenProject(ProgramContext& context) {
    context.editor().recalculateAllSystems();
    const TQlxEnergyProjectAnalysis& project = context.analysis();
    for (int c = 1; c <= FlowControlCount; ++c) {
        project.GetFlowControl_PaybackTime(c);
        project.GetFlowControl_SavedCo2WeightPerYearTotal(c);
        project.GetPaybackPerYear_CumulativePaybackTotal(c, PaybackYearFiveYearTotal);
    }
}

// The state after a close, for the next input, when the reader ran alone.
inline void CloseProject(ProgramContext& context) {
    context.document().setSystemCount(0);
    context.setup().loadAll();
}
