#pragma once

// The nine result charts of the estimation window, which the report draws too.

enum class ResultChart {
    DutyCycleResult, // duty cycle of the results page
    DutyCycleInput,  // duty cycle of the system input page
    Co2Emissions,    // CO2 per year, present method and drive
    EnergySavings,   // energy saved per year
    EnergyUsage,     // energy used per year, present method and drive
    PowerRequired,   // power required, present method and drive
    SystemPayback,   // simple payback of the system
    ProjectPayback,  // simple payback of the project
    SystemCurve,     // shaft power against flow: the drive with and without static head,
                     // the present method
};
