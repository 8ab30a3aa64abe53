// Replays a script of viewer inputs through the web binding and writes, after every paint, the
// exact bits of the figure's arrays, the drawn segments and the status texts. Built natively and
// by emscripten (run under node), the two outputs must be the same bytes.
//
//   numbers_driver SCRIPT OUTPUT
//
// Script lines (# starts a comment): start | key VK | command ID | click | ticks N (N scenario
// ticks, each painted) | steps N (N scenario ticks, none painted) | load VERTICES MATRIX | paint |
// frame (a paint when one is pending, as the page paints at its next animation frame, with a
// digest of the picture's pixels and the area shown).
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "capi/Quadrel.h"
#include "figure/Figure.h"
#include "web/PageTables.h"
#include "web/QuadrelWeb.h"

namespace {

// The bits of a double (libc++ 14 has no std::bit_cast).
std::uint64_t Bits(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

void WriteDoubles(std::FILE* out, const char* label, const Point4D* points, int count) {
    std::fprintf(out, "%s", label);
    for (int k = 0; k < count; ++k) {
        for (double value : {points[k].x, points[k].y, points[k].z, points[k].q, points[k].w}) {
            std::fprintf(out, " %016" PRIx64, Bits(value));
        }
    }
    std::fprintf(out, "\n");
}

// The page's canvas.
constexpr int kCanvasWidth = kPagePictureWidth;
constexpr int kCanvasHeight = kPagePictureHeight;

// The repaint rectangle of the step just taken.
void WriteRepaintRect(std::FILE* out) {
    int r[4];
    quadrel_repaint_rect(QdViewer(), kCanvasWidth, kCanvasHeight, r);
    std::fprintf(out, "repaint %d %d %d %d\n", r[0], r[1], r[2], r[3]);
}

// FNV-1a of the picture's pixels.
std::uint64_t PixelDigest() {
    const unsigned char* pixels = qd_pixels();
    std::uint64_t hash = 14695981039346656037u;
    for (long i = 0; i < 4L * kCanvasWidth * kCanvasHeight; ++i) {
        hash = (hash ^ pixels[i]) * 1099511628211u;
    }
    return hash;
}

void Paint(std::FILE* out, int& paints) {
    const int segments = qd_paint();
    std::fprintf(out, "paint %d: %d segments, kinds %d %d, tick %d\n", ++paints, segments,
                 qd_proj3d(), qd_proj2d(), qd_ticks());
    const int* s = qd_segments();
    for (int i = 0; i < 4 * segments; ++i) {
        std::fprintf(out, "%s%d", i == 0 ? "" : " ", s[i]);
    }
    std::fprintf(out, "\n");
    for (int pane = 0; pane < 4; ++pane) {
        std::fprintf(out, "%s|", qd_status(pane));
    }
    std::fprintf(out, "\n");
    if (const CFigure* figure = QdCurrentFigure(); figure != nullptr && figure->m_vertices) {
        WriteDoubles(out, "center", &figure->m_center, 1);
        WriteDoubles(out, "model", figure->m_vertices, figure->m_vertexCount);
        WriteDoubles(out, "proj3d", figure->m_proj3D, figure->m_vertexCount);
        WriteDoubles(out, "proj2d", figure->m_proj2D, figure->m_vertexCount);
    }
}

// Runs one script line; false for a line it does not know.
bool RunLine(const char* line, std::FILE* out, int& paints) {
    char word[16] = {};
    char first[256] = {};
    char second[256] = {};
    int value = 0;
    if (std::sscanf(line, "%15s", word) != 1 || word[0] == '#') {
        return true;
    }
    const std::string command = word;
    if (command == "start") {
        std::fprintf(out, "start %d\n", qd_start());
    } else if (command == "key" && std::sscanf(line, "%*s %d", &value) == 1) {
        std::fprintf(out, "key %d: %d\n", value, qd_key(value));
        WriteRepaintRect(out);
    } else if (command == "command" && std::sscanf(line, "%*s %d", &value) == 1) {
        std::fprintf(out, "command %d: %d\n", value, qd_command(value));
    } else if (command == "click") {
        std::fprintf(out, "click: %d\n", qd_click());
    } else if (command == "ticks" && std::sscanf(line, "%*s %d", &value) == 1) {
        for (int i = 0; i < value; ++i) {
            std::fprintf(out, "tick: %d\n", qd_tick());
            WriteRepaintRect(out);
            Paint(out, paints);
        }
    } else if (command == "steps" && std::sscanf(line, "%*s %d", &value) == 1) {
        for (int i = 0; i < value; ++i) {
            std::fprintf(out, "tick: %d\n", qd_tick());
        }
    } else if (command == "frame") {
        if (qd_frame_pending() != 0) {
            Paint(out, paints);
            const int* shown = qd_frame_rect();
            std::fprintf(out, "pixels %016" PRIx64 ", shown %d %d %d %d\n", PixelDigest(), shown[0],
                         shown[1], shown[2], shown[3]);
        } else {
            std::fprintf(out, "no frame\n");
        }
    } else if (command == "load" && std::sscanf(line, "%*s %255s %255s", first, second) == 2) {
        std::fprintf(out, "load %s %s: %d\n", first, second, qd_load(first, second));
    } else if (command == "paint") {
        Paint(out, paints);
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: numbers_driver SCRIPT OUTPUT\n");
        return 2;
    }
    std::FILE* script = std::fopen(argv[1], "r");
    std::FILE* out = std::fopen(argv[2], "w");
    if (script == nullptr || out == nullptr) {
        std::fprintf(stderr, "numbers_driver: cannot open %s or %s\n", argv[1], argv[2]);
        return 2;
    }
    char line[600];
    int paints = 0;
    int number = 0;
    while (std::fgets(line, sizeof line, script) != nullptr) {
        ++number;
        if (!RunLine(line, out, paints)) {
            std::fprintf(stderr, "numbers_driver: %s:%d: unknown line: %s", argv[1], number, line);
            return 2;
        }
    }
    std::fclose(script);
    return std::fclose(out) == 0 ? 0 : 1;
}
