#pragma once

// The system curve with static head. A pump that lifts water to a height or
// holds a pressure (a fan that holds a duct's static pressure) needs that
// head at every flow; only the rest, the friction, falls with the square of
// the flow. The drive's shaft power at flow fraction q, as a fraction of the
// motor's full power, is then q × (s + (1 − s) × q²), s the static share of
// the design head. Without static head (s = 0) that is the cube law, q³,
// computed exactly as it always was.

// The static head share of a system in percent of the design head: what the
// editor and the project file allow, and from where a drive saves so little
// that the program cautions the user.
inline constexpr float StaticHeadMinimumPercent = 0;
inline constexpr float StaticHeadMaximumPercent = 95;
inline constexpr float StaticHeadCautionAbovePercent = 70;

// The drive's shaft power at `flow` (a fraction of the design flow) as a
// fraction of full power, with `staticShare` (a fraction of the design head)
// of static head.
constexpr double DriveShaftPowerFraction(double flow, double staticShare) {
    if (staticShare == 0)
        return flow * flow * flow;
    return flow * (staticShare + (1 - staticShare) * (flow * flow));
}

// The static share s of a static head given in percent.
constexpr double StaticShareOfPercent(double percent) {
    return percent / 100;
}
