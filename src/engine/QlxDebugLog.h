#pragma once

// The diagnostic value log: one value per line in a text file, for checking
// calculations by hand. Every failure to open or write is silent; the lines
// are then lost.

#include "engine/QlxShared.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

struct TQlxDebugLogSettings {
    bool Append = false; // add to an existing file instead of replacing it
    std::string FileName;
};

class TQlxDebugLog {
public:
    // Needs a file name; the file is opened with the first line.
    explicit TQlxDebugLog(const TQlxDebugLogSettings& settings);

    TQlxClassState ClassState() const { return m_bcsClassState; }

    // "Description[Index1, Index2]: value"; an index below 0 is left out, and
    // a line without description is the value alone.
    void LogValue(bool value, std::string_view description, int index1 = -1, int index2 = -1);
    void LogValue(std::int32_t value, std::string_view description, int index1 = -1,
                  int index2 = -1);
    void LogValue(double value, std::string_view description, int index1 = -1, int index2 = -1);
    void LogValue(std::string_view value, std::string_view description, int index1 = -1,
                  int index2 = -1);
    // A text literal is a text, not a Boolean.
    void LogValue(const char* value, std::string_view description, int index1 = -1,
                  int index2 = -1) {
        LogValue(std::string_view(value), description, index1, index2);
    }

private:
    void WriteLine(std::string_view description, int index1, int index2, std::string_view value);

    TQlxClassState m_bcsClassState = TQlxClassState::Uninitialized;
    bool m_blnAppend = false;
    std::string m_strFileName;
    std::ofstream m_txfLog;
    bool m_opened = false;
};

// The program's file name without folder and without ".exe" (in any letter
// case, wherever it occurs).
std::string ProgramBaseName(std::string_view executablePath);

// The settings both analysis logs use: "QlxEnergy_<program>.log", appended to,
// in the folder named by SOLVANE_DEBUG_LOG_DIR or else "Projects" in the
// user's home. The folder is never created. Empty when there is no folder.
TQlxDebugLogSettings AnalysisDebugLogSettings();
