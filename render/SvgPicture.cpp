#include "render/SvgPicture.h"

#include <iomanip>
#include <sstream>

#include "projection/DrawingSurface.h"

namespace {

// A colour as SVG writes it: by its keyword where it has one of these, else as #rrggbb.
struct SvgKeyword {
    Rgb colour;
    const char* name;
};
constexpr SvgKeyword kSvgKeywords[] = {{{255, 255, 255}, "white"}, {{0, 0, 0}, "black"}};

void WriteHeader(std::ostringstream& svg, int width, int height) {
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << " " << height << "\">\n"
        << "<rect width=\"" << width << "\" height=\"" << height << "\" fill=\""
        << SvgColour(kPaper) << "\"/>\n";
}

std::string HalfPixel(int shift) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << shift + 0.5;
    return text.str();
}

// Lines with integer ends through pixel centres, as the viewer's aliased one-pixel pen draws them.
void WriteLines(std::ostringstream& svg, const std::vector<PixelLine>& lines, int shiftX,
                int shiftY) {
    svg << "<g stroke=\"" << SvgColour(kInk)
        << "\" stroke-width=\"1\" shape-rendering=\"crispEdges\" "
        << "transform=\"translate(" << HalfPixel(shiftX) << " " << HalfPixel(shiftY) << ")\">\n";
    for (const PixelLine& line : lines) {
        svg << "<line x1=\"" << line.x1 << "\" y1=\"" << line.y1 << "\" x2=\"" << line.x2
            << "\" y2=\"" << line.y2 << "\"/>\n";
    }
    svg << "</g>\n";
}

void WriteCell(std::ostringstream& svg, const ContactSheet& sheet, const SheetCell& cell) {
    svg << "<g class=\"cell\" data-proj3d=\"" << cell.proj3DKind << "\" data-proj2d=\""
        << cell.proj2DKind << "\">\n"
        << "<svg x=\"" << cell.left << "\" y=\"" << cell.top << "\" width=\"" << sheet.cellWidth
        << "\" height=\"" << sheet.cellHeight << "\" overflow=\"hidden\">\n";
    WriteLines(svg, cell.drawing.Lines(), cell.shiftX, cell.shiftY);
    svg << "</svg>\n";
    // The caption is clipped to the cell's width like the picture.
    svg << "<svg x=\"" << cell.left << "\" y=\"" << cell.top + sheet.cellHeight << "\" width=\""
        << sheet.cellWidth << "\" height=\"" << kCaptionHeight << "\" overflow=\"hidden\">\n";
    for (std::size_t i = 0; i < cell.caption.size(); ++i) {
        svg << "<text x=\"4\" y=\"" << kCaptionLineStep * static_cast<int>(i + 1) << "\">"
            << XmlEscaped(cell.caption[i]) << "</text>\n";
    }
    svg << "</svg>\n";
    svg << "</g>\n";
}

}  // namespace

std::string SvgPicture(int width, int height, const std::vector<PixelLine>& lines) {
    std::ostringstream svg;
    WriteHeader(svg, width, height);
    WriteLines(svg, lines, 0, 0);
    svg << "</svg>\n";
    return svg.str();
}

std::string SvgContactSheet(const ContactSheet& sheet) {
    std::ostringstream svg;
    WriteHeader(svg, sheet.width, sheet.height);
    svg << "<g font-family=\"DejaVu Sans, sans-serif\" font-size=\"" << kCaptionFontPixels
        << "px\" fill=\"" << SvgColour(kInk) << "\">\n";
    for (const SheetCell& cell : sheet.cells) {
        WriteCell(svg, sheet, cell);
    }
    svg << "</g>\n</svg>\n";
    return svg.str();
}

std::string SvgColour(const Rgb& colour) {
    for (const SvgKeyword& keyword : kSvgKeywords) {
        if (keyword.colour == colour) {
            return keyword.name;
        }
    }
    std::ostringstream text;
    text << '#' << std::hex << std::setfill('0') << std::setw(2) << int{colour.red} << std::setw(2)
         << int{colour.green} << std::setw(2) << int{colour.blue};
    return text.str();
}

std::string XmlEscaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}
