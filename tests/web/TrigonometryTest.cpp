// The web edition's sine and cosine against an oracle in binary128 (libquadmath) and against
// glibc's, whose results the desktop build uses.
#include <gtest/gtest.h>
#include <quadmath.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "figure/Trigonometry.h"
#include "model/Controls.h"
#include "projection/ProjectionKinds.h"

namespace {

// sin x or cos x in binary128, rounded to double; `decided` when the quad result's error (a few
// units in its last place, here taken as 2^-108 relative) cannot reach a midpoint between two
// doubles.
struct Oracle {
    double value;
    bool decided;
};

Oracle QuadOracle(__float128 (*f)(__float128), double x) {
    const __float128 q = f(x);
    const double nearest = static_cast<double>(q);
    const __float128 margin = fabsq(q) * static_cast<__float128>(0x1p-108);
    return {nearest, static_cast<double>(q - margin) == nearest &&
                         static_cast<double>(q + margin) == nearest};
}

std::uint64_t Bits(double d) {
    return std::bit_cast<std::uint64_t>(d);
}

struct Function {
    const char* name;
    ProvenRounding (*rounded)(double);
    __float128 (*quad)(__float128);
    double (*glibc)(double);
};

const Function kFunctions[] = {
    {"sin", RoundedSineProven, sinq, [](double x) { return std::sin(x); }},
    {"cos", RoundedCosineProven, cosq, [](double x) { return std::cos(x); }},
};

// Checks one argument: the rounding is proven and equals the oracle wherever the oracle is
// decided. Counts the arguments at which glibc is not correctly rounded.
void CheckArgument(const Function& f, double x, int& glibcMisrounded) {
    const ProvenRounding mine = f.rounded(x);
    EXPECT_TRUE(mine.proven) << f.name << "(" << std::hexfloat << x << ")";
    const Oracle oracle = QuadOracle(f.quad, x);
    if (!oracle.decided) {
        return;
    }
    EXPECT_EQ(Bits(mine.value), Bits(oracle.value))
        << f.name << "(" << std::hexfloat << x << ") = " << mine.value << ", correctly rounded "
        << oracle.value;
    if (Bits(f.glibc(x)) != Bits(oracle.value)) {
        ++glibcMisrounded;
    }
}

// Every angle the core passes to sine or cosine: the key and scenario steps, both signs, and
// the constants of every projection kind.
std::vector<double> CoreAngles() {
    std::vector<double> angles = {kKeyRotationStep, -kKeyRotationStep, kScenarioRotationStep};
    for (const auto& kinds : {Proj3DKinds(), Proj2DKinds()}) {
        for (const ProjectionKind& kind : kinds) {
            angles.insert(angles.end(), std::begin(kind.args), std::end(kind.args));
        }
    }
    return angles;
}

TEST(RoundedTrigonometry, EqualsGlibcBitForBitAtEveryAngleOfTheCore) {
    for (const Function& f : kFunctions) {
        for (double x : CoreAngles()) {
            const ProvenRounding mine = f.rounded(x);
            EXPECT_TRUE(mine.proven);
            EXPECT_EQ(Bits(mine.value), Bits(f.glibc(x)))
                << f.name << "(" << std::hexfloat << x << ")";
            const Oracle oracle = QuadOracle(f.quad, x);
            EXPECT_TRUE(oracle.decided);
            EXPECT_EQ(Bits(mine.value), Bits(oracle.value));
        }
    }
}

// Random angles in the core's range, |x| <= 1, and a wider one needing the reduction.
TEST(RoundedTrigonometry, CorrectlyRoundedForRandomAnglesInRange) {
    std::mt19937_64 random(20261222);
    for (double range : {1.0, 100.0}) {
        std::uniform_real_distribution<double> angle(-range, range);
        for (const Function& f : kFunctions) {
            int glibcMisrounded = 0;
            for (int i = 0; i < 40000; ++i) {
                CheckArgument(f, angle(random), glibcMisrounded);
            }
            RecordProperty(std::string("glibc_misrounded_") + f.name + "_" +
                               std::to_string(static_cast<int>(range)),
                           glibcMisrounded);
        }
    }
}

// Random bit patterns over every exponent, tiny to huge: the reduction's deep bits of 2/pi.
TEST(RoundedTrigonometry, CorrectlyRoundedOverEveryExponent) {
    std::mt19937_64 random(4);
    for (const Function& f : kFunctions) {
        int glibcMisrounded = 0;
        for (int i = 0; i < 20000; ++i) {
            const std::uint64_t exponent = random() % 0x7ff;  // not that of infinity or NaN
            const double x =
                std::bit_cast<double>((random() & ~(std::uint64_t{0x7ff} << 52)) | exponent << 52);
            CheckArgument(f, x, glibcMisrounded);
        }
    }
}

// The remembered results: the same bits whether computed afresh, found again or displaced.
TEST(RoundedTrigonometry, RememberedResultsAreTheComputedOnes) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> angle(-1, 1);
    std::vector<double> angles(500);
    for (double& x : angles) {
        x = angle(random);
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (double x : angles) {
            EXPECT_EQ(Bits(RoundedSine(x)), Bits(RoundedSineProven(x).value));
            EXPECT_EQ(Bits(RoundedCosine(x)), Bits(RoundedCosineProven(x).value));
            EXPECT_EQ(Bits(RoundedSine(x)), Bits(RoundedSineProven(x).value));
        }
    }
}

TEST(RoundedTrigonometry, EdgeArguments) {
    const double kMax = std::numeric_limits<double>::max();
    const double kTiny = std::numeric_limits<double>::denorm_min();
    // Near multiples of pi/2 (the last is the double nearest a multiple of pi/2 of all doubles
    // below 2^1024), near the thresholds of the small-argument rules, and the extremes.
    const double arguments[] = {
        0x1.921fb54442d18p+0,
        0x1.921fb54442d18p+1,
        0x1.921fb54442d18p+2,
        0x1.2d97c7f3321d2p+1,
        0x1.6a09e667f3bccp-1,
        0.78,
        0x1.8f5c28f5c28f6p-1,
        0x1p-26,
        0x1.fffffffffffffp-27,
        0x1p-27,
        0x1.fffffffffffffp-28,
        0x1p-1022,
        kTiny,
        1.0,
        2.0,
        1e22,
        0x1.6ac5b262ca1ffp+849,
        kMax,
        6381956970095103.0 * 0x1p797,
        355.0,
        103993.0,
    };
    for (const Function& f : kFunctions) {
        int glibcMisrounded = 0;
        for (double x : arguments) {
            CheckArgument(f, x, glibcMisrounded);
            CheckArgument(f, -x, glibcMisrounded);
        }
    }
    EXPECT_EQ(Bits(RoundedSine(0.0)), Bits(0.0));
    EXPECT_EQ(Bits(RoundedSine(-0.0)), Bits(-0.0));
    EXPECT_EQ(RoundedCosine(-0.0), 1.0);
    for (double special :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_TRUE(std::isnan(RoundedSine(special)));
        EXPECT_TRUE(std::isnan(RoundedCosine(special)));
    }
}

}  // namespace
