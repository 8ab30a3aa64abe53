#include <string>

#include "model/Controls.h"
#include "render/KindCaptions.h"
#include "render/RenderOptions.h"

namespace {

constexpr const char* kRussianUsage =
    R"(quadrel-render рисует четырёхмерную фигуру так, как её показал бы Quadrel.

Запуск: quadrel-render [параметры] -o ФАЙЛ.svg | ФАЙЛ.png | ФАЙЛ.gif | ФАЙЛ.pdf

  --vertices ФАЙЛ  файл вершин (без него: Figures/Figure2.txt, тессеракт)
  --matrix ФАЙЛ    файл матрицы смежности (без него: Figures/Figure2m.txt)
  --keys "a a s*3" клавиши программы по именам, после начального сдвига на (150, 50);
                   ИМЯ*N - клавиша N раз подряд, N от 1 до 10000 (a*72 - полный оборот)
  --scenario N     затем N шагов сценария, с начала расписания
  --proj3d КОД     проекция на 3D (без него: 1)
  --proj2d КОД     проекция на 2D (без него: 1)
  --size ШxВ       размер картинки в пикселях (без него: 640x480)
  --sheet          лист из всех пар проекций обоих меню, с подписями
  --cell ШxВ       размер одной картинки листа (без него: 280x220)
  --every K        анимация GIF: кадр через каждые K клавиш или тактов, K от 1 до 100000
                   (без него: 1)
  --format svg|png|gif|pdf  формат (без него: по окончанию имени файла)
  -o, --output ФАЙЛ  куда записать картинку; другие файлы не пишутся
  --trace K        вывести вершину K на каждом шаге: модель, от центра, после 4D->3D с W,
                   после 3D->2D, пиксель
  -h, --help       эта справка

SVG: по линии <line> на каждую единицу матрицы, концы в целых пикселях, чёрным по белому.
PNG: те же пиксели, что на холсте программы.
GIF: анимация по кругу: начальное состояние, затем каждое K-е состояние (сначала клавиши,
по кадру на клавишу, потом такты сценария) и последнее; каждый кадр - пиксели холста программы,
два цвета, после первого кадра хранится только изменившийся прямоугольник. Такт сценария длится
10 мс, клавиша - 40 мс (автоповтор удерживаемой клавиши, 25 раз в секунду); кадр виден столько,
сколько длятся его шаги, но не меньше 2 сотых секунды (меньшую задержку проигрыватели
показывают как 10 сотых). Поэтому при --every 1 сценарий идёт вдвое медленнее, чем в окне,
а при --every 2 - с той же скоростью.
PDF: линии векторами в тех же координатах, что в SVG, на странице размером с холст (пиксель -
пункт). Лист (--sheet) - раздаточный материал на листах A4 альбомной ориентации, по странице на
каждую проекцию на 3D; подписи - текст со встроенным шрифтом, его можно искать и копировать.
)";

constexpr const char* kEnglishUsage =
    R"(quadrel-render draws a four-dimensional figure as Quadrel would show it.

Usage: quadrel-render [options] -o FILE.svg | FILE.png | FILE.gif | FILE.pdf

  --vertices FILE  vertex file (default: Figures/Figure2.txt, the tesseract)
  --matrix FILE    adjacency matrix file (default: Figures/Figure2m.txt)
  --keys "a a s*3" the viewer's keys by name, after the start-up move by (150, 50);
                   NAME*N is the key N times, N from 1 to 10000 (a*72 turns a full circle)
  --scenario N     then N scenario ticks, from the start of the schedule
  --proj3d CODE    4D-to-3D projection (default: 1)
  --proj2d CODE    3D-to-2D projection (default: 1)
  --size WxH       canvas size in pixels (default: 640x480)
  --sheet          contact sheet of every pair of the two menus, captioned
  --cell WxH       size of one picture of the sheet (default: 280x220)
  --every K        GIF animation: a frame every K keys or ticks, K from 1 to 100000
                   (default: 1)
  --format svg|png|gif|pdf  format (default: from the output name's ending)
  -o, --output FILE  where to write the picture; no other file is written
  --trace K        print vertex K at each stage: model, centred, after 4D->3D with W,
                   after 3D->2D, the pixel
  -h, --help       this help

SVG: one <line> per 1 in the matrix, integer pixel ends, black on white.
PNG: the same pixels as the viewer's canvas.
GIF: a looping animation: the start-up state, then every K-th state (the keys first, a frame a
key, then the scenario ticks) and the last one; each frame is the viewer's canvas, in two
colours, and after the first only the rectangle that changed is stored. A scenario tick lasts
10 ms, a key 40 ms (a held key's auto-repeat, 25 a second); a frame shows for as long as its
steps last, but never less than 2 hundredths of a second (players show a shorter delay as 10).
So with --every 1 the scenario plays at half the window's speed, with --every 2 at its speed.
PDF: the lines as vectors at the SVG's coordinates, on a page of the canvas's size (a pixel is
a point). The sheet (--sheet) is a handout on A4 landscape pages, a page for each 4D-to-3D
projection; its captions are text in an embedded font, to search and copy.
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
