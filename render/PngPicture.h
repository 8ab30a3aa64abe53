#pragma once

// Pictures as Qt images, painted the way the viewer paints its canvas: an RGB32 image filled
// white, the edges lit with the window's line rule, RasterSurface (PaintPicture for one figure;
// each cell of the contact sheet in its own block of the sheet, its captions written by a
// painter).
#include <QImage>

#include "qtpaint/PainterSurface.h"
#include "render/ContactSheet.h"

QImage PaintContactSheet(const ContactSheet& sheet);

// The picture as a PNG file's bytes (EncodePngFile: a palette of its colours while it has at
// most 256); none when the encoder fails.
QByteArray EncodePng(const QImage& picture);
