#include "render/ProgressBar.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/Texts.h"
#include "render/OutputFile.h"

namespace {

constexpr int kBarCells = 24;
// The bar appears once the work has run this long and looks like it will run a second in all.
constexpr double kFirstDrawSeconds = 0.5;
constexpr double kShownFromSeconds = 1.0;
constexpr double kRedrawSeconds = 0.1;

double SecondsBetween(std::chrono::steady_clock::time_point from,
                      std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

std::string MinutesAndSeconds(double seconds) {
    const auto whole = static_cast<long long>(std::ceil(std::max(seconds, 0.0)));
    char text[32];
    if (whole >= 3600) {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                      whole % 60);
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    }
    return text;
}

}  // namespace

std::string ProgressLine(std::int64_t done, std::int64_t total, const char* units,
                         double secondsLeft) {
    const std::int64_t filled = total > 0 ? done * kBarCells / total : kBarCells;
    std::string line = "quadrel-render: [";
    line.append(static_cast<std::size_t>(filled), '#');
    line.append(static_cast<std::size_t>(kBarCells - filled), '.');
    line += "] " + std::to_string(done) + Text(TextId::render_progress_of) + std::to_string(total) +
            " " + units + Text(TextId::render_progress_left) + MinutesAndSeconds(secondsLeft);
    return line;
}

ProgressBar::ProgressBar(std::int64_t total, const char* units, bool wanted)
    : m_total(total),
      m_units(units),
      m_enabled(wanted && isatty(STDERR_FILENO) == 1),
      m_start(Clock::now()),
      m_lastDrawn(m_start) {}

ProgressBar::~ProgressBar() {
    if (m_drawn) {
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
        SetTerminalLineOpen(false);
    }
}

void ProgressBar::Update(std::int64_t done) {
    if (!m_enabled || done <= 0) {
        return;
    }
    const Clock::time_point now = Clock::now();
    const double elapsed = SecondsBetween(m_start, now);
    if (m_drawn ? SecondsBetween(m_lastDrawn, now) < kRedrawSeconds : elapsed < kFirstDrawSeconds) {
        return;
    }
    const double expected = elapsed * static_cast<double>(m_total) / static_cast<double>(done);
    if (!m_drawn && expected < kShownFromSeconds) {
        return;
    }
    m_lastDrawn = now;
    Draw(done, expected - elapsed);
}

void ProgressBar::Draw(std::int64_t done, double secondsLeft) {
    const std::string line = ProgressLine(done, m_total, m_units, secondsLeft);
    std::fprintf(stderr, "\r%s\033[K", line.c_str());
    std::fflush(stderr);
    m_drawn = true;
    SetTerminalLineOpen(true);
}
