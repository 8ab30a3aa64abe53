#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RunRender.h"

namespace {

namespace fs = std::filesystem;

struct ErrorCase {
    const char* name;
    std::vector<std::string> args;
    int exitStatus;
    const char* message;  // the English half of the message
};

void PrintTo(const ErrorCase& c, std::ostream* out) {
    *out << c.name;
}

class CommandLineError : public testing::TestWithParam<ErrorCase> {};

TEST_P(CommandLineError, ExitsNonZeroNamesTheFaultAndWritesNothing) {
    const ErrorCase& c = GetParam();
    ScratchFolder folder;
    fs::create_directory(folder / "folder.svg");
    const RenderRun run = RunRender(c.args, folder.Path());
    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
    std::vector<fs::path> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
        left.push_back(entry.path().filename());
    }
    EXPECT_EQ(left, std::vector<fs::path>{"folder.svg"});
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

INSTANTIATE_TEST_SUITE_P(
    EachFault, CommandLineError,
    testing::Values(
        ErrorCase{"VertexFileMissing",
                  {"--vertices", "none.txt", "--matrix", "nonem.txt", "-o", "a.svg"},
                  3,
                  "cannot open the vertex file: none.txt"},
        ErrorCase{"MatrixFileMissing",
                  {"--vertices", SourceFile("Figures/Figure2.txt"), "--matrix", "nonem.txt", "-o",
                   "a.svg"},
                  3,
                  "cannot open the matrix file: nonem.txt"},
        ErrorCase{"UnknownKey", TesseractArgs({"--keys", "a A", "-o", "a.svg"}), 2,
                  "unknown key name: --keys A"},
        ErrorCase{"Unknown3DCode", TesseractArgs({"--proj3d", "11", "-o", "a.svg"}), 2,
                  "no such 4D-to-3D projection code"},
        ErrorCase{"Unknown2DCode", TesseractArgs({"--proj2d", "10", "-o", "a.svg"}), 2,
                  "no such 3D-to-2D projection code"},
        ErrorCase{"CodeNotANumber", TesseractArgs({"--proj2d", "2x", "-o", "a.svg"}), 2,
                  "no such 3D-to-2D projection code"},
        ErrorCase{"UnknownOption", TesseractArgs({"--colour", "red", "-o", "a.svg"}), 2,
                  "unknown option: --colour"},
        ErrorCase{"MissingValue", TesseractArgs({"-o", "a.svg", "--keys"}), 2,
                  "option needs a value: --keys"},
        ErrorCase{"BadSize", TesseractArgs({"--size", "640", "-o", "a.svg"}), 2,
                  "a size is WIDTHxHEIGHT"},
        ErrorCase{"HugeSize", TesseractArgs({"--size", "100000x10", "-o", "a.png"}), 2,
                  "a size is WIDTHxHEIGHT"},
        ErrorCase{"NegativeTicks", TesseractArgs({"--scenario", "-1", "-o", "a.svg"}), 2,
                  "not a number"},
        ErrorCase{"NoOutput", TesseractArgs({}), 2, "no output file given"},
        ErrorCase{"UnclearFormat", TesseractArgs({"-o", "a.bmp"}), 2,
                  "format unclear: name ending in .svg, .png, .gif or .pdf, or --format "
                  "svg|png|gif|pdf"},
        ErrorCase{"OutputIsAFolder", TesseractArgs({"-o", "folder.svg"}), 4,
                  "the output path is a folder"},
        ErrorCase{"OutputFolderMissing", TesseractArgs({"-o", "no/such/folder/a.svg"}), 4,
                  "cannot write the output file"},
        ErrorCase{"RepeatZero", TesseractArgs({"--keys", "a s*0", "-o", "a.gif"}), 2,
                  "a key's repeat count is 1 to 10000, for example a*72: --keys s*0"},
        ErrorCase{"RepeatBeyondTheLimit", TesseractArgs({"--keys", "a*10001", "-o", "a.gif"}), 2,
                  "a key's repeat count is 1 to 10000"},
        ErrorCase{"UnknownKeyRepeated", TesseractArgs({"--keys", "b*3", "-o", "a.gif"}), 2,
                  "unknown key name: --keys b*3"},
        ErrorCase{"EveryZero", TesseractArgs({"--every", "0", "-o", "a.gif"}), 2,
                  "not a number, or out of range: --every 0"},
        ErrorCase{"EveryForAStill", TesseractArgs({"--every", "2", "-o", "a.png"}), 2,
                  "--every sets an animation's frames"},
        ErrorCase{"AnimatedSheet", TesseractArgs({"--sheet", "-o", "a.gif"}), 2,
                  "the contact sheet is not animated: .svg, .png or .pdf"},
        ErrorCase{"GifFolderMissing", TesseractArgs({"-o", "no/such/folder/a.gif"}), 4,
                  "cannot write the output file"},
        ErrorCase{"GifDeviceFull",
                  TesseractArgs({"--scenario", "50", "--format", "gif", "-o", "/dev/full"}), 4,
                  "cannot write the output file: /dev/full"},
        ErrorCase{"PdfDeviceFull", TesseractArgs({"--format", "pdf", "-o", "/dev/full"}), 4,
                  "cannot write the output file: /dev/full"},
        ErrorCase{"TraceBeyondTheVertices", TesseractArgs({"--trace", "16"}), 3,
                  "the figure has no vertex of that number: 16"},
        ErrorCase{"EmptyVertexName",
                  {"--vertices", "", "--matrix", SourceFile("Figures/Figure2m.txt"), "-o", "a.svg"},
                  2,
                  "an empty file name: --vertices"},
        ErrorCase{"EmptyOutputName", TesseractArgs({"--trace", "0", "-o", ""}), 2,
                  "an empty file name: -o"},
        ErrorCase{"CellWithoutTheSheet", TesseractArgs({"--cell", "100x100", "-o", "a.png"}), 2,
                  "--cell sets the pictures of the contact sheet: it needs --sheet"},
        // A user's backslash is a byte of the name, not a separator: bs/a/b.txt is not read.
        ErrorCase{"BackslashInAUsersName",
                  {"--vertices", SourceFile("Figures") + "\\Figure2.txt", "--matrix",
                   SourceFile("Figures/Figure2m.txt"), "-o", "a.svg"},
                  3,
                  "cannot open the vertex file: "},
        // A name reaches the terminal with its control characters escaped.
        ErrorCase{"ControlCharactersInAName",
                  {"--vertices", "\x1b[31mred\x9b.txt", "-o", "a.svg"},
                  3,
                  "cannot open the vertex file: \\x1B[31mred\\x9B.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, HelpIsInRussianAndEnglish) {
    ScratchFolder folder;
    const RenderRun run = RunRender({"--help"}, folder.Path());
    EXPECT_EQ(run.exitStatus, 0);
    for (const char* text : {"Запуск: quadrel-render", "Usage: quadrel-render", "PgUp", "comma",
                             "20\tаксонометрические › три орта равны"}) {
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
    }
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

// --lang: every message in that one language, a fault before it told in it too; an unknown one is
// refused in both, as every fault is without it.
TEST(CommandLine, OneLanguageWhenAsked) {
    ScratchFolder folder;
    const RenderRun english =
        RunRender({"--lang", "en", "--size", "3", "-o", "a.png"}, folder.Path());
    EXPECT_EQ(english.exitStatus, 2);
    EXPECT_NE(english.err.find("a size is WIDTHxHEIGHT"), std::string::npos) << english.err;
    EXPECT_EQ(english.err.find("размер"), std::string::npos) << english.err;
    const RenderRun help = RunRender({"--lang", "en", "--help"}, folder.Path());
    EXPECT_NE(help.out.find("Usage: quadrel-render"), std::string::npos);
    EXPECT_EQ(help.out.find("Запуск"), std::string::npos);
    const RenderRun unknown = RunRender({"--lang", "xx", "-o", "a.svg"}, folder.Path());
    EXPECT_EQ(unknown.exitStatus, 2);
    EXPECT_NE(unknown.err.find("нет текстов на этом языке (есть: ru, en): --lang xx"),
              std::string::npos)
        << unknown.err;
    EXPECT_NE(unknown.err.find("no texts in that language"), std::string::npos) << unknown.err;
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

// Vertex 3 of the tesseract, (350, 250, -50, -50) after the start-up move, with the one-point
// central kind at the first stage: W' = 1 + 0.01 q = 0.5 doubles every coordinate.
TEST(CommandLine, TraceFollowsAVertexThroughEachStage) {
    ScratchFolder folder;
    const RenderRun run =
        RunRender(TesseractArgs({"--proj3d", "7", "--trace", "3"}), folder.Path());
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    for (const char* line :
         {"model: x=350 y=250 z=-50 q=-50 w=1\n", "centre: x=300 y=200 z=0 q=0 w=1\n",
          "centred: x=50 y=50 z=-50 q=-50 w=1\n",
          "after 4D->3D, 7: X=100 Y=100 Z=-100 Q=-100 W=0.5\n",
          "after 3D->2D, 1: X=100 Y=100 Z=0 W=0.5\n", "pixel: (400, 300)\n"}) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    }
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

// The name's ending decides the format, in either case, unless --format says otherwise.
TEST(CommandLine, FormatFollowsTheNameOrTheOption) {
    ScratchFolder folder;
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"-o", "a.PNG"}, "\x89PNG"},
        {{"-o", "b.Svg"}, "<?xml"},
        {{"--format", "png", "-o", "c.svg"}, "\x89PNG"},
        {{"--format", "svg", "-o", "d.out"}, "<?xml"},
        {{"-o", "e.Gif"}, "GIF89a"},
        {{"--format", "pdf", "-o", "f.png"}, "%PDF"},
    };
    for (const auto& [args, start] : cases) {
        const RenderRun run = RunRender(TesseractArgs(args), folder.Path());
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(ReadText(folder / args.back()).substr(0, start.size()), start) << args.back();
    }
}

// Each step scans the figure's n x n matrix: the steps that a large figure cannot afford are
// refused before any is taken, with the bound for that figure.
TEST(CommandLine, StepsBeyondWhatTheFigureAffordsAreRefused) {
    ScratchFolder folder;
    folder.Write("lines.txt", std::string(1000, '\n'));
    RunSetup setup;
    setup.timeoutSeconds = 10;
    const RenderRun run = RunRender(
        setup,
        {"--vertices", "lines.txt", "--matrix", "lines.txt", "--scenario", "200000", "-o", "a.gif"},
        folder.Path());
    EXPECT_EQ(run.exitStatus, 2) << run.err;
    EXPECT_NE(
        run.err.find("more steps and frames than this figure allows: the limit of the work is "
                     "120000000000 cells of the adjacency matrix, about 2 minutes"),
        std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("1000 x 1001 x 400002 = 400402002000; at most 119879 steps and frames "
                           "together for 1000 vertices"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(folder / "a.gif"));
}

// A built-in name keeps its backslashes as separators; a user's name is the file it names.
TEST(CommandLine, AUsersNameIsUsedAsGiven) {
    ScratchFolder folder;
    folder.Write("v\\w.txt", ReadText(SourceFile("Figures/Figure2.txt")));
    const RenderRun run = RunRender(
        {"--vertices", "v\\w.txt", "--matrix", SourceFile("Figures/Figure2m.txt"), "-o", "a.svg"},
        folder.Path());
    EXPECT_EQ(run.exitStatus, 0) << run.err;
}

// Whatever the options, the one file written is the output named.
TEST(CommandLine, WritesOnlyTheOutputPath) {
    ScratchFolder folder;
    fs::create_directory(folder / "out");
    const std::vector<std::pair<std::string, bool>> outputs{
        {"out/a.svg", false}, {"out/b.png", false}, {"out/c.svg", true}, {"out/d.png", true},
        {"out/e.gif", false}, {"out/f.pdf", false}, {"out/g.pdf", true}};
    for (const auto& [output, sheet] : outputs) {
        std::vector<std::string> args =
            TesseractArgs({"--keys", "a s", "--trace", "0", "-o", output});
        if (sheet) {
            args.push_back("--sheet");
        }
        const RenderRun run = RunRender(args, folder.Path());
        ASSERT_EQ(run.exitStatus, 0) << run.err;
    }
    std::vector<std::string> written;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.Path())) {
        written.push_back(fs::relative(entry.path(), folder.Path()).string());
    }
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written,
              (std::vector<std::string>{"out", "out/a.svg", "out/b.png", "out/c.svg", "out/d.png",
                                        "out/e.gif", "out/f.pdf", "out/g.pdf"}));
}

// Without a runtime folder of the session the toolkit would make one in the temporary folder:
// none is made, and nothing is said.
TEST(CommandLine, MakesNoRuntimeFolder) {
    ScratchFolder folder;
    ScratchFolder temporary;
    RunSetup setup;
    setup.environment = {"XDG_RUNTIME_DIR", "TMPDIR=" + temporary.Path().string()};
    const RenderRun run =
        RunRender(setup, TesseractArgs({"--sheet", "-o", "a.png"}), folder.Path());
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(fs::is_empty(temporary.Path()));
}

}  // namespace
