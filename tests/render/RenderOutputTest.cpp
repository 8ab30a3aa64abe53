// quadrel-render's output under failure: a full device, the file size limit, a signal, names that
// are not UTF-8, symbolic links, standard output, and the limits checked before any work. After
// each run the target is the complete new file or exactly what it was, and no temporary file is
// left beside it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RunRender.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kTemporaryStart = ".quadrel-render-";
constexpr const char* kPrior = "the file as it was\n";

// Whether `bytes` is a whole file of the format its name ends in: the end every writer puts last.
bool IsComplete(const std::string& bytes, const std::string& name) {
    const auto endsWith = [&](const std::string& end) {
        return bytes.size() >= end.size() &&
               bytes.compare(bytes.size() - end.size(), end.size(), end) == 0;
    };
    if (name.ends_with(".png")) {
        return bytes.starts_with("\x89PNG") && endsWith(std::string("IEND\xae\x42\x60\x82", 8));
    }
    if (name.ends_with(".gif")) {
        return bytes.starts_with("GIF89a") && endsWith(";");
    }
    if (name.ends_with(".pdf")) {
        return bytes.starts_with("%PDF") && endsWith("%%EOF\n");
    }
    return bytes.starts_with("<?xml") && endsWith("</svg>\n");
}

std::vector<std::string> Temporaries(const fs::path& folder) {
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(kTemporaryStart)) {
            found.push_back(name);
        }
    }
    return found;
}

bool TemporaryHasBytes(const fs::path& folder) {
    for (const std::string& name : Temporaries(folder)) {
        std::error_code ignored;
        if (fs::file_size(folder / name, ignored) > 10000) {
            return true;
        }
    }
    return false;
}

enum class Outcome {
    kComplete,   // the target is the complete new file
    kUntouched,  // the target holds kPrior, as before the run
    kNoTarget,   // the output is a device: nothing to look at in the folder
};

struct OutputCase {
    const char* name;
    std::vector<std::string> args;  // the output's name is `target` unless a device is named
    const char* target;
    Outcome outcome;
    int exitStatus;
    const char* message;  // part of the English line, or "" for a run that succeeds
    long fileSizeLimit = -1;
    int signalOnceWriting = 0;  // a signal sent once the temporary file holds some frames
    int secondsAtMost = 120;
};

void PrintTo(const OutputCase& c, std::ostream* out) {
    *out << c.name;
}

class Output : public testing::TestWithParam<OutputCase> {};

TEST_P(Output, EndsCompleteOrUntouchedWithNoTemporaryLeft) {
    const OutputCase& c = GetParam();
    ScratchFolder folder;
    const fs::path target = folder / c.target;
    {
        std::ofstream prior(target, std::ios::binary);
        prior << kPrior;
    }
    RunSetup setup;
    setup.fileSizeLimit = c.fileSizeLimit;
    setup.timeoutSeconds = c.secondsAtMost;
    if (c.signalOnceWriting != 0) {
        setup.signal = c.signalOnceWriting;
        setup.signalWhen = [&folder] { return TemporaryHasBytes(folder.Path()); };
    }
    const RenderRun run = RunRender(setup, TesseractArgs(c.args), folder.Path());
    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.err;
    if (c.exitStatus == 0) {
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    const std::string now = ReadText(target);
    switch (c.outcome) {
        case Outcome::kComplete:
            EXPECT_TRUE(IsComplete(now, c.target)) << now.size() << " bytes";
            break;
        case Outcome::kUntouched:
        case Outcome::kNoTarget:
            EXPECT_EQ(now, kPrior);
            break;
    }
    EXPECT_EQ(Temporaries(folder.Path()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    EachCase, Output,
    testing::Values(
        OutputCase{
            "Png", {"--size", "2000x2000", "-o", "a.png"}, "a.png", Outcome::kComplete, 0, ""},
        OutputCase{"PngFullDevice",
                   {"--format", "png", "-o", "/dev/full"},
                   "a.png",
                   Outcome::kNoTarget,
                   4,
                   "cannot write the output file: /dev/full: no space left on the device"},
        OutputCase{"SvgFullDevice",
                   {"--format", "svg", "-o", "/dev/full"},
                   "a.svg",
                   Outcome::kNoTarget,
                   4,
                   "/dev/full: no space left on the device"},
        OutputCase{"GifFullDevice",
                   {"--keys", "a*5", "--format", "gif", "-o", "/dev/full"},
                   "a.gif",
                   Outcome::kNoTarget,
                   4,
                   "/dev/full: no space left on the device"},
        OutputCase{"SheetPdfFullDevice",
                   {"--sheet", "--format", "pdf", "-o", "/dev/full"},
                   "a.pdf",
                   Outcome::kNoTarget,
                   4,
                   "/dev/full: no space left on the device"},
        OutputCase{"NullDevice",
                   {"--format", "png", "-o", "/dev/null"},
                   "a.png",
                   Outcome::kNoTarget,
                   0,
                   ""},
        OutputCase{"PngOverTheSizeLimit",
                   {"--size", "2000x2000", "-o", "a.png"},
                   "a.png",
                   Outcome::kUntouched,
                   4,
                   "cannot write the output file: a.png: file too large",
                   256},  // the picture's file is some 900 bytes
        OutputCase{"SheetPngOverTheSizeLimit",
                   {"--sheet", "-o", "a.png"},
                   "a.png",
                   Outcome::kUntouched,
                   4,
                   "a.png: file too large",
                   4096},
        OutputCase{"SvgOverTheSizeLimit",
                   {"-o", "a.svg"},
                   "a.svg",
                   Outcome::kUntouched,
                   4,
                   "a.svg: file too large",
                   1024},
        OutputCase{"GifOverTheSizeLimit",
                   {"--scenario", "100", "-o", "a.gif"},
                   "a.gif",
                   Outcome::kUntouched,
                   4,
                   "a.gif: file too large",
                   1024},
        OutputCase{"PdfOverTheSizeLimit",
                   {"--sheet", "-o", "a.pdf"},
                   "a.pdf",
                   Outcome::kUntouched,
                   4,
                   "a.pdf: file too large",
                   4096},
        OutputCase{"SigtermDuringAGif",
                   {"--scenario", "200000", "-o", "a.gif"},
                   "a.gif",
                   Outcome::kUntouched,
                   4,
                   "cannot write the output file: a.gif: stopped by the signal SIGTERM",
                   -1,
                   SIGTERM},
        OutputCase{"SigintDuringAGif",
                   {"--scenario", "200000", "-o", "a.gif"},
                   "a.gif",
                   Outcome::kUntouched,
                   4,
                   "stopped by the signal SIGINT",
                   -1,
                   SIGINT},
        OutputCase{"StepsBeyondTheLimit",
                   {"--keys", "a*10000", "--scenario", "990001", "-o", "a.gif"},
                   "a.gif",
                   Outcome::kUntouched,
                   2,
                   "more keys and scenario ticks together than 1000000, the limit of one render: "
                   "--keys 10000 + --scenario 990001",
                   -1,
                   0,
                   10},
        OutputCase{"GifOverTheBudget",
                   {"--scenario", "1000000", "--size", "2000x2000", "-o", "a.gif"},
                   "a.gif",
                   Outcome::kUntouched,
                   2,
                   "the animation is over the budget of 100000000000 pixels in all its frames; "
                   "take a larger --every or a smaller --size (frames x size = pixels): 1000001 x "
                   "2000x2000 = 4000004000000",
                   -1,
                   0,
                   10}),
    [](const auto& info) { return std::string(info.param.name); });

// The long sequence of keys is refused as soon as it passes the limit, without building it.
TEST(OutputLimits, KeyWordsBeyondTheLimitAreRefusedAtOnce) {
    ScratchFolder folder;
    std::string keys;
    for (int word = 0; word < 10000; ++word) {
        keys += "a*10000 ";
    }
    RunSetup setup;
    setup.timeoutSeconds = 10;
    const RenderRun run =
        RunRender(setup, TesseractArgs({"--keys", keys, "-o", "a.svg"}), folder.Path());
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.err.find("more keys and scenario ticks together than 1000000"), std::string::npos)
        << run.err;
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

// The bytes of a name reach the file system as they are: a name with the byte 0xFF is written,
// and the file whose name has U+FFFD in its place, which a decoding would have chosen, is not.
TEST(OutputNames, BytesThatAreNotUtf8AreTheName) {
    ScratchFolder folder;
    const std::string raw = "a\xff";
    const std::string replaced = "a\xef\xbf\xbd";
    for (const char* ending : {".png", ".pdf", ".svg", ".gif"}) {
        {
            std::ofstream prior(folder / (replaced + ending), std::ios::binary);
            prior << kPrior;
        }
        const RenderRun run = RunRender(TesseractArgs({"-o", raw + ending}), folder.Path());
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_TRUE(IsComplete(ReadText(folder / (raw + ending)), ending)) << ending;
        EXPECT_EQ(ReadText(folder / (replaced + ending)), kPrior) << ending;
    }
    // A figure file's name too: the vertices under the raw name, nothing under the other.
    fs::copy_file(SourceFile("Figures/Figure2.txt"), folder / ("v\xff.txt"));
    const RenderRun run = RunRender(
        {"--vertices", "v\xff.txt", "--matrix", SourceFile("Figures/Figure2m.txt"), "-o", "b.svg"},
        folder.Path());
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(Temporaries(folder.Path()), std::vector<std::string>{});
}

// A FIFO or a device as a figure file is refused at once, as a file that cannot be read.
TEST(FigureNames, AFifoOrADeviceIsNoFigureFile) {
    ScratchFolder folder;
    ASSERT_EQ(mkfifo((folder / "fifo.txt").c_str(), 0644), 0);
    RunSetup setup;
    setup.timeoutSeconds = 10;
    const RenderRun fifo = RunRender(
        setup,
        {"--vertices", "fifo.txt", "--matrix", SourceFile("Figures/Figure2m.txt"), "-o", "a.svg"},
        folder.Path());
    EXPECT_EQ(fifo.exitStatus, 3);
    EXPECT_NE(fifo.err.find("cannot open the vertex file: fifo.txt"), std::string::npos)
        << fifo.err;
    const RenderRun device = RunRender(
        setup,
        {"--vertices", SourceFile("Figures/Figure2.txt"), "--matrix", "/dev/zero", "-o", "a.svg"},
        folder.Path());
    EXPECT_EQ(device.exitStatus, 3);
    EXPECT_NE(device.err.find("cannot open the matrix file: /dev/zero"), std::string::npos)
        << device.err;
    EXPECT_FALSE(fs::exists(folder / "a.svg"));
    EXPECT_EQ(Temporaries(folder.Path()), std::vector<std::string>{});
}

// A symbolic link as the output: its last target is replaced, the links stay links, and the new
// file keeps the mode of the one it replaced.
TEST(OutputNames, SymbolicLinksAreFollowed) {
    ScratchFolder folder;
    fs::create_directory(folder / "real");
    {
        std::ofstream prior(folder / "real" / "a.svg", std::ios::binary);
        prior << kPrior;
    }
    fs::permissions(folder / "real" / "a.svg", fs::perms(0640));
    fs::create_symlink("real/a.svg", folder / "middle.svg");
    fs::create_symlink("middle.svg", folder / "link.svg");
    const RenderRun run = RunRender(TesseractArgs({"-o", "link.svg"}), folder.Path());
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(folder / "link.svg"));
    EXPECT_TRUE(fs::is_symlink(folder / "middle.svg"));
    EXPECT_TRUE(IsComplete(ReadText(folder / "real" / "a.svg"), "a.svg"));
    EXPECT_EQ(fs::status(folder / "real" / "a.svg").permissions(), fs::perms(0640));
    EXPECT_EQ(Temporaries(folder.Path()), std::vector<std::string>{});
    EXPECT_EQ(Temporaries(folder / "real"), std::vector<std::string>{});
}

// "-" and /dev/stdout write the picture to standard output, even beside a folder named "-"; a
// closed pipe there is a failure.
TEST(OutputNames, StandardOutput) {
    ScratchFolder folder;
    fs::create_directory(folder / "-");
    for (const auto& [format, name] : std::vector<std::pair<std::string, std::string>>{
             {"png", "-"}, {"svg", "-"}, {"gif", "-"}, {"pdf", "/dev/stdout"}}) {
        const RenderRun run = RunRender(
            TesseractArgs({"--keys", "a a", "--format", format, "-o", name}), folder.Path());
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_TRUE(IsComplete(run.out, "." + format)) << format;
    }
    EXPECT_TRUE(fs::is_empty(folder / "-"));
    EXPECT_EQ(Temporaries(folder.Path()), std::vector<std::string>{});

    RunSetup closed;
    closed.stdoutClosedPipe = true;
    const RenderRun broken =
        RunRender(closed, TesseractArgs({"--format", "png", "-o", "-"}), folder.Path());
    EXPECT_EQ(broken.exitStatus, 4);
    EXPECT_NE(broken.err.find("cannot write the output file: -: the reading end of the pipe is "
                              "closed"),
              std::string::npos)
        << broken.err;

    const RenderRun both =
        RunRender(TesseractArgs({"--trace", "0", "--format", "svg", "-o", "-"}), folder.Path());
    EXPECT_EQ(both.exitStatus, 2);
    EXPECT_NE(both.err.find("--trace and -o - both write to standard output"), std::string::npos)
        << both.err;
}

// On a terminal a long render (here some 2 seconds: a GIF of 12001 frames of a million pixels)
// draws its progress bar on one line, and clears it at the end; --quiet draws none, and a file or
// pipe never gets one.
TEST(Progress, BarOnATerminalOnly) {
    ScratchFolder folder;
    const std::vector<std::string> args =
        TesseractArgs({"--scenario", "12000", "--size", "1000x1000", "-o", "a.gif"});
    RunSetup terminal;
    terminal.stderrOnTerminal = true;
    const RenderRun shown = RunRender(terminal, args, folder.Path());
    ASSERT_EQ(shown.exitStatus, 0) << shown.err;
    EXPECT_NE(shown.err.find("\rquadrel-render: ["), std::string::npos) << shown.err;
    EXPECT_NE(shown.err.find(" из 12001 кадров, осталось "), std::string::npos) << shown.err;
    EXPECT_TRUE(shown.err.ends_with("\r\033[K")) << shown.err;

    std::vector<std::string> quietArgs = args;
    quietArgs.push_back("--quiet");
    const RenderRun quiet = RunRender(terminal, quietArgs, folder.Path());
    ASSERT_EQ(quiet.exitStatus, 0);
    EXPECT_EQ(quiet.err, "");

    const RenderRun toFile = RunRender(args, folder.Path());
    ASSERT_EQ(toFile.exitStatus, 0);
    EXPECT_EQ(toFile.err, "");
}

}  // namespace
