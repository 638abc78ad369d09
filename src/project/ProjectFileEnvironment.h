#pragma once

// What the project file reader and writer work on: the project document, the
// project analysis with its slots, the program parameters, the program
// settings and Program Setup (which receive the settings a file carries), and
// the message service that reports every problem.

class ProjectDocument;
class ProgramSetupModel;
class QlxMessageService;
class QlxProgramParameters;
class TQlxEnergyProjectAnalysis;
struct ProgramSettings;

struct ProjectFileEnvironment {
    ProjectDocument& document;
    TQlxEnergyProjectAnalysis& analysis;
    QlxProgramParameters& parameters;
    const ProgramSettings& settings;
    ProgramSetupModel& setup;
    QlxMessageService& messages;
};

// The default extension of project files.
inline constexpr const char* ProjectFileExtension = "QORBEProj";
