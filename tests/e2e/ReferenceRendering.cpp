// Renders the figure files of the working folder as the viewer shows them at start-up: the
// hypercube loaded, moved into view on success, drawn black on white on a canvas of the given
// size. Writes the picture as a PPM file and prints LoadFigure's result.
//   quadrel_e2e_reference WIDTH HEIGHT OUT.ppm
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "FigurePicture.h"
#include "figure/Figure.h"
#include "figure/FigureFiles.h"
#include "model/ViewerModel.h"
#include "qtpaint/PainterSurface.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT OUT.ppm\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    CFigure figure;
    const FigureFileNames& files = kFigureFiles[kHypercubeSlot];
    const int result = figure.LoadFigure(files.vertexFile, files.matrixFile);
    if (result == 0) {
        MoveIntoView(figure);
    }
    if (!FigurePicture(figure, std::atoi(argv[1]), std::atoi(argv[2])).save(argv[3], "PPM")) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 2;
    }
    std::printf("%d\n", result);
    return 0;
}
