#pragma once

// Pictures as Qt images, painted the way the viewer paints its canvas: an RGB32 image filled
// white, the edges drawn through PainterSurface with an aliased painter.
#include <QImage>

#include "figure/Figure.h"
#include "render/ContactSheet.h"

QImage PaintPicture(CFigure& figure, int width, int height);
QImage PaintContactSheet(const ContactSheet& sheet);
