#pragma once

// The one file that quadrel-render writes, written so that a failure never leaves a partial file
// or a damaged one: into an unnamed temporary file in the target's folder (a named one where the
// file system has none), flushed to the disk and then put in the target's place. The names are
// bytes, used exactly as given.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The output name that means standard output.
inline constexpr std::string_view kStandardOutputName = "-";
// Whether `path` is "-" or a name of the standard output's own descriptor (/dev/stdout,
// /dev/fd/1, /proc/self/fd/1), as the name is given.
bool NamesStandardOutput(const std::string& path);
// The cause of a failure that is no system call's: the picture's encoder refused.
inline constexpr int kEncoderFailed = -1;

class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();  // removes the temporary file of an output not committed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Opens the output named `path`. "-" and the names of open descriptors (/dev/stdout,
    // /dev/stderr, /dev/fd/N, /proc/self/fd/N) are written through the descriptor as it was
    // opened (appended to, or written at its offset); devices, FIFOs and sockets are written
    // straight. Any other name is written into a temporary file in the folder of the file it
    // names (a symbolic link's last target), which Commit puts in its place. An existing file
    // that the caller may not write is refused (EACCES), as a shell's redirection refuses it; one
    // with more than one link, or whose owner and group the new file cannot take, is written in
    // place at Commit, so that its links, owner, group and mode stay. False, with Error() set,
    // when it cannot be opened.
    bool Open(const std::string& path);
    // Writes all `size` bytes; false, with Error() set, when any write fails.
    bool Write(const void* data, std::size_t size);
    bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
    // Flushes the bytes to the disk and puts the file in the target's place. False, with Error()
    // set, when that fails; the temporary file is removed then and the target stays as it was
    // (written in place, it may be left incomplete by a failure of the copy itself, after the
    // space for it was taken).
    bool Commit();
    // Gives the output up for `cause` (an errno value or kEncoderFailed): the temporary file is
    // removed, the target stays as it was.
    void Abandon(int cause);
    // The errno value of the first failure, 0 while there is none.
    int Error() const { return m_error; }

private:
    enum class Way { kStraight, kReplace, kInPlace };

    bool Fail(int error);
    bool OpenDescriptor(int number);
    bool OpenStraight(const std::string& path);
    bool OpenTemporary(const std::string& target);
    bool MakeTemporary(const std::string& folder, bool unnamedOnly);
    bool PutInPlace();
    bool PutInTargetsPlace();
    bool LinkUnnamed(const std::string& name);
    void Discard();

    int m_descriptor = -1;
    Way m_way = Way::kStraight;
    std::string m_target;     // the file the temporary one replaces
    std::string m_temporary;  // the temporary file's name while it has one
    int m_error = 0;
};

// Why a write failed, for an errno value.
struct FailureCause {
    std::vector<std::string> texts;  // one in each language of the messages
};
FailureCause DescribeCause(int error);

// SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXCPU, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM and SIGPROF
// (unless ignored from the start) remove an open output's named temporary file, say which signal
// stopped the work after the write failure's `texts` (one a language), and end the program
// with `exitStatus`; SIGABRT removes it and ends the program as it would have. SIGPIPE and
// SIGXFSZ are ignored, so that a closed pipe or the file size limit is a write's failure like any
// other.
void GuardOutputAgainstSignals(int exitStatus, const std::vector<std::string>& texts);
// Set while a line is open on the terminal (the progress bar), so that a signal's message starts
// on a line of its own.
void SetTerminalLineOpen(bool open);

// Writes all of `text` to standard output; 0, or the errno value of the failed write.
int WriteStandardOutput(std::string_view text);
// Standard output and standard error, when closed at the start, are held by a descriptor that
// takes no write, so that no file opened later takes their numbers and a write to them fails.
void HoldClosedStandardStreams();
