#pragma once

// Pictures as Qt images, painted the way the viewer paints its canvas: an RGB32 image filled
// white, the edges drawn through PainterSurface with an aliased painter (PaintPicture for one
// figure).
#include <QImage>

#include "qtpaint/PainterSurface.h"
#include "render/ContactSheet.h"

QImage PaintContactSheet(const ContactSheet& sheet);

// The picture as a PNG file's bytes, through QImageWriter; none when the writer fails.
QByteArray EncodePng(const QImage& picture);
