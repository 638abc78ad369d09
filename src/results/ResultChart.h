#pragma once

// The eight result charts of the estimation window, which the report draws too.

enum class ResultChart {
    DutyChart3,    // duty cycle of the results page
    chtDutyCycle,  // duty cycle of the system input page
    Co2Chart,      // CO2 per year, present method and drive
    SaveChart,     // energy saved per year
    PowerChart2,   // energy used per year, present method and drive
    PowerChart1,   // power required, present method and drive
    PaybackChart1, // simple payback of the system
    PaybackChart2, // simple payback of the project
};
