// Renders the figure files of the working folder as the viewer shows them at start-up: the
// hypercube loaded, moved into view on success, drawn black on white on a canvas of the given
// size. Writes the picture as a PPM file and prints LoadFigure's result.
//   quadrel_e2e_reference WIDTH HEIGHT OUT.ppm
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

#include "figure/Figure.h"
#include "figure/FigureFiles.h"
#include "viewer/PainterSurface.h"

namespace {

constexpr int kHypercube = 1;

QImage Render(CFigure& figure, int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    PainterSurface surface(painter);
    figure.DrawFigure(surface);
    return picture;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT OUT.ppm\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    CFigure figure;
    const FigureFileNames& files = kFigureFiles[kHypercube];
    const int result = figure.LoadFigure(files.vertexFile, files.matrixFile);
    if (result == 0) {
        figure.Move(150, 50, 0, 0);
    }
    if (!Render(figure, std::atoi(argv[1]), std::atoi(argv[2])).save(argv[3], "PPM")) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 2;
    }
    std::printf("%d\n", result);
    return 0;
}
