#include <algorithm>
#include <sstream>
#include <string>

#include "model/Controls.h"
#include "render/KindCaptions.h"
#include "render/RenderOptions.h"

namespace {

// The help's texts around the option table: the first lines, and what each format holds.
constexpr const char* kRussianHead =
    R"(quadrel-render рисует четырёхмерную фигуру так, как её показал бы Quadrel.

Запуск: quadrel-render [параметры] -o ФАЙЛ.svg | ФАЙЛ.png | ФАЙЛ.gif | ФАЙЛ.pdf

)";

// One paragraph a line, wrapped when printed.
constexpr const char* kRussianFormats =
    R"(SVG: по линии <line> на каждую единицу матрицы, концы в целых пикселях, чёрным по белому.
PNG: те же пиксели, что на холсте программы.
GIF: анимация по кругу: начальное состояние, затем каждое K-е состояние (сначала клавиши, по кадру на клавишу, потом такты сценария) и последнее; каждый кадр - пиксели холста программы, два цвета, после первого кадра хранится только изменившийся прямоугольник. Такт сценария длится {tick-ms} мс, клавиша - {key-ms} мс (автоповтор удерживаемой клавиши, {key-rate} раз в секунду); кадр виден столько, сколько длятся его шаги, но не меньше {shortest-delay} сотых секунды (меньшую задержку проигрыватели показывают как 10 сотых). Поэтому при --every 1 сценарий идёт вдвое медленнее, чем в окне, а при --every {every-at-speed} - с той же скоростью. Анимация, у которой кадров, умноженных на пиксели холста, больше {gif-budget}, не пишется: это часы работы и гигабайты.
PDF: линии векторами в тех же координатах, что в SVG, на странице размером с холст (пиксель - пункт). Лист (--sheet) - раздаточный материал на листах A4 альбомной ориентации, по странице на каждую проекцию на 3D; подписи - текст со встроенным шрифтом, его можно искать и копировать.
Файл пишется сначала во временный файл рядом и только целиком занимает место прежнего; при ошибке или сигнале прежний файл остаётся как был. С -o - картинка идёт в стандартный вывод.
)";

constexpr const char* kEnglishHead =
    R"(quadrel-render draws a four-dimensional figure as Quadrel would show it.

Usage: quadrel-render [options] -o FILE.svg | FILE.png | FILE.gif | FILE.pdf

)";

constexpr const char* kEnglishFormats =
    R"(SVG: one <line> per 1 in the matrix, integer pixel ends, black on white.
PNG: the same pixels as the viewer's canvas.
GIF: a looping animation: the start-up state, then every K-th state (the keys first, a frame a key, then the scenario ticks) and the last one; each frame is the viewer's canvas, in two colours, and after the first only the rectangle that changed is stored. A scenario tick lasts {tick-ms} ms, a key {key-ms} ms (a held key's auto-repeat, {key-rate} a second); a frame shows for as long as its steps last, but never less than {shortest-delay} hundredths of a second (players show a shorter delay as 10). So with --every 1 the scenario plays at half the window's speed, with --every {every-at-speed} at its speed. An animation whose frames times the canvas's pixels exceed {gif-budget} is refused: that would be hours of work and gigabytes.
PDF: the lines as vectors at the SVG's coordinates, on a page of the canvas's size (a pixel is a point). The sheet (--sheet) is a handout on A4 landscape pages, a page for each 4D-to-3D projection; its captions are text in an embedded font, to search and copy.
The file is written into a temporary file beside it first and takes the old one's place only when complete; after an error or a signal the old file stays as it was. With -o - the picture goes to standard output.
)";

constexpr std::size_t kTextColumn = 19;  // where an option's text starts
constexpr std::size_t kLineWidth = 79;

std::size_t Columns(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}

// `head` followed by `text` wrapped at kLineWidth columns, the lines after the first indented to
// `indent`.
std::string Wrapped(std::string head, const std::string& text, std::size_t indent) {
    if (!head.empty()) {
        head += Columns(head) + 2 > indent ? std::string(2, ' ')
                                           : std::string(indent - Columns(head), ' ');
    }
    std::string lines;
    std::string line = head;
    std::istringstream words(text);
    std::string word;
    bool first = true;
    while (words >> word) {
        if (!first && Columns(line) + 1 + Columns(word) > kLineWidth) {
            lines += line + "\n";
            line = std::string(indent, ' ') + word;
        } else {
            line += (first ? "" : " ") + word;
        }
        first = false;
    }
    return lines + line + "\n";
}

std::string Paragraphs(const std::string& text) {
    std::istringstream lines(text);
    std::string wrapped;
    std::string line;
    while (std::getline(lines, line)) {
        wrapped += Wrapped("", line, 0);
    }
    return wrapped;
}

std::string OptionLines(bool russian) {
    std::string lines;
    for (const OptionRow& row : OptionTable()) {
        std::string head = "  ";
        if (row.shortName != nullptr) {
            head += std::string(row.shortName) + ", ";
        }
        head += row.name;
        if (row.value != nullptr) {
            head += std::string(" ") + (russian ? row.valueRussian : row.value);
        }
        std::string text = russian ? row.russian : row.english;
        if (row.defaultValue != nullptr) {
            text += std::string(russian ? " (без него: " : " (default: ") + row.defaultValue + ")";
        }
        lines += Wrapped(head, FillFacts(text, &row), kTextColumn);
    }
    return lines;
}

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
    return kRussianHead + OptionLines(true) + "\n" + Paragraphs(FillFacts(kRussianFormats)) +
           Tables("\nИмена клавиш:\n", "\nКоды проекции на 3D:\n", "\nКоды проекции на 2D:\n") +
           "\n----------------------------------------------------------------\n\n" + kEnglishHead +
           OptionLines(false) + "\n" + Paragraphs(FillFacts(kEnglishFormats)) +
           Tables("\nKey names:\n", "\n4D-to-3D codes (menu \"проекция на 3D\"):\n",
                  "\n3D-to-2D codes (menu \"проекция на 2D\"):\n");
}
