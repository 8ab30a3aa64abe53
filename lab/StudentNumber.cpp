#include <cstdint>

#include "lab/Lab.h"

namespace {

// Digits kept of a number; later ones count only for the place of the decimal separator.
constexpr int kMostSignificantDigits = 18;

// The spaces a student's text may hold, as UTF-8: space, tab, no-break space U+00A0, thin space
// U+2009, narrow no-break space U+202F.
constexpr std::string_view kSpaces[] = {" ", "\t", "\u00a0", "\u2009", "\u202f"};
constexpr std::string_view kMinusSigns[] = {"-", "\u2212"};

// The length of the spelling of `set` that `text` begins with, or 0.
std::size_t Starts(std::string_view text, std::span<const std::string_view> set) {
    for (const std::string_view spelling : set) {
        if (text.substr(0, spelling.size()) == spelling) {
            return spelling.size();
        }
    }
    return 0;
}

std::string_view SkipSpaces(std::string_view text) {
    while (const std::size_t n = Starts(text, kSpaces)) {
        text.remove_prefix(n);
    }
    return text;
}

}  // namespace

std::optional<double> ParseStudentNumber(std::string_view text) {
    text = SkipSpaces(text);
    bool negative = false;
    if (const std::size_t n = Starts(text, kMinusSigns)) {
        negative = true;
        text = SkipSpaces(text.substr(n));
    }
    std::uint64_t mantissa = 0;
    int significant = 0;
    int exponent = 0;  // the value is mantissa * 10^exponent
    int digits = 0;
    bool separator = false;
    while (!text.empty()) {
        const char c = text[0];
        if (c >= '0' && c <= '9') {
            ++digits;
            if (significant < kMostSignificantDigits) {
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
                significant += mantissa == 0 ? 0 : 1;
                exponent -= separator ? 1 : 0;
            } else {
                exponent += separator ? 0 : 1;
            }
            text.remove_prefix(1);
        } else if ((c == ',' || c == '.') && !separator) {
            separator = true;
            text.remove_prefix(1);
        } else if (const std::size_t n = Starts(text, kSpaces)) {
            text.remove_prefix(n);
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    // One rounding where the power of ten is exact (up to 10^22), so that every build gives the
    // same double; beyond it the power is formed by products, the same in every build too.
    double scale = 1;
    for (int i = 0; i < (exponent < 0 ? -exponent : exponent); ++i) {
        scale *= 10;
    }
    const double magnitude = static_cast<double>(mantissa);
    const double value = exponent < 0 ? magnitude / scale : magnitude * scale;
    return negative ? -value : value;
}
