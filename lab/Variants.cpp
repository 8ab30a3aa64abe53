#include <algorithm>
#include <charconv>

#include "lab/Lab.h"

namespace {

constexpr int kMostDigits = 6;  // of N: kVariantNumberLimit is 10^6

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A decimal number of 1 to `most` digits without a leading zero, all of `text`.
std::optional<int> StrictDecimal(std::string_view text, int most) {
    if (text.empty() || static_cast<int>(text.size()) > most ||
        (text[0] == '0' && text.size() > 1)) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<VariantCode> ParseVariantCode(std::string_view text) {
    const std::size_t hyphen = text.find('-');
    if (hyphen == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> exercise = StrictDecimal(text.substr(0, hyphen), 2);
    const std::optional<int> number = StrictDecimal(text.substr(hyphen + 1), kMostDigits);
    if (!exercise || !number || FindExercise(*exercise) == nullptr) {
        return std::nullopt;
    }
    return VariantCode{*exercise, *number};
}

std::string FormatVariantCode(const VariantCode& code) {
    return std::to_string(code.exercise) + "-" + std::to_string(code.number);
}

std::uint64_t LabRandom::Next() {
    // splitmix64 (Steele, Lea and Flood), as in Java's SplittableRandom.
    m_state += 0x9e3779b97f4a7c15u;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
}

int LabRandom::Below(int count) {
    // The high 32 bits scaled to the count: no division, the same in every build.
    return static_cast<int>(((Next() >> 32) * static_cast<std::uint64_t>(count)) >> 32);
}

double LabRandom::Uniform(double low, double high) {
    constexpr double kUnit = 1.0 / 9007199254740992.0;  // 2^-53
    return low + (high - low) * (static_cast<double>(Next() >> 11) * kUnit);
}

LabRandom VariantRandom(const VariantCode& code) {
    return LabRandom((static_cast<std::uint64_t>(code.exercise) << 32) ^
                     static_cast<std::uint64_t>(code.number));
}

namespace {

// The generator of the variants of exercise `exercise` under `seed`.
LabRandom SeededRandom(int exercise, std::uint64_t seed) {
    return LabRandom(seed * 0x100000001b3u + static_cast<std::uint64_t>(exercise));
}

}  // namespace

VariantCode SeededVariant(int exercise, std::uint64_t seed, int index) {
    LabRandom random = SeededRandom(exercise, seed);
    int number = 0;
    for (int i = 0; i <= index; ++i) {
        number = random.Below(kVariantNumberLimit);
    }
    return {exercise, number};
}

std::vector<VariantCode> SeededVariants(int exercise, std::uint64_t seed, int count) {
    LabRandom random = SeededRandom(exercise, seed);
    std::vector<VariantCode> codes;
    while (static_cast<int>(codes.size()) < count) {
        const VariantCode code{exercise, random.Below(kVariantNumberLimit)};
        if (std::find(codes.begin(), codes.end(), code) == codes.end()) {
            codes.push_back(code);
        }
    }
    return codes;
}
