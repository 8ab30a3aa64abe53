#pragma once

// Pictures as PDF through Qt's PDF writer, for print: the lines as vectors at the coordinates of
// the SVG (pixel ends plus one half, one unit wide), the captions as real text in an embedded font.
#include <QByteArray>
#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <functional>
#include <vector>

#include "projection/LineRecorder.h"
#include "render/ContactSheet.h"

// The document's bytes, or none when Qt's writer fails.
// One page of width x height points, one point for each of the canvas's pixels.
QByteArray PdfPicture(int width, int height, const std::vector<PixelLine>& lines);

// A handout on A4 landscape pages: one page for each row of the sheet (one 4D-to-3D kind), its
// name as the page's title and its pictures in a grid, each captioned as on the sheet. Its text
// needs a QGuiApplication for the fonts.
QByteArray PdfHandout(const ContactSheet& sheet);

class QPainter;
class QPdfWriter;

// The document that `paint` paints into a writer of this layout, one painter unit a point, page
// by page (writer.newPage()); empty when Qt's writer fails.
using PagePainter = std::function<void(QPdfWriter& writer, QPainter& painter)>;
QByteArray PdfPages(const QPageLayout& layout, const PagePainter& paint);
// A picture's lines as the pictures above draw them, in a grey frame `box` of the page: moved by
// `shift` pixels, scaled by `scale` points a pixel, clipped to the box.
void DrawFramedPicture(QPainter& painter, const QRectF& box, double scale, QPointF shift,
                       const std::vector<PixelLine>& lines);
