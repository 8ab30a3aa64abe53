#include <string>

#include "model/Controls.h"
#include "render/KindCaptions.h"
#include "render/RenderOptions.h"

namespace {

constexpr const char* kRussianUsage =
    R"(quadrel-render рисует четырёхмерную фигуру так, как её показал бы Quadrel.

Запуск: quadrel-render [параметры] -o ФАЙЛ.svg | -o ФАЙЛ.png

  --vertices ФАЙЛ  файл вершин (без него: Figures/Figure2.txt, тессеракт)
  --matrix ФАЙЛ    файл матрицы смежности (без него: Figures/Figure2m.txt)
  --keys "a a s"   клавиши программы по именам, после начального сдвига на (150, 50)
  --scenario N     затем N шагов сценария, с начала расписания
  --proj3d КОД     проекция на 3D (без него: 1)
  --proj2d КОД     проекция на 2D (без него: 1)
  --size ШxВ       размер картинки в пикселях (без него: 640x480)
  --sheet          лист из всех пар проекций обоих меню, с подписями
  --cell ШxВ       размер одной картинки листа (без него: 280x220)
  --format svg|png формат (без него: по окончанию имени файла)
  -o, --output ФАЙЛ  куда записать картинку; другие файлы не пишутся
  --trace K        вывести вершину K на каждом шаге: модель, от центра, после 4D->3D с W,
                   после 3D->2D, пиксель
  -h, --help       эта справка

SVG: по линии <line> на каждую единицу матрицы, концы в целых пикселях, чёрным по белому.
PNG: те же пиксели, что на холсте программы.
)";

constexpr const char* kEnglishUsage =
    R"(quadrel-render draws a four-dimensional figure as Quadrel would show it.

Usage: quadrel-render [options] -o FILE.svg | -o FILE.png

  --vertices FILE  vertex file (default: Figures/Figure2.txt, the tesseract)
  --matrix FILE    adjacency matrix file (default: Figures/Figure2m.txt)
  --keys "a a s"   the viewer's keys by name, after the start-up move by (150, 50)
  --scenario N     then N scenario ticks, from the start of the schedule
  --proj3d CODE    4D-to-3D projection (default: 1)
  --proj2d CODE    3D-to-2D projection (default: 1)
  --size WxH       canvas size in pixels (default: 640x480)
  --sheet          contact sheet of every pair of the two menus, captioned
  --cell WxH       size of one picture of the sheet (default: 280x220)
  --format svg|png format (default: from the output name's ending)
  -o, --output FILE  where to write the picture; no other file is written
  --trace K        print vertex K at each stage: model, centred, after 4D->3D with W,
                   after 3D->2D, the pixel
  -h, --help       this help

SVG: one <line> per 1 in the matrix, integer pixel ends, black on white.
PNG: the same pixels as the viewer's canvas.
)";

std::string KeyNames() {
    std::string names;
    for (const KeyAction& key : KeyTable()) {
        names += names.empty() ? "  " : " ";
        names += key.name;
    }
    return names + "\n";
}

std::string KindCodes(ProjectionStage stage) {
    std::string lines;
    for (int code : MenuKindCodes(stage)) {
        lines += "  " + std::to_string(code) + "\t" + KindMenuCaption(stage, code) + "\n";
    }
    return lines;
}

std::string Tables(const char* keys, const char* codes3D, const char* codes2D) {
    return std::string(keys) + KeyNames() + codes3D + KindCodes(ProjectionStage::k3D) + codes2D +
           KindCodes(ProjectionStage::k2D);
}

}  // namespace

std::string HelpText() {
    return kRussianUsage +
           Tables("\nИмена клавиш:\n", "\nКоды проекции на 3D:\n", "\nКоды проекции на 2D:\n") +
           "\n----------------------------------------------------------------\n\n" +
           kEnglishUsage +
           Tables("\nKey names:\n", "\n4D-to-3D codes (menu \"проекция на 3D\"):\n",
                  "\n3D-to-2D codes (menu \"проекция на 2D\"):\n");
}
