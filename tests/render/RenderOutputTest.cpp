// quadrel-render's output under failure: a full device, the file size limit, a signal, names that
// are not UTF-8, symbolic links, standard output, and the limits checked before any work. After
// each run the target is the complete new file or exactly what it was, and no temporary file is
// left beside it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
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

// The open descriptor of `pid` on a file of `folder` with some frames in it: the output's
// temporary file, named or not.
bool WritingInto(int pid, const fs::path& folder) {
    if (TemporaryHasBytes(folder)) {
        return true;
    }
    const std::string within = fs::canonical(folder).string() + "/";
    std::error_code error;
    for (const fs::directory_entry& entry :
         fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        std::error_code ignored;
        const std::string link = fs::read_symlink(entry.path(), ignored).string();
        const std::uintmax_t size = fs::file_size(entry.path(), ignored);
        if (!ignored && link.starts_with(within) && size > 10000) {
            return true;
        }
    }
    return false;
}

enum class Outcome {
    kComplete,   // the target is the complete new file
    kUntouched,  // the target holds what it held before the run
    kNoTarget,   // the output is a device or a pipe: the target is untouched, the picture in `out`
    kAppended,   // the target holds what it held and then the complete new file
};

// Where the program's standard output goes.
enum class StandardOutput {
    kCaptured,
    kAppendingToTarget,  // >> target
    kReadWriteOnTarget,  // 1<> target, the offset moved past the first kKeptBytes
    kPipe,
    kFullDevice,  // /dev/full
    kClosed,
    kClosedPipe,
};
constexpr long kKeptBytes = 4;

enum class Owner { kCaller, kNobody, kRootGroupNobody };
constexpr unsigned kNobody = 65534;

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
    long memoryLimit = -1;  // bytes of address space
    StandardOutput standardOutput = StandardOutput::kCaptured;
    unsigned priorMode = 0644;  // the target's mode before the run, and after it
    // The target's owner and group before the run, and after it: the caller's, nobody:nogroup,
    // or root:nogroup (set by a run as root).
    Owner priorOwner = Owner::kCaller;
    bool priorLinked = false;  // the target has a second name
    bool asNobody = false;     // run as nobody when started as root
    std::vector<std::string> environment = {};
    unsigned folderMode = 0777;  // open to a run as nobody unless said otherwise
};

void PrintTo(const OutputCase& c, std::ostream* out) {
    *out << c.name;
}

void SetStandardOutput(const OutputCase& c, const fs::path& target, RunSetup& setup) {
    switch (c.standardOutput) {
        case StandardOutput::kAppendingToTarget:
            setup.stdoutFile = target.string();
            setup.stdoutFlags = O_WRONLY | O_APPEND;
            break;
        case StandardOutput::kReadWriteOnTarget:
            setup.stdoutFile = target.string();
            setup.stdoutFlags = O_RDWR;
            setup.stdoutOffset = kKeptBytes;
            break;
        case StandardOutput::kPipe:
            setup.stdoutPipe = true;
            break;
        case StandardOutput::kFullDevice:
            setup.stdoutFile = "/dev/full";
            setup.stdoutFlags = O_WRONLY;
            break;
        case StandardOutput::kClosed:
            setup.stdoutClosed = true;
            break;
        case StandardOutput::kClosedPipe:
            setup.stdoutClosedPipe = true;
            break;
        case StandardOutput::kCaptured:
            break;
    }
}

// Whether the user nobody can reach and run the program under test: each folder on its way open
// to others.
bool ProgramOpenToOthers() {
    for (fs::path folder = fs::path(QUADREL_RENDER).parent_path(); folder != folder.root_path();
         folder = folder.parent_path()) {
        if ((fs::status(folder).permissions() & fs::perms::others_exec) == fs::perms::none) {
            return false;
        }
    }
    return true;
}

// The run's own limits and surroundings that this machine cannot give, if any.
const char* WhyNot(const OutputCase& c) {
    if (c.asNobody && geteuid() == 0 && !ProgramOpenToOthers()) {
        return "the user nobody cannot reach the program in this build";
    }
#if defined(__SANITIZE_ADDRESS__)
    if (c.memoryLimit >= 0) {
        return "a limit of address space means nothing under the address sanitizer";
    }
#endif
    if ((c.priorOwner != Owner::kCaller || c.folderMode != 0777) && geteuid() != 0) {
        return "only root can give a file or a folder to another owner";
    }
    return nullptr;
}

class Output : public testing::TestWithParam<OutputCase> {};

TEST_P(Output, EndsCompleteOrUntouchedWithNoTemporaryLeft) {
    const OutputCase& c = GetParam();
    if (const char* why = WhyNot(c)) {
        GTEST_SKIP() << why;
    }
    ScratchFolder folder;
    fs::permissions(folder.Path(), fs::perms(c.folderMode));
    const fs::path target = folder / c.target;
    {
        std::ofstream prior(target, std::ios::binary);
        prior << kPrior;
    }
    fs::permissions(target, fs::perms(c.priorMode));
    if (c.priorOwner != Owner::kCaller) {
        const uid_t owner = c.priorOwner == Owner::kNobody ? kNobody : 0;
        ASSERT_EQ(chown(target.c_str(), owner, kNobody), 0);
    }
    if (c.priorLinked) {
        fs::create_hard_link(target, folder / "second-name");
    }
    struct stat before {};
    ASSERT_EQ(stat(target.c_str(), &before), 0);
    RunSetup setup;
    setup.fileSizeLimit = c.fileSizeLimit;
    setup.memoryLimit = c.memoryLimit;
    setup.timeoutSeconds = c.secondsAtMost;
    setup.asNobody = c.asNobody;
    setup.environment = c.environment;
    SetStandardOutput(c, target, setup);
    if (c.signalOnceWriting != 0) {
        setup.signal = c.signalOnceWriting;
        setup.signalWhen = [&folder](int pid) { return WritingInto(pid, folder.Path()); };
    }
    std::vector<std::string> args = TesseractArgs(c.args);
    if (c.asNobody) {  // the figure files where nobody reads them
        fs::copy_file(args[1], folder / "v.txt");
        fs::copy_file(args[3], folder / "m.txt");
        args[1] = "v.txt";
        args[3] = "m.txt";
    }
    const RenderRun run = RunRender(setup, args, folder.Path());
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
        case Outcome::kAppended: {
            const std::size_t kept = c.standardOutput == StandardOutput::kReadWriteOnTarget
                                         ? kKeptBytes
                                         : std::string(kPrior).size();
            EXPECT_EQ(now.substr(0, kept), std::string(kPrior).substr(0, kept));
            EXPECT_TRUE(IsComplete(now.substr(kept), c.target)) << now.size() << " bytes";
            break;
        }
        case Outcome::kNoTarget:
            if (c.standardOutput == StandardOutput::kPipe) {
                EXPECT_TRUE(IsComplete(run.out, c.target)) << run.out.size() << " bytes";
            }
            [[fallthrough]];
        case Outcome::kUntouched:
            EXPECT_EQ(now, kPrior);
            break;
    }
    struct stat after {};
    ASSERT_EQ(stat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, c.priorMode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_nlink, before.st_nlink);
    if (c.priorLinked) {
        EXPECT_EQ(ReadText(folder / "second-name"), now);
    }
    EXPECT_EQ(Temporaries(folder.Path()), std::vector<std::string>{});
}

constexpr long kMegabyte = 1L << 20;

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
                   10},
        // Standard output by its names: written through the descriptor as the shell opened it.
        OutputCase{.name = "StandardOutputAppended",
                   .args = {"--format", "svg", "-o", "/dev/stdout"},
                   .target = "a.svg",
                   .outcome = Outcome::kAppended,
                   .exitStatus = 0,
                   .message = "",
                   .standardOutput = StandardOutput::kAppendingToTarget},
        OutputCase{.name = "StandardOutputReadWriteAtItsOffset",
                   .args = {"--format", "svg", "-o", "/proc/self/fd/1"},
                   .target = "a.svg",
                   .outcome = Outcome::kAppended,
                   .exitStatus = 0,
                   .message = "",
                   .standardOutput = StandardOutput::kReadWriteOnTarget},
        OutputCase{.name = "DescriptorOfAPipe",
                   .args = {"--format", "svg", "-o", "/dev/fd/1"},
                   .target = "a.svg",
                   .outcome = Outcome::kNoTarget,
                   .exitStatus = 0,
                   .message = "",
                   .standardOutput = StandardOutput::kPipe},
        // A name through /proc that is no descriptor's is a file like any other.
        OutputCase{.name = "FileThroughProc",
                   .args = {"-o", "/proc/self/cwd/a.svg"},
                   .target = "a.svg",
                   .outcome = Outcome::kComplete,
                   .exitStatus = 0,
                   .message = ""},
        // What a shell's redirection keeps: the right to write, the owner, the links.
        OutputCase{.name = "ReadOnlyFileRefused",
                   .args = {"-o", "a.svg"},
                   .target = "a.svg",
                   .outcome = Outcome::kUntouched,
                   .exitStatus = 4,
                   .message = "cannot write the output file: a.svg: permission denied",
                   .priorMode = 0444,
                   .asNobody = true},
        OutputCase{.name = "AnotherOwnersFileKeepsItsOwner",
                   .args = {"-o", "a.svg"},
                   .target = "a.svg",
                   .outcome = Outcome::kComplete,
                   .exitStatus = 0,
                   .message = "",
                   .priorMode = 0640,
                   .priorOwner = Owner::kNobody},
        // A member of the file's group may write it but not give a new file its owner: in place.
        OutputCase{.name = "GroupsFileWrittenByAMember",
                   .args = {"-o", "a.svg"},
                   .target = "a.svg",
                   .outcome = Outcome::kComplete,
                   .exitStatus = 0,
                   .message = "",
                   .priorMode = 0664,
                   .priorOwner = Owner::kRootGroupNobody,
                   .asNobody = true},
        // A file that may be written, in a folder that takes no new file: in place.
        OutputCase{.name = "WritableFileInAClosedFolder",
                   .args = {"-o", "a.svg"},
                   .target = "a.svg",
                   .outcome = Outcome::kComplete,
                   .exitStatus = 0,
                   .message = "",
                   .priorMode = 0666,
                   .asNobody = true,
                   .folderMode = 0755},
        OutputCase{.name = "HardLinkWrittenInPlace",
                   .args = {"--keys", "a*5", "-o", "a.gif"},
                   .target = "a.gif",
                   .outcome = Outcome::kComplete,
                   .exitStatus = 0,
                   .message = "",
                   .priorLinked = true},
        // Out of memory in each format that wants much of it: told, and nothing harmed.
        OutputCase{.name = "PngOutOfMemory",
                   .args = {"--size", "10000x10000", "-o", "a.png"},
                   .target = "a.png",
                   .outcome = Outcome::kUntouched,
                   .exitStatus = 4,
                   .message = "cannot write the output file: a.png: not enough memory",
                   .memoryLimit = 200 * kMegabyte},
        OutputCase{.name = "GifOutOfMemory",
                   .args = {"--size", "10000x10000", "--keys", "a", "-o", "a.gif"},
                   .target = "a.gif",
                   .outcome = Outcome::kUntouched,
                   .exitStatus = 4,
                   .message = "a.gif: not enough memory",
                   .memoryLimit = 200 * kMegabyte},
        OutputCase{.name = "SheetPngOutOfMemory",
                   .args = {"--sheet", "--cell", "2000x2000", "-o", "a.png"},
                   .target = "a.png",
                   .outcome = Outcome::kUntouched,
                   .exitStatus = 4,
                   .message = "a.png: not enough memory",
                   .memoryLimit = 200 * kMegabyte},
        OutputCase{.name = "SheetPdfOutOfMemory",
                   .args = {"--sheet", "-o", "a.pdf"},
                   .target = "a.pdf",
                   .outcome = Outcome::kUntouched,
                   .exitStatus = 4,
                   .message = "a.pdf: not enough memory",
                   .memoryLimit = 100 * kMegabyte},
        // Deaths: a signal that ends the work, one that cannot be caught, the toolkit's abort.
        OutputCase{"SigquitDuringAGif",
                   {"--scenario", "200000", "-o", "a.gif"},
                   "a.gif",
                   Outcome::kUntouched,
                   4,
                   "stopped by the signal SIGQUIT",
                   -1,
                   SIGQUIT},
        OutputCase{"SigxcpuDuringAGif",
                   {"--scenario", "200000", "-o", "a.gif"},
                   "a.gif",
                   Outcome::kUntouched,
                   4,
                   "stopped by the signal SIGXCPU",
                   -1,
                   SIGXCPU},
        OutputCase{"SigkillDuringAGif",
                   {"--scenario", "200000", "-o", "a.gif"},
                   "a.gif",
                   Outcome::kUntouched,
                   -1,
                   "",
                   -1,
                   SIGKILL},
        OutputCase{.name = "ToolkitAbortsWithoutADisplay",
                   .args = {"--sheet", "-o", "a.png"},
                   .target = "a.png",
                   .outcome = Outcome::kUntouched,
                   .exitStatus = -1,
                   .message = "could not connect to display",
                   .environment = {"QT_QPA_PLATFORM=xcb", "DISPLAY"}},
        // Texts on standard output whose write fails.
        OutputCase{.name = "HelpOnAFullDevice",
                   .args = {"--help"},
                   .target = "a.svg",
                   .outcome = Outcome::kUntouched,
                   .exitStatus = 4,
                   .message = "cannot print to standard output: no space left on the device",
                   .standardOutput = StandardOutput::kFullDevice},
        OutputCase{.name = "HelpIntoAClosedPipe",
                   .args = {"--help"},
                   .target = "a.svg",
                   .outcome = Outcome::kUntouched,
                   .exitStatus = 4,
                   .message = "cannot print to standard output: the reading end of the pipe is "
                              "closed",
                   .standardOutput = StandardOutput::kClosedPipe},
        OutputCase{.name = "TraceWithoutStandardOutput",
                   .args = {"--trace", "0", "-o", "a.svg"},
                   .target = "a.svg",
                   .outcome = Outcome::kUntouched,
                   .exitStatus = 4,
                   .message = "cannot print to standard output: the descriptor is not open for "
                              "writing",
                   .standardOutput = StandardOutput::kClosed}),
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

    for (const char* name : {"-", "/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
        const RenderRun both = RunRender(
            TesseractArgs({"--trace", "0", "--format", "svg", "-o", name}), folder.Path());
        EXPECT_EQ(both.exitStatus, 2) << name;
        EXPECT_NE(both.err.find("--trace and -o - both write to standard output"),
                  std::string::npos)
            << both.err;
    }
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
