#pragma once

// Pictures as SVG text: one <line> per drawn line with integer pixel ends, black on white.
#include <string>
#include <vector>

#include "projection/DrawingSurface.h"
#include "projection/LineRecorder.h"
#include "render/ContactSheet.h"

std::string SvgPicture(int width, int height, const std::vector<PixelLine>& lines);
// A colour as the SVG writes it: by its keyword ("white", "black") where it has one, else #rrggbb.
std::string SvgColour(const Rgb& colour);
std::string SvgContactSheet(const ContactSheet& sheet);

// Text as XML writes it in an element or an attribute: & < > " as their entities.
std::string XmlEscaped(const std::string& text);
