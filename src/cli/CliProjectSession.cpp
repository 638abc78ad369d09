#include "CliProjectSession.h"

#include <QFileInfo>
#include <iostream>

void PrintCommandLineError(const char* command, const std::string& reason) {
    std::cerr << "solvane-cli " << command << ": error: " << reason << "; `solvane-cli " << command
              << " --help` explains the command\n";
}

std::optional<CliProjectOptions> ParseProjectOptions(const char* command,
                                                     const CliArguments& arguments,
                                                     std::set<std::string> flags, bool withOutput,
                                                     std::set<std::string> valueOptions) {
    CliProjectOptions options;
    auto wrong = [command](const std::string& reason) {
        PrintCommandLineError(command, reason);
        return std::nullopt;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto takeValue = [&](QString& target) {
            if (i + 1 >= arguments.size())
                return false;
            target = QString::fromStdString(arguments[++i]);
            return true;
        };
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--settings") {
            if (!takeValue(options.settingsFile))
                return wrong("--settings needs a file");
        } else if (argument.starts_with("--settings=")) {
            options.settingsFile = QString::fromStdString(argument.substr(11));
        } else if (withOutput && (argument == "-o" || argument == "--output")) {
            if (!takeValue(options.outputFile))
                return wrong(argument + " needs a file");
        } else if (valueOptions.contains(argument)) {
            if (!takeValue(options.values[argument]))
                return wrong(argument + " needs a value");
        } else if (const std::size_t equals = argument.find('=');
                   equals != std::string::npos &&
                   valueOptions.contains(argument.substr(0, equals))) {
            options.values[argument.substr(0, equals)] =
                QString::fromStdString(argument.substr(equals + 1));
        } else if (flags.contains(argument)) {
            options.flags.insert(argument);
        } else if (argument.starts_with("-") && argument != "-") {
            return wrong("unknown option \"" + argument + "\"");
        } else if (options.fileName.isEmpty()) {
            options.fileName = QString::fromStdString(argument);
        } else {
            return wrong("more than one project file");
        }
    }
    if (options.help)
        return options;
    if (options.fileName.isEmpty())
        return wrong("no project file");
    if (withOutput && options.outputFile.isEmpty())
        return wrong("no output file (-o OUT)");
    return options;
}

CliProjectSession::CliProjectSession(const CliProjectOptions& options) : m_options(options) {
    // The tool never changes the user's settings: the store is read-only.
    std::unique_ptr<QSettings> settings = options.settingsFile.isEmpty()
                                              ? SettingsStore::openUserSettings()
                                              : SettingsStore::openFile(options.settingsFile);
    m_context = std::make_unique<ProgramContext>(
        m_messages, std::make_unique<SettingsStore>(std::move(settings), true));
}

bool CliProjectSession::open() {
    return m_context->start() && m_context->commands().openProject(m_options.fileName, false);
}

bool CliProjectSession::calculateAllSystems() {
    if (m_context->editor().recalculateAllSystems())
        return true;
    m_messages.Show(TQlxMessageKind::Error, "Error: A system of the project cannot be calculated.");
    return false;
}
