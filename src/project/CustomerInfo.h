#pragma once

// The project information: contact and address of the customer, the project
// name and type, and the utility values entered once per project. The file
// key of each field is given beside it.

#include <QString>
#include <cstdint>

struct CustomerInfo {
    QString Address;                                    // ADDRESS
    float Alternate_Rate = 0;                           // ART
    QString City;                                       // CITY
    QString Company;                                    // COMPANY
    QString Contact;                                    // CONTACT
    QString Country;                                    // COUNTRY
    float Demand_Charge = 0;                            // DCH
    float Demand_Rebate = 0;                            // DMR
    QString E_Mail;                                     // EMAIL
    QString Fax_Num;                                    // FAXNUM
    std::int32_t Kw_Kva = 0;                            // CHU
    QString Project;                                    // PROJECT
    std::int32_t Project_Type = -1;                     // PROJECT-TYPE; -1 when a file gave none
    QString State;                                      // STATE
    QString Tel_Area;                                   // TEL-AREA
    QString Tel_Num;                                    // TELNUM
    QString Title;                                      // TITLE
    std::uint16_t Utility_IncentiveRebateInterval = 1;  // URI: 1 one-time, 0 yearly
    float Utility_MotorPowerRebate = 0;                 // UMR
    std::uint16_t Utility_MotorPowerRebateInterval = 1; // UMI: 1 one-time, 0 yearly
    std::int32_t Utility_MotorPowerRebatePer = 0;       // URP
    QString Utility_Name;                               // UNM
    float Utility_Rate = 0;                             // URT
    float Utility_Rebate = 0;                           // URB
    QString Zip;                                        // ZIP

    // Texts empty, numbers 0, no project type, both rebate intervals one-time.
    void clear() { *this = CustomerInfo{}; }
    bool operator==(const CustomerInfo&) const = default;
};

// The texts of the project and customer information that the estimation
// window's first step edits, each with the name of its edit in the Edit menu.
struct CustomerTextField {
    QString CustomerInfo::*field;
    const char* name;
};
inline constexpr CustomerTextField CustomerTextFields[] = {
    {&CustomerInfo::Project, "Project Name"}, {&CustomerInfo::Contact, "Contact"},
    {&CustomerInfo::Title, "Title"},          {&CustomerInfo::Company, "Company"},
    {&CustomerInfo::Address, "Address"},      {&CustomerInfo::City, "City"},
    {&CustomerInfo::State, "State"},          {&CustomerInfo::Zip, "Zip"},
    {&CustomerInfo::Country, "Country"},      {&CustomerInfo::Tel_Area, "Area Code"},
    {&CustomerInfo::Tel_Num, "Telephone"},    {&CustomerInfo::Fax_Num, "Fax"},
    {&CustomerInfo::E_Mail, "E-mail"},
};
