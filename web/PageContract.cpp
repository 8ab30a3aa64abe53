// Writes the live page's contract: the constants and tables that its script reads, taken from
// the C++ tables where they live, as one JSON object into the file named by the one argument;
// run in the source tree, where the start-up scene finds the figure files.
// The page's modules import it as 'quadrel-contract' and the bundle carries it.
#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "capi/Quadrel.h"
#include "figure/Figure.h"
#include "figure/FigureFiles.h"
#include "figure/FigureForm.h"
#include "lab/Lab.h"
#include "model/Controls.h"
#include "model/FrontEnd.h"
#include "model/KindChoice.h"
#include "model/StatusTexts.h"
#include "model/ViewAddress.h"
#include "model/ViewerModel.h"
#include "model/resources/Dialog103.h"
#include "model/resources/Menu102.h"
#include "projection/DrawingSurface.h"
#include "projection/ProjectionKinds.h"
#include "render/SvgPicture.h"
#include "web/PageTables.h"
#include "web/QuadrelWeb.h"

namespace {

// A JSON string: quotes, backslashes and control characters escaped, UTF-8 as it is.
std::string Quoted(std::string_view text) {
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out + '"';
}

// One "name": value field of an object.
std::string Field(std::string_view name, const std::string& value) {
    return Quoted(name) + ": " + value;
}

std::string Number(int value) {
    return std::to_string(value);
}

std::string Boolean(bool value) {
    return value ? "true" : "false";
}

// An object of fields on one line.
std::string Object(const std::vector<std::string>& fields) {
    std::string out = "{";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        out += (i == 0 ? "" : ", ") + fields[i];
    }
    return out + "}";
}

// Items one a line between `open` and `close`, indented under `indent`.
std::string Lines(char open, const std::vector<std::string>& items, char close,
                  std::string_view indent) {
    std::string out(1, open);
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += "\n" + std::string(indent) + "  " + items[i] + (i + 1 < items.size() ? "," : "");
    }
    return out + "\n" + std::string(indent) + close;
}

const char* StageName(ProjectionStage stage) {
    switch (stage) {
        case ProjectionStage::k2D:
            return "2D";
        case ProjectionStage::k3D:
            return "3D";
        case ProjectionStage::kNone:
            break;
    }
    return "";
}

// A page cannot end the program: beside the items that the window greys, it greys the end.
bool GreyedOnThePage(const MenuRow& row) {
    return MenuRowGreyed(row, false);
}

// The item that starts and stops the scenario, an on/off item for assistive technology.
bool TogglesScenario(const MenuRow& row) {
    return row.commandId == kCmdScenario;
}

std::string MenuRows() {
    std::vector<std::string> rows;
    for (const MenuRow& row : Menu102()) {
        rows.push_back(Object(
            {Field("depth", Number(row.depth)), Field("text", Quoted(Text(row.text))),
             Field("id", Number(row.commandId)), Field("stage", Quoted(StageName(row.stage))),
             Field("kind", Number(row.kindCode)), Field("greyed", Boolean(GreyedOnThePage(row))),
             Field("toggles", Boolean(TogglesScenario(row)))}));
    }
    return Lines('[', rows, ']', "  ");
}

// The key table's rows with the place of each key (with Num Lock on), and what its on-screen
// button says.
std::string KeyRows() {
    std::vector<std::string> rows;
    for (const KeyAction& key : KeyTable()) {
        const PhysicalKey* place = FindPlaceOfKey(key.virtualKey);
        rows.push_back(Object(
            {Field("name", Quoted(key.name)), Field("virtualKey", Number(key.virtualKey)),
             Field("code", Quoted(place != nullptr ? place->code : "")),
             Field("label", Quoted(KeyLabel(key.name))), Field("cap", Quoted(KeyCap(key.name)))}));
    }
    return Lines('[', rows, ']', "  ");
}

// The command ids the page's own script gives by name (the exercises load the hypercube), so
// that it finds no item by its text.
std::string CommandFields() {
    struct NamedCommand {
        const char* name;
        int id;
    };
    constexpr NamedCommand kCommands[] = {
        {"hypercube", kCmdHypercube}, {"scenario", kCmdScenario}, {"keys", kCmdKeys},
        {"webPage", kCmdWebPage},     {"exit", kCmdExit},
    };
    std::vector<std::string> fields;
    for (const NamedCommand& command : kCommands) {
        fields.push_back(Field(command.name, Number(command.id)));
    }
    return Object(fields);
}

std::string EffectFields() {
    std::vector<std::string> fields;
    for (const EffectCode& row : EffectCodes()) {
        fields.push_back(Field(row.name, Number(row.code)));
    }
    return Lines('{', fields, '}', "  ");
}

std::string DialogControls(const DialogResource& dialog) {
    std::vector<std::string> rows;
    for (const DialogControl& c : dialog.controls) {
        const bool button = c.kind == ControlKind::kDefaultPushButton;
        rows.push_back(Object({Field("kind", Quoted(button ? "button" : "label")),
                               Field("text", Quoted(Text(c.text))), Field("x", Number(c.x)),
                               Field("y", Number(c.y)), Field("width", Number(c.width)),
                               Field("height", Number(c.height))}));
    }
    return Lines('[', rows, ']', "    ");
}

// Dialog 103 in dialog units, and what a dialog unit is.
std::string Dialog() {
    const DialogResource& dialog = Dialog103();
    const std::string units = Object({Field("letters", Quoted(kDialogUnitLetters)),
                                      Field("perCharacter", Number(kDialogUnitsPerCharacter)),
                                      Field("perLine", Number(kDialogUnitsPerLine))});
    return Lines('{',
                 {Field("caption", Quoted(Text(dialog.caption))),
                  Field("width", Number(dialog.width)), Field("height", Number(dialog.height)),
                  Field("units", units), Field("controls", DialogControls(dialog))},
                 '}', "  ");
}

std::string Figures() {
    std::vector<std::string> rows;
    for (const FigureChoice& figure : FigureChoices()) {
        rows.push_back(Object({Field("label", Quoted(Text(figure.label))),
                               Field("vertices", Quoted(figure.vertexFile)),
                               Field("matrix", Quoted(figure.matrixFile))}));
    }
    return Lines('[', rows, ']', "  ");
}

// Every text each status pane can show, so that the page can make each pane as wide as its
// widest text in whatever font it has: the figure pane's names of the chooser's figures and of a
// student's own files, the projection panes' every kind, the last action's every action (the
// action codes are those from kActionLoadFailed to kActionMoveQ that have a text).
std::string PaneTexts() {
    std::vector<std::vector<std::string>> panes(kStatusTextCount);
    const auto add = [&panes](int pane, const std::string& text) {
        std::vector<std::string>& texts = panes[static_cast<std::size_t>(pane)];
        const std::string quoted = Quoted(text);
        if (!text.empty() && std::find(texts.begin(), texts.end(), quoted) == texts.end()) {
            texts.push_back(quoted);
        }
    };
    for (const FigureChoice& figure : FigureChoices()) {
        add(0, FigurePaneText(Text(figure.shownName)));
    }
    add(0, FigurePaneText(Text(kOwnFilesName)));
    // Each kind as its menu item chooses it, in the order of the kind tables.
    CFigure figure;
    ProjectionPair kinds = PairOf(figure);
    for (const ProjectionKind& kind : Proj2DKinds()) {
        kinds = AfterChoosing(kinds, ProjectionStage::k2D, kind.code);
        add(1, StatusTextsOf(kHypercubeSlot, figure, kinds)[1]);
    }
    for (const ProjectionKind& kind : Proj3DKinds()) {
        kinds = AfterChoosing(kinds, ProjectionStage::k3D, kind.code);
        add(2, StatusTextsOf(kHypercubeSlot, figure, kinds)[2]);
    }
    for (int action = kActionLoadFailed; action <= kActionMoveQ; ++action) {
        figure.m_lastAction = action;
        add(3, StatusTextsOf(kHypercubeSlot, figure)[3]);
    }
    std::vector<std::string> rows;
    for (const std::vector<std::string>& texts : panes) {
        rows.push_back(Lines('[', texts, ']', "    "));
    }
    return Lines('[', rows, ']', "  ");
}

// The catalogue's texts of the page's own script (the ids under "page."), in the page's language,
// Russian, by id.
std::string PageTexts() {
    std::vector<std::string> fields;
    for (int index = 0; index < kTextCount; ++index) {
        const auto id = static_cast<TextId>(index);
        const std::string_view name = TextIdName(id);
        if (name.starts_with(kPageTextPrefix)) {
            fields.push_back(Field(std::string(name), Quoted(Text(id))));
        }
    }
    return Lines('{', fields, '}', "  ");
}

// The start-up picture as the module draws it, for the page to show before the module is ready:
// its black pixels as runs [y, left, right) row by row, its segments, its status texts and what
// the chooser's note says of it.
std::string StartUp() {
    qd_start();
    const int count = qd_paint();
    const unsigned char* pixels = qd_pixels();
    std::vector<std::string> runs;
    for (int y = 0; y < kPagePictureHeight; ++y) {
        int x = 0;
        while (x < kPagePictureWidth) {
            const auto black = [&](int at) {
                return pixels[std::ptrdiff_t{4} * (y * kPagePictureWidth + at)] == 0;
            };
            if (!black(x)) {
                ++x;
                continue;
            }
            const int left = x;
            while (x < kPagePictureWidth && black(x)) {
                ++x;
            }
            runs.push_back("[" + Number(y) + ", " + Number(left) + ", " + Number(x) + "]");
        }
    }
    std::vector<std::string> segments;
    const int* ends = qd_segments();
    for (int i = 0; i < 4 * count; ++i) {
        segments.push_back(Number(ends[i]));
    }
    std::vector<std::string> status;
    for (int pane = 0; pane < kStatusTextCount; ++pane) {
        status.push_back(Quoted(qd_status(pane)));
    }
    return Lines('{',
                 {Field("runs", Lines('[', runs, ']', "    ")),
                  Field("segments", Lines('[', segments, ']', "    ")),
                  Field("status", Lines('[', status, ']', "    ")),
                  Field("note", Quoted(qd_load_note())), Field("command", qd_view_command())},
                 '}', "  ");
}

// What the page reads of a student's file (the loader's byte limit) and how it tells the module
// what it could read (qd_load_own).
std::string Files() {
    const std::string picked = Object({Field("none", Number(QUADREL_PICKED_NONE)),
                                       Field("read", Number(QUADREL_PICKED_READ)),
                                       Field("longer", Number(QUADREL_PICKED_LONGER)),
                                       Field("failed", Number(QUADREL_PICKED_FAILED))});
    return Object({Field("readLimit", Number(kFigureReadLimit)), Field("picked", picked)});
}

// The view's address: its bounds, and the faults qd_open_view gives by their names.
std::string Address() {
    const std::string faults =
        Object({Field("none", Number(static_cast<int>(AddressFault::kNone))),
                Field("empty", Number(static_cast<int>(AddressFault::kEmpty))),
                Field("tooLong", Number(static_cast<int>(AddressFault::kTooLong))),
                Field("malformed", Number(static_cast<int>(AddressFault::kMalformed))),
                Field("ownFiles", Number(static_cast<int>(AddressFault::kOwnFiles)))});
    return Object({Field("mostLength", Number(static_cast<int>(kMostAddressLength))),
                   Field("mostEvents", Number(kMostAddressEvents)), Field("faults", faults)});
}

// A colour as [red, green, blue].
std::string Colour(const Rgb& colour) {
    return "[" + Number(colour.red) + ", " + Number(colour.green) + ", " + Number(colour.blue) +
           "]";
}

std::string Contract() {
    const std::string picture = Object(
        {Field("width", Number(kPagePictureWidth)), Field("height", Number(kPagePictureHeight)),
         Field("paper", Colour(kPaper)), Field("ink", Colour(kInk)),
         Field("svgPaper", Quoted(SvgColour(kPaper))), Field("svgInk", Quoted(SvgColour(kInk)))});
    const std::string timer =
        Object({Field("periodMs", Number(kScenarioPeriodMs)),
                Field("floorMs", Number(kTimerFloorMs)), Field("tickMs", Number(kScenarioTickMs))});
    return Lines('{',
                 {Field("picture", picture), Field("statusPanes", Number(kStatusTextCount)),
                  Field("paneTexts", PaneTexts()), Field("timer", timer),
                  Field("effects", EffectFields()), Field("menu", MenuRows()),
                  Field("keys", KeyRows()), Field("dialog", Dialog()), Field("figures", Figures()),
                  Field("commands", CommandFields()), Field("texts", PageTexts()),
                  Field("files", Files()), Field("address", Address()), Field("startUp", StartUp()),
                  Field("lab", Object({Field("variantLimit", Number(kVariantNumberLimit))}))},
                 '}', "") +
           "\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quadrel_page_contract OUTPUT.json\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << Contract();
    out.close();
    if (!out) {
        std::cerr << "quadrel_page_contract: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
