// The scenario left running on the shipped hypercube: timer ticks delivered to the real main
// window, each followed by the repaint that its repaint rule asks for. The process's memory must
// not grow once the run has settled, and the figure must only turn: every vertex finite and every
// edge as long as at the start. The environment's QUADREL_SOAK_TICKS sets the length of the run
// (10000 ticks unless set) and QUADREL_SOAK_SETTLED_TICK the tick from which memory is watched
// (1000): the long soak is the same program with larger numbers.
#include <QTest>
#include <QTimerEvent>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#endif

#include "EventCounter.h"
#include "ViewerFixture.h"

namespace {

// A whole number of the environment, or `otherwise` where it is unset or not one.
long EnvironmentNumber(const char* name, long otherwise) {
    const char* text = std::getenv(name);
    char* end = nullptr;
    const long value = text != nullptr ? std::strtol(text, &end, 10) : 0;
    return text != nullptr && *text != '\0' && *end == '\0' && value > 0 ? value : otherwise;
}

const long kTicks = EnvironmentNumber("QUADREL_SOAK_TICKS", 10000);
const long kSettledTick = EnvironmentNumber("QUADREL_SOAK_SETTLED_TICK", 1000);
constexpr long kAllowedGrowthKiB = 1024;
constexpr double kAllowedDrift = 1e-6;  // relative, per edge

// AddressSanitizer keeps freed blocks in quarantine and Valgrind runs the program on a heap of
// its own, so the resident size says nothing there; their leak checks at exit take the place of
// the memory test.
bool ResidentSizeMeaningful() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#elif defined(RUNNING_ON_VALGRIND)
    return RUNNING_ON_VALGRIND == 0;
#else
    return true;
#endif
}

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

struct Edge {
    int from;
    int to;
};

double Length(const CFigure& figure, const Edge& edge) {
    const Point4D& a = figure.m_vertices[edge.from];
    const Point4D& b = figure.m_vertices[edge.to];
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z) + (a.q - b.q) * (a.q - b.q));
}

std::vector<Edge> EdgesOf(const CFigure& figure) {
    std::vector<Edge> edges;
    for (int row = 0; row < figure.m_vertexCount; ++row) {
        for (int column = row + 1; column < figure.m_vertexCount; ++column) {
            if (figure.m_adjacency[row][column] == 1) {
                edges.push_back({row, column});
            }
        }
    }
    return edges;
}

bool AllFinite(const CFigure& figure) {
    for (int k = 0; k < figure.m_vertexCount; ++k) {
        const Point4D& v = figure.m_vertices[k];
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z) ||
            !std::isfinite(v.q) || !std::isfinite(v.w)) {
            return false;
        }
    }
    return true;
}

}  // namespace

class ScenarioSoak : public QObject {
    Q_OBJECT

private slots:
    void scenarioTurnsWithoutGrowthOrDrift() {
        FiguresFolder dir;
        auto window = OpenWindow();
        CFigure& figure = window->Model().Current();
        const std::vector<Edge> edges = EdgesOf(figure);
        QCOMPARE(edges.size(), std::size_t{32});
        std::vector<double> startLengths;
        for (const Edge& edge : edges) {
            startLengths.push_back(Length(figure, edge));
        }
        EventCounter counter(window->Canvas());

        window->Model().ToggleScenario();  // the ticks are sent by hand, the window's timer off
        long settledKiB = 0;
        long firstNonFiniteTick = 0;
        double worstDrift = 0;
        for (long tick = 1; tick <= kTicks; ++tick) {
            QTimerEvent timer(kScenarioTimerId);
            QCoreApplication::sendEvent(window.get(), &timer);
            QCoreApplication::processEvents();
            if (firstNonFiniteTick == 0 && !AllFinite(figure)) {
                firstNonFiniteTick = tick;
            }
            for (std::size_t e = 0; e < edges.size(); ++e) {
                const double drift = std::abs(Length(figure, edges[e]) / startLengths[e] - 1);
                worstDrift = std::max(worstDrift, std::isnan(drift) ? INFINITY : drift);
            }
            if (tick == kSettledTick) {
                settledKiB = ResidentKiB();
            }
        }
        const long endKiB = ResidentKiB();
        qInfo(
            "%ld ticks, %ld paints; VmRSS %ld KiB at tick %ld, %ld KiB at the end; worst edge "
            "drift %.3g",
            kTicks, counter.count, settledKiB, kSettledTick, endKiB, worstDrift);

        QCOMPARE(firstNonFiniteTick, 0L);
        QVERIFY2(worstDrift <= kAllowedDrift, qPrintable(QString::number(worstDrift)));
        QVERIFY2(counter.count >= kTicks, "every tick's repaint is painted");
        if (ResidentSizeMeaningful()) {
            QVERIFY2(endKiB - settledKiB < kAllowedGrowthKiB,
                     qPrintable(QString("grew by %1 KiB").arg(endKiB - settledKiB)));
        }
    }
};

QTEST_MAIN(ScenarioSoak)
#include "ScenarioSoak.moc"
