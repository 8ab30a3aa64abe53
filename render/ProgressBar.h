#pragma once

// A one-line progress bar on standard error for a render that takes more than about a second:
// the units done, of how many, and the time left. Drawn only when standard error is a terminal.
#include <chrono>
#include <cstdint>
#include <string>

class ProgressBar {
public:
    // `total` units named `units` (in Russian a genitive plural: "кадров", "шагов"); `wanted`
    // false (--quiet) draws nothing.
    ProgressBar(std::int64_t total, const char* units, bool wanted);
    ~ProgressBar();  // clears the line
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    // `done` units of the total are done.
    void Update(std::int64_t done);

private:
    using Clock = std::chrono::steady_clock;
    void Draw(std::int64_t done, double secondsLeft);

    std::int64_t m_total;
    const char* m_units;
    bool m_enabled;
    bool m_drawn = false;
    Clock::time_point m_start;
    Clock::time_point m_lastDrawn;
};

// The bar's line for `done` of `total` units and the seconds left, without the carriage return:
// "quadrel-render: [#####...............] 120 из 500 кадров, осталось 0:42".
std::string ProgressLine(std::int64_t done, std::int64_t total, const char* units,
                         double secondsLeft);
