#pragma once

// Pictures as Qt images, painted the way the viewer paints its canvas: an RGB32 image filled
// white, the edges lit with the window's line rule (PaintPicture for one figure; the contact
// sheet's cells, clipped and shifted by a painter, through PainterSurface, whose pixels are
// the same).
#include <QImage>

#include "qtpaint/PainterSurface.h"
#include "render/ContactSheet.h"

QImage PaintContactSheet(const ContactSheet& sheet);

// The picture as a PNG file's bytes, through QImageWriter; none when the writer fails.
QByteArray EncodePng(const QImage& picture);
