#pragma once

// The sine and cosine that the core's rotations and projections use.
//
// Natively they are the C library's: glibc rounds them correctly for every angle the core takes.
// The web edition's C library (musl, as emscripten ships it) is a unit in the last place off for
// some of them, which would change the last bits of the projected points; there they are the
// correctly rounded functions below, so that both builds compute the same numbers.
#include <cmath>

// sin x and cos x rounded to the nearest double (ties to even) for every double x; NaN for an
// infinite or NaN x. Computed in 320-bit fixed point after an argument reduction with 1536 bits
// of 2 / pi, then rounded once.
double RoundedSine(double x);
double RoundedCosine(double x);

// The same with the rounding's proof: `proven` is false when the fixed-point value lay too near
// the midpoint between two doubles for its error bound (2^-300) to decide the rounding.
struct ProvenRounding {
    double value;
    bool proven;
};
ProvenRounding RoundedSineProven(double x);
ProvenRounding RoundedCosineProven(double x);

inline double Sine(double x) {
#ifdef __EMSCRIPTEN__
    return RoundedSine(x);
#else
    return std::sin(x);
#endif
}

inline double Cosine(double x) {
#ifdef __EMSCRIPTEN__
    return RoundedCosine(x);
#else
    return std::cos(x);
#endif
}
