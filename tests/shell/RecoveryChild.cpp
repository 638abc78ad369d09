// A program that edits a project and is killed by the recovery tests.
//
// recovery_child FILE: opens FILE, changes it, keeps its recovery copy, says
// "kept" once the copy is on the disk and runs until it is killed.
//
// recovery_child --script new|open|multi SEED [FILE]: edits a new
// single-system project, the project FILE or a new multi-system project as a
// user does (typing names letter by letter, storing and adding systems), in
// bursts of quick changes and pauses drawn from SEED. Before each change it
// prints the time (steady clock, ms) and the project as the change will
// leave it: whatever a kill finds on the disk has been printed before.

#include "RecoveryWork.h"
#include "StandardErrorMessageService.h"
#include "engine/QlxEnergySystemDefaults.h"
#include "shell_model/ProgramContext.h"
#include "shell_model/ProjectRecovery.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// The pause after the last change before the copy is written, short for the test.
constexpr int ScriptDelayMs = 250;
constexpr int QuickGapMs = 30;
constexpr int PauseMs = 2600;

long long SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class EditingScript {
public:
    EditingScript(ProgramContext& context, bool multiSystem, quint32 seed)
        : m_context(context), m_document(context.document()), m_multiSystem(multiSystem),
          m_random(seed) {}

    void step() {
        change();
        const int gap = m_random.bounded(3) == 0 ? PauseMs : QuickGapMs;
        QTimer::singleShot(gap, [this] { step(); });
    }

private:
    void change() {
        RecoveryWork next = RecoveryWorkOf(m_document);
        const char letter = static_cast<char>('a' + m_random.bounded(26));
        const int what = m_random.bounded(m_multiSystem ? 4 : 3);
        const int count = m_document.SystemCount();
        const int index = count > 0 ? 1 + m_random.bounded(count) : 1;
        TQlxEnergySystem values;
        values.SetPowerUnitSource(&m_context.analysis());
        if (what == 0) {
            next.project += QLatin1Char(letter);
        } else if (what == 1) {
            next.contact += QLatin1Char(letter);
        } else if (what == 2) {
            // A system takes a longer description; a project without one gets its first.
            values.Clone(m_document.system(index));
            values.SetApplication_Description(values.Application_Description() + letter);
            if (count == 0 && m_multiSystem)
                next.systems.push_back({});
            // Systems are saved in the order of the systems tree, fans first.
            const std::vector<int> saved = m_document.systemsForSaving();
            const auto place =
                count == 0 ? 0 : std::find(saved.begin(), saved.end(), index) - saved.begin();
            next.systems[static_cast<std::size_t>(place)] = {
                QString::fromStdString(values.Application_Description()), values.Days_PerWeek()};
        } else {
            ResetSystemToDefaults(values);
            values.SetApplication_Description(std::string("Fan ") + letter);
            // A new fan is saved after the last fan: fans come first.
            const std::vector<int> saved = m_document.systemsForSaving();
            const auto fans = std::count_if(saved.begin(), saved.end(), [&](int system) {
                return m_document.system(system)->Application_Type() == values.Application_Type();
            });
            next.systems.insert(
                next.systems.begin() + fans,
                {QString::fromStdString(values.Application_Description()), values.Days_PerWeek()});
        }
        std::printf("%lld %s\n", SteadyMs(), qPrintable(next.line()));
        std::fflush(stdout);

        if (what == 0)
            m_document.setCustomerText(&CustomerInfo::Project, next.project);
        else if (what == 1)
            m_document.setCustomerText(&CustomerInfo::Contact, next.contact);
        else if (what == 2 && count > 0)
            m_document.storeSystem(index, values);
        else
            m_document.addSystem(values);
        if (RecoveryWorkOf(m_document).line() != next.line()) {
            std::fprintf(stderr, "the script lost track of the project:\n%s\n%s\n",
                         qPrintable(next.line()), qPrintable(RecoveryWorkOf(m_document).line()));
            std::exit(2);
        }
    }

    ProgramContext& m_context;
    ProjectDocument& m_document;
    bool m_multiSystem;
    QRandomGenerator m_random;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    StandardErrorMessageService messages;
    ProgramContext context(
        messages, std::make_unique<SettingsStore>(SettingsStore::openUserSettings(), false));
    if (!context.start())
        return 1;
    const QStringList arguments = application.arguments();
    if (arguments.value(1) != QLatin1String("--script")) {
        if (!context.commands().openProject(arguments.value(1), false))
            return 1;
        ProjectRecovery recovery(context, RecoveryFolder());
        context.document().setCustomerText(&CustomerInfo::Contact,
                                           QStringLiteral("Killed while editing"));
        std::puts(recovery.hasCopy() ? "kept" : "not kept");
        std::fflush(stdout);
        return application.exec();
    }
    const QString kind = arguments.value(2);
    const bool multiSystem = kind == QLatin1String("multi");
    const bool opened = kind == QLatin1String("open")
                            ? context.commands().openProject(arguments.value(4), false)
                            : context.commands().newProject(multiSystem ? 1 : 0);
    if (!opened)
        return 1;
    ProjectRecovery recovery(context, RecoveryFolder(), ScriptDelayMs);
    EditingScript script(context, context.document().isMultiSystem(), arguments.value(3).toUInt());
    QTimer::singleShot(0, [&script] { script.step(); });
    return application.exec();
}
