/*
 * Keeps every fixed string of the frame as inline constexpr data, so each file that includes it
 * shares one definition and the window can be built by walking the tables. Buttons are triples of
 * object name, caption and hint, and a caption marks its Alt mnemonic with an ampersand, in Qt's
 * way. Step 1's edits form one ordered array. Each row carries a pointer to the CustomerInfo
 * member its edit fills, so one table drives both the layout and the reading or writing of the
 * fields.
 */
#pragma once

// The fixed texts of the estimation window's frame: the introduction screen,
// the buttons with their hints, the Step 1 fields and the graph panels. The
// window is built from these tables.

#include "project/CustomerInfo.h"
#include "ui/ProjectTextValidator.h"

#include <QString>

// A button as the window builds it: the object name it is given, the caption with its mnemonic,
// and the hint text.
struct EstimationButtonText {
    const char* objectName;
    const char* caption;
    const char* hint;
};

namespace EstimationButtons {
inline constexpr EstimationButtonText GoBack{"GoBack", "&Go Back", "Go back to previous step!"};
inline constexpr EstimationButtonText Continue{"Continue", "&Continue", "Continue to next step!"};
// Close shares Continue's object name and differs from it only in caption and hint.
inline constexpr EstimationButtonText Close{"Continue", "&Close", "Close active project"};
inline constexpr EstimationButtonText Help{"HelpButton", "&Help", "Get Help!"};
inline constexpr EstimationButtonText Calculator{"CalculatorButton", "&Calculator",
                                                 "Use calculator"};
inline constexpr EstimationButtonText StartProject{"BitBtn22", "&Start Project",
                                                   "Proceed to Step 1."};
// Same caption and hint as Help, but with its own object name for the introduction screen's
// button.
inline constexpr EstimationButtonText IntroductionHelp{"BitBtn4", "&Help", "Get Help!"};
inline constexpr EstimationButtonText MainMenu{"BitBtn23", "&Main Menu",
                                               "Go back to the main menu"};
// Without an ampersand, Clear and Edit contact information get no mnemonic.
inline constexpr EstimationButtonText ClearInfo{"ClearInfo", "Clear",
                                                "Clear project and customer information"};
inline constexpr EstimationButtonText EditContact{"BitBtn10", "Edit contact information",
                                                  "Edit \"Prepared by\" information"};
inline constexpr EstimationButtonText GraphBack{"BitBtn5", "&Go Back",
                                                "Go back to previous screen"};
inline constexpr EstimationButtonText PrintGraph{"PrintGraph", "&Print Page", "Print graph"};
inline constexpr EstimationButtonText ProjectPaybackGraph{"btnStp4_Over_PaybGrphTotlProj",
                                                          "&Payback Graph Total Project",
                                                          "Show the payback of the project"};
} // namespace EstimationButtons

namespace EstimationIntroduction {
inline constexpr const char* Title = "Welcome to the Solvane for VFDs";
inline constexpr const char* Text = "Follow each step to complete your energy savings estimation.";
inline constexpr const char* ShowOption = "Show introduction screen";
inline constexpr const char* ShowOptionHint =
    "Uncheck to show introduction screen with every new project";
} // namespace EstimationIntroduction

// One edit of Step 1: the edit, its caption (none for an edit that follows
// another on its line), its length, its file field, its filter and the
// separator written before it on its line.
struct CustomerFieldText {
    const char* objectName;
    const char* caption;
    // The edit's length in characters, for example 2 for the state and 5 for the zip.
    int maxLength;
    // A pointer to the CustomerInfo member the edit stands for, so code can reach it as
    // info.*field without naming each field.
    QString CustomerInfo::*field;
    ProjectTextValidator::Filter filter;
    // Defaults to null: a row without a separator has nothing written before its edit.
    const char* separator = nullptr;
};

// Rows are in screen order, and a row with a null caption continues the line of the row before.
// "City, State:" puts the City edit, then ",", then the State edit on one line, and "Telephone:"
// gives "(", the area code, ")", then the number.
inline constexpr CustomerFieldText CustomerFieldTexts[] = {
    {"ProjectName", "Project:", 45, &CustomerInfo::Project,
     ProjectTextValidator::Filter::ProjectName},
    {"ContactFor", "Contact:", 45, &CustomerInfo::Contact,
     ProjectTextValidator::Filter::ProjectName},
    {"TitleFor", "Title:", 25, &CustomerInfo::Title, ProjectTextValidator::Filter::ProjectName},
    {"CompanyFor", "Company:", 45, &CustomerInfo::Company,
     ProjectTextValidator::Filter::ProjectName},
    {"AddressFor", "Address:", 45, &CustomerInfo::Address,
     ProjectTextValidator::Filter::ProjectName},
    {"CityFor", "City, State:", 45, &CustomerInfo::City, ProjectTextValidator::Filter::ProjectName},
    {"StateFor", nullptr, 2, &CustomerInfo::State, ProjectTextValidator::Filter::ProjectName, ","},
    {"ZipFor", "Zip:", 5, &CustomerInfo::Zip, ProjectTextValidator::Filter::Digits},
    {"CountryFor", "Country:", 45, &CustomerInfo::Country,
     ProjectTextValidator::Filter::ProjectName},
    {"AreaCodeFor", "Telephone:", 3, &CustomerInfo::Tel_Area,
     ProjectTextValidator::Filter::LineBreaks, "("},
    {"TelFor", nullptr, 25, &CustomerInfo::Tel_Num, ProjectTextValidator::Filter::LineBreaks, ")"},
    {"FaxFor", "Fax:", 25, &CustomerInfo::Fax_Num, ProjectTextValidator::Filter::LineBreaks},
    {"EmailFor", "E-mail:", 45, &CustomerInfo::E_Mail, ProjectTextValidator::Filter::ProjectName},
};

inline constexpr const char* CustomerInformationHint =
    "Please enter customer information on the left hand side of this screen. This information "
    "will be displayed together with the estimation results on the final report.";

// The graph panels.
inline constexpr const char* ShowValuesCaption = "Show values:";
inline constexpr const char* ShowValuesHint = "Select to show values in the graph";
inline constexpr const char* YearsHint = "Select maximum range";
// %1 is a QString::arg placeholder.
inline constexpr const char* CalculationPanelTitle = "Payback Estimation for Selected %1";
inline constexpr const char* VfdSystemCaption = "VFD System";
inline constexpr const char* PresentSystemCaption = "Present System";
inline constexpr const char* ProjectIdentificationCaption = "Project Identification:";
