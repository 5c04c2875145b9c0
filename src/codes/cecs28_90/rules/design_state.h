#pragma once
// The record of one column calculation. Plain data: zero-filled on creation, written
// only by the calculation; the results dialog, the command line's reports and its
// trial table read it.

#include <cstdint>

namespace valdrin {

struct DesignState {
    double d = 0.0;      // outer diameter of the tube, mm
    double Le = 0.0;     // effective length: m as read, mm once the search has converted it
    double N = 0.0;      // axial design force, kN
    double M = 0.0;      // design bending moment, kN*m
    double fc = 0.0;     // concrete design compressive strength, N/mm2
    double fa = 0.0;     // tube steel design strength, N/mm2
    std::int32_t t = 0;  // wall thickness of the current (last) trial, mm
    std::int32_t grade = 0;      // 5 * concrete box index + 30
    std::int32_t steelKind = 0;  // steel box index + 1
    bool valid = false;  // every field read in this calculation held a real number
    double Nu = 0.0;     // design capacity of the trial, kN
    double N0 = 0.0;     // short-column axial capacity of the trial, kN
    double theta = 0.0;  // confinement index
    double Ac = 0.0;     // concrete core area, mm2
    double Aa = 0.0;     // steel wall area, mm2
    double phil = 0.0;   // slenderness reduction factor
    double phie = 0.0;   // eccentricity reduction factor
    double e0 = 0.0;     // eccentricity, mm
    double rc = 0.0;     // inner radius, mm

    friend bool operator==(const DesignState&, const DesignState&) = default;
};

}  // namespace valdrin
