// Correctly rounded sine and cosine.
//
// The angle is reduced to x = k pi/2 + phi with |phi| <= pi/4 (Payne and Hanek's reduction with
// the bits of 2/pi), sin phi and cos phi are summed from their Taylor series in unsigned fixed
// point with 320 bits after the point, and the result is rounded to 53 bits once. Every step
// truncates, so the fixed-point value lies within 2^-300 of the exact one, and the rounding is
// proven whenever no midpoint between two doubles lies that near: far more precision than the
// hardest arguments known for these functions need.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "figure/Trigonometry.h"

namespace {

using Word = std::uint64_t;
using Wide = unsigned __int128;

// An unsigned fixed-point number below 2: w[5] is the integer part (0 or 1), w[4] to w[0] the
// 320 bits after the point, most significant first.
constexpr int kWords = 6;
constexpr int kFractionBits = 320;
struct Fixed {
    std::array<Word, kWords> w{};
};

// 2/pi: the first 1536 bits after the point, most significant first. A double below 2^1024
// needs about 1354 of them.
constexpr Word kTwoOverPi[] = {
    0xa2f9836e4e441529, 0xfc2757d1f534ddc0, 0xdb6295993c439041, 0xfe5163abdebbc561,
    0xb7246e3a424dd2e0, 0x06492eea09d1921c, 0xfe1deb1cb129a73e, 0xe88235f52ebb4484,
    0xe99c7026b45f7e41, 0x3991d639835339f4, 0x9c845f8bbdf9283b, 0x1ff897ffde05980f,
    0xef2f118b5a0a6d1f, 0x6d367ecf27cb09b7, 0x4f463f669e5fea2d, 0x7527bac7ebe5f17b,
    0x3d0739f78a5292ea, 0x6bfb5fb11f8d5d08, 0x56033046fc7b6bab, 0xf0cfbc209af4361d,
    0xa9e391615ee61b08, 0x6599855f14a06840, 0x8dffd8804d732731, 0x06061556ca73a8c9,
};

// pi/2 = 1.921fb54442d18469898cc517... (hexadecimal), truncated to 320 bits.
constexpr Fixed kHalfPi{{0x52049c1114cf98e8, 0x04177d4c76273644, 0xa29410f31c6809bb,
                         0x898cc51701b839a2, 0x921fb54442d18469, 1}};
constexpr Fixed kOne{{0, 0, 0, 0, 0, 1}};
constexpr Fixed kHalf{{0, 0, 0, 0, Word{1} << 63, 0}};
// The bound on the fixed-point value's error, 2^-300, in units of 2^-320.
constexpr Fixed kErrorBound{{Word{1} << 20, 0, 0, 0, 0, 0}};

Fixed Add(const Fixed& a, const Fixed& b) {
    Fixed sum;
    Word carry = 0;
    for (int i = 0; i < kWords; ++i) {
        const Wide t = Wide{a.w[i]} + b.w[i] + carry;
        sum.w[i] = static_cast<Word>(t);
        carry = static_cast<Word>(t >> 64);
    }
    return sum;
}

// a - b for a >= b.
Fixed Subtract(const Fixed& a, const Fixed& b) {
    Fixed difference;
    Word borrow = 0;
    for (int i = 0; i < kWords; ++i) {
        const Word t = a.w[i] - b.w[i] - borrow;
        borrow = (a.w[i] < b.w[i] || (a.w[i] == b.w[i] && borrow != 0)) ? 1 : 0;
        difference.w[i] = t;
    }
    return difference;
}

int Compare(const Fixed& a, const Fixed& b) {
    for (int i = kWords - 1; i >= 0; --i) {
        if (a.w[i] != b.w[i]) {
            return a.w[i] < b.w[i] ? -1 : 1;
        }
    }
    return 0;
}

bool IsZero(const Fixed& a) {
    return Compare(a, Fixed{}) == 0;
}

// a * b truncated to 320 bits after the point; both below 2 and the product too.
Fixed Multiply(const Fixed& a, const Fixed& b) {
    std::array<Word, std::size_t{2} * kWords> product{};
    for (int i = 0; i < kWords; ++i) {
        Word carry = 0;
        for (int j = 0; j < kWords; ++j) {
            const Wide t = Wide{a.w[i]} * b.w[j] + product[i + j] + carry;
            product[i + j] = static_cast<Word>(t);
            carry = static_cast<Word>(t >> 64);
        }
        product[i + kWords] = carry;
    }
    Fixed result;
    for (int i = 0; i < kWords; ++i) {
        result.w[i] = product[i + kWords - 1];
    }
    return result;
}

// a / d truncated, for a small divisor.
Fixed Divide(const Fixed& a, Word d) {
    Fixed quotient;
    Word remainder = 0;
    for (int i = kWords - 1; i >= 0; --i) {
        const Wide current = (Wide{remainder} << 64) | a.w[i];
        quotient.w[i] = static_cast<Word>(current / d);
        remainder = static_cast<Word>(current % d);
    }
    return quotient;
}

// The bits of an integer of little-endian words from bit `position` up, `count` <= 64 of them.
template <std::size_t N>
Word BitsAt(const std::array<Word, N>& words, int position, int count) {
    const int index = position / 64;
    const int shift = position % 64;
    Word bits = words[index] >> shift;
    if (shift != 0 && index + 1 < static_cast<int>(N)) {
        bits |= words[index + 1] << (64 - shift);
    }
    return count == 64 ? bits : bits & ((Word{1} << count) - 1);
}

// 64 bits of 2/pi from bit `first` after the point (the first bit is 1); 0 past the table.
Word TwoOverPiWordAt(int first) {
    const int index = (first - 1) / 64;
    const int shift = (first - 1) % 64;
    const auto word = [](int i) {
        return i < static_cast<int>(std::size(kTwoOverPi)) ? kTwoOverPi[i] : 0;
    };
    Word bits = word(index) << shift;
    if (shift != 0) {
        bits |= word(index + 1) >> (64 - shift);
    }
    return bits;
}

// A double in [2^-78, 2) exactly, as a mantissa of 53 bits placed by its exponent.
Fixed FromDouble(double x) {
    int exponent = 0;
    const double fraction = std::frexp(x, &exponent);
    const Word mantissa = static_cast<Word>(std::ldexp(fraction, 53));
    const int shift = exponent - 53 + kFractionBits;
    Fixed value;
    value.w[shift / 64] |= mantissa << (shift % 64);
    if (shift % 64 != 0 && shift / 64 + 1 < kWords) {
        value.w[shift / 64 + 1] |= mantissa >> (64 - shift % 64);
    }
    return value;
}

// An angle reduced to x = quadrant pi/2 + phi with |phi| <= pi/4: theta = |phi|, and whether phi
// is negative.
struct Reduced {
    int quadrant;  // 0 to 3
    Fixed theta;
    bool negative;
};

// Reduces a finite x > 0 (small x need no reduction): x 2/pi modulo 4 from the bits of 2/pi
// that matter for x's exponent, with 320 bits after the point.
Reduced Reduce(double x) {
    int exponent = 0;
    const double fraction = std::frexp(x, &exponent);
    const Word mantissa = static_cast<Word>(std::ldexp(fraction, 53));
    const int scale = exponent - 53;  // x = mantissa 2^scale
    // Bits of 2/pi before `first` add multiples of 4 to x 2/pi: they are left out.
    const int first = scale >= 2 ? scale - 1 : 1;
    // window = the 384 bits of 2/pi from `first` on, as an integer; x 2/pi = mantissa window
    // 2^(shift - 384) modulo 4.
    constexpr int kWindowWords = 6;
    std::array<Word, kWindowWords> window{};
    for (int k = 0; k < kWindowWords; ++k) {
        window[kWindowWords - 1 - k] = TwoOverPiWordAt(first + 64 * k);
    }
    const int shift = scale - first + 1;
    std::array<Word, kWindowWords + 1> product{};
    Word carry = 0;
    for (int k = 0; k < kWindowWords; ++k) {
        const Wide t = Wide{window[k]} * mantissa + carry;
        product[k] = static_cast<Word>(t);
        carry = static_cast<Word>(t >> 64);
    }
    product[kWindowWords] = carry;
    const int point = 64 * kWindowWords - shift;  // the bit of weight 1
    Reduced reduced{static_cast<int>(BitsAt(product, point, 2)), Fixed{}, false};
    Fixed part;  // x 2/pi - its integer part, in [0, 1)
    for (int k = 0; k < kFractionBits / 64; ++k) {
        part.w[k] = BitsAt(product, point - kFractionBits + 64 * k, 64);
    }
    if (Compare(part, kHalf) >= 0) {
        part = Subtract(kOne, part);
        reduced.quadrant = (reduced.quadrant + 1) % 4;
        reduced.negative = true;
    }
    reduced.theta = Multiply(part, kHalfPi);
    return reduced;
}

// Sums the alternating series first - first t / d(1) + first t^2 / (d(1) d(2)) - ... until its
// terms vanish.
template <typename Divisor>
Fixed AlternatingSeries(const Fixed& first, const Fixed& t, Divisor divisor) {
    Fixed plus = first;
    Fixed minus;
    Fixed term = first;
    for (Word n = 1; !IsZero(term); ++n) {
        term = Divide(Multiply(term, t), divisor(n));
        Fixed& sum = n % 2 == 1 ? minus : plus;
        sum = Add(sum, term);
    }
    return Subtract(plus, minus);
}

// sin theta = theta - theta^3/3! + ...; cos theta = 1 - theta^2/2! + ...; 0 <= theta <= pi/4.
Fixed SineSeries(const Fixed& theta) {
    return AlternatingSeries(theta, Multiply(theta, theta),
                             [](Word n) { return (2 * n) * (2 * n + 1); });
}
Fixed CosineSeries(const Fixed& theta) {
    return AlternatingSeries(kOne, Multiply(theta, theta),
                             [](Word n) { return (2 * n - 1) * (2 * n); });
}

int HighestBit(const Fixed& a) {
    for (int i = kWords - 1; i >= 0; --i) {
        if (a.w[i] != 0) {
            return 64 * i + 63 - __builtin_clzll(a.w[i]);
        }
    }
    return -1;
}

// The fixed-point value (within 2^-300 of a result above 2^-70) rounded to the nearest double.
ProvenRounding ToDouble(const Fixed& value, bool negative) {
    const int top = HighestBit(value);
    if (top < 64) {
        return {0.0, false};
    }
    const int low = top - 52;  // the mantissa's lowest bit
    std::array<Word, kWords> bits = value.w;
    Word mantissa = BitsAt(bits, low, 53);
    // What lies below the mantissa, against the midpoint between two doubles.
    Fixed rest = value;
    for (int i = 0; i < kWords; ++i) {
        const int from = 64 * i;
        if (from >= low) {
            rest.w[i] = 0;
        } else if (from + 64 > low) {
            rest.w[i] &= (Word{1} << (low - from)) - 1;
        }
    }
    Fixed midpoint;
    midpoint.w[(low - 1) / 64] = Word{1} << ((low - 1) % 64);
    const int side = Compare(rest, midpoint);
    const Fixed distance = side >= 0 ? Subtract(rest, midpoint) : Subtract(midpoint, rest);
    const bool proven = Compare(distance, kErrorBound) > 0;
    if (side > 0 || (side == 0 && (mantissa & 1) != 0)) {
        ++mantissa;
    }
    const double magnitude = std::ldexp(static_cast<double>(mantissa), low - kFractionBits);
    return {negative ? -magnitude : magnitude, proven};
}

// Below these, sin x rounds to x (|x|^3/6 is under half a unit in the last place of x) and
// cos x to 1 (x^2/2 is under half a unit below 1).
constexpr double kSineIsX = 0x1p-26;
constexpr double kCosineIsOne = 0x1p-27;
// Below this an angle needs no reduction: it is already within pi/4 of 0.
constexpr double kUnreduced = 0.78;

Reduced ReduceAbs(double x) {
    if (x < kUnreduced) {
        return {0, FromDouble(x), false};
    }
    return Reduce(x);
}

// sin(quadrant pi/2 + phi), cos being sin a quadrant on.
ProvenRounding SineOfReduced(const Reduced& r, bool negate) {
    const bool odd = r.quadrant % 2 == 1;
    const Fixed value = odd ? CosineSeries(r.theta) : SineSeries(r.theta);
    bool negative = r.quadrant >= 2;
    if (!odd && r.negative) {
        negative = !negative;
    }
    return ToDouble(value, negative != negate);
}

// The core takes a handful of angles again and again (the key and scenario steps, the kinds'
// constants), and one evaluation takes tens of microseconds in WebAssembly, so the last results
// are kept by argument, 64 of them.
template <ProvenRounding (*Evaluate)(double)>
double Remembered(double x) {
    struct Entry {
        std::uint64_t bits;
        double value;
        bool valid;
    };
    static thread_local std::array<Entry, 64> entries{};
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    Entry& entry = entries[((bits ^ (bits >> 29)) * 0x9e3779b97f4a7c15) >> 58];
    if (!entry.valid || entry.bits != bits) {
        entry = {bits, Evaluate(x).value, true};
    }
    return entry.value;
}

}  // namespace

ProvenRounding RoundedSineProven(double x) {
    if (!std::isfinite(x)) {
        return {x - x, true};
    }
    if (std::fabs(x) < kSineIsX) {
        return {x, true};
    }
    return SineOfReduced(ReduceAbs(std::fabs(x)), x < 0);
}

ProvenRounding RoundedCosineProven(double x) {
    if (!std::isfinite(x)) {
        return {x - x, true};
    }
    if (std::fabs(x) < kCosineIsOne) {
        return {1.0, true};
    }
    Reduced r = ReduceAbs(std::fabs(x));
    r.quadrant = (r.quadrant + 1) % 4;
    return SineOfReduced(r, false);
}

double RoundedSine(double x) {
    return Remembered<RoundedSineProven>(x);
}

double RoundedCosine(double x) {
    return Remembered<RoundedCosineProven>(x);
}
