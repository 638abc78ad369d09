/*
 * Writes one labelled value per line to a text file, opening the file with the first line and
 * flushing after each one. A TQlxDebugLog can only write once it is constructed with a file name;
 * every LogValue overload turns its value into text and passes it to WriteLine.
 * AnalysisDebugLogSettings builds the file name from a folder chosen by the environment and the
 * running program's name. It reads that name from /proc/self/exe and strips it with
 * ProgramBaseName.
 */
#include "engine/QlxDebugLog.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

TQlxDebugLog::TQlxDebugLog(const TQlxDebugLogSettings& settings) {
    // Without a file name the log stays Uninitialized, so every LogValue call does nothing.
    if (settings.FileName.empty())
        return;
    m_blnAppend = settings.Append;
    m_strFileName = settings.FileName;
    m_bcsClassState = TQlxClassState::Initialized;
}

void TQlxDebugLog::LogValue(bool value, std::string_view description, int index1, int index2) {
    WriteLine(description, index1, index2, value ? "True" : "False");
}

void TQlxDebugLog::LogValue(std::int32_t value, std::string_view description, int index1,
                            int index2) {
    WriteLine(description, index1, index2, FormatInteger(value, 0, false));
}

void TQlxDebugLog::LogValue(double value, std::string_view description, int index1, int index2) {
    WriteLine(description, index1, index2, FormatNumber(value, 10, 10, true));
}

void TQlxDebugLog::LogValue(std::string_view value, std::string_view description, int index1,
                            int index2) {
    WriteLine(description, index1, index2, value);
}

void TQlxDebugLog::WriteLine(std::string_view description, int index1, int index2,
                             std::string_view value) {
    if (m_bcsClassState != TQlxClassState::Initialized)
        return;
    // m_opened is set before the open, so a failed open is never retried and every later line is
    // dropped as well.
    if (!m_opened) {
        // Only the first line may replace an old file; the later lines of the
        // same log follow it.
        m_opened = true;
        m_txfLog.open(m_strFileName, m_blnAppend ? std::ios::app : std::ios::trunc);
    }
    if (!m_txfLog.is_open())
        return;
    std::string line(description);
    // Example: description Flow with indexes 2 and -1 gives "Flow[2]: value". An index2 is written
    // only when index1 is 0 or more.
    if (!description.empty()) {
        if (index1 >= 0) {
            line += '[' + std::to_string(index1);
            if (index2 >= 0)
                line += ", " + std::to_string(index2);
            line += ']';
        }
        line += ": ";
    }
    line += value;
    line += '\n';
    m_txfLog << line;
    // Flushing after every line keeps the file complete up to the last value, even if the program
    // stops without closing the stream.
    m_txfLog.flush();
}

std::string ProgramBaseName(std::string_view executablePath) {
    std::string name = std::filesystem::path(executablePath).filename().string();
    for (;;) {
        std::string lower = name;
        // The lowercase copy has the same length as name, so a position found in it is also valid
        // in name.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const std::size_t found = lower.find(".exe");
        if (found == std::string::npos)
            return name;
        // The search repeats until no ".exe" is left, so Tool.EXE.exe becomes Tool.
        name.erase(found, 4);
    }
}

namespace {

std::string RunningProgramPath() {
    std::error_code error;
    // On failure the error is swallowed and the path is empty, so the program part of the log name
    // is empty too.
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

std::string LogFolder() {
    // An unset or empty SOLVANE_DEBUG_LOG_DIR falls back to HOME, and an unset or empty HOME gives
    // no folder.
    if (const char* folder = std::getenv("SOLVANE_DEBUG_LOG_DIR"); folder != nullptr && *folder)
        return folder;
    if (const char* home = std::getenv("HOME"); home != nullptr && *home)
        return (std::filesystem::path(home) / "Projects").string();
    return {};
}

} // namespace

TQlxDebugLogSettings AnalysisDebugLogSettings() {
    const std::string folder = LogFolder();
    // With no folder the file name is empty, so a log constructed from these settings stays
    // Uninitialized.
    if (folder.empty())
        return {true, {}};
    return {true, (std::filesystem::path(folder) /
                   ("QlxEnergy_" + ProgramBaseName(RunningProgramPath()) + ".log"))
                      .string()};
}
