// Draws the page's picture of the vanishing-plane cure: the figure of two files after the
// window's start-up move, each edge clipped at W' = kPageClipEpsilon, written as SVG.
//
// Usage: quadrel_page_clipped VERTICES MATRIX PROJ3D PROJ2D WIDTH HEIGHT OUTPUT.svg
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "docs/clip/VanishingPlaneClip.h"
#include "model/ViewerModel.h"
#include "render/RenderScene.h"
#include "render/SvgPicture.h"

int main(int argc, char** argv) {
    if (argc != 8) {
        std::fputs(
            "usage: quadrel_page_clipped VERTICES MATRIX PROJ3D PROJ2D WIDTH HEIGHT OUTPUT.svg\n",
            stderr);
        return 2;
    }
    const int proj3D = std::atoi(argv[3]);
    const int proj2D = std::atoi(argv[4]);
    CViewerModel model;
    if (BuildScene(SceneDescription{argv[1], argv[2], {}, 0, proj3D, proj2D}, model) != 0) {
        std::fprintf(stderr, "cannot read %s and %s\n", argv[1], argv[2]);
        return 1;
    }
    const ClippedDrawing drawing =
        ClipAtVanishingPlane(model.Current(), proj3D, proj2D, kPageClipEpsilon);
    std::ofstream out(argv[7], std::ios::binary);
    out << SvgPicture(std::atoi(argv[5]), std::atoi(argv[6]), drawing.lines);
    return out ? 0 : 1;
}
