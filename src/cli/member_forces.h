#pragma once
// The forces of one load combination of a member from the stations the analysis table
// gives for it: the axial force with compression positive, and the two moments about
// the section's axes. A circular section bends about the resultant of the two.

#include <cstddef>
#include <optional>
#include <span>

namespace valdrin::cli {

// One station of a combination, as read from its row.
struct StationForces {
    long double n = 0;   // axial force, compression positive
    long double m2 = 0;  // moment about one axis (a single moment column: this one)
    long double m3 = 0;  // moment about the other axis
    std::optional<long double> station;  // the position along the member, when the table gives it
};

// What a combination is designed for.
struct CombinationForces {
    double n = 0;  // the largest compression over the stations; ≤ 0: no compression
    double m = 0;  // the largest resultant moment √(M2² + M3²) over the stations
    // With two or more stations: the moment at the other end, signed as the design codes
    // take it beside m (positive: single curvature). None with one station.
    std::optional<double> m1;
    std::size_t nStation = 0;  // the station that gives n (the first of equals)
};

// The forces of a combination from its stations (at least one). Every sum, product and
// root is taken in extended precision and checked (a non-finite result throws the
// arithmetic Failure); each result is rounded once to a double.
//
// The end stations are the ones at the smallest and the largest position (the first and
// the last row when the table gives no positions). m1 is taken against the end with the
// larger resultant: when the two end moments point the same way (a positive dot product)
// it is the whole other end moment, positive; otherwise it is the other end moment's
// component along the larger one, zero or negative. Both choices lean to the safe side
// of the moment-gradient factors. When the largest resultant lies between the ends, m1 is
// m: the moment is taken as uniform.
CombinationForces combinationForces(std::span<const StationForces> stations);

}  // namespace valdrin::cli
