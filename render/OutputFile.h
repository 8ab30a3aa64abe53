#pragma once

// The one file that quadrel-render writes, written so that a failure never leaves a partial file
// or a damaged one: into a temporary file beside the target, flushed to the disk and then renamed
// over the target. The names are bytes, used exactly as given.
#include <cstddef>
#include <string>
#include <string_view>

// The output name that means standard output.
inline constexpr std::string_view kStandardOutputName = "-";
// The cause of a failure that is no system call's: the picture's encoder refused.
inline constexpr int kEncoderFailed = -1;

class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();  // removes the temporary file of an output not committed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Opens the output named `path`. "-" and the names of open descriptors (/dev/stdout,
    // /dev/fd/N) are written straight, as are devices, FIFOs and sockets; any other name is
    // written into a temporary file in the folder of the file it names (a symbolic link's last
    // target), which Commit renames over it. False, with Error() set, when it cannot be opened.
    bool Open(const std::string& path);
    // Writes all `size` bytes; false, with Error() set, when any write fails.
    bool Write(const void* data, std::size_t size);
    bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
    // Flushes the bytes to the disk and puts the file in the target's place. False, with Error()
    // set, when that fails; the temporary file is removed then and the target stays as it was.
    bool Commit();
    // Gives the output up for `cause` (an errno value or kEncoderFailed): the temporary file is
    // removed, the target stays as it was.
    void Abandon(int cause);
    // The errno value of the first failure, 0 while there is none.
    int Error() const { return m_error; }

private:
    bool Fail(int error);
    bool OpenStraight(const std::string& path);
    bool OpenTemporary(const std::string& target);
    void Discard();

    int m_descriptor = -1;
    bool m_straight = false;
    std::string m_target;     // the file the temporary one replaces
    std::string m_temporary;  // empty when written straight
    int m_error = 0;
};

// Why a write failed, in Russian and in English, for an errno value.
struct FailureCause {
    std::string russian;
    std::string english;
};
FailureCause DescribeCause(int error);

// SIGINT, SIGTERM and SIGHUP (unless ignored from the start) remove an open output's temporary
// file, say which signal stopped the work after the write failure's texts `russian` and
// `english`, and end the program with `exitStatus`. SIGPIPE and SIGXFSZ are ignored, so that a
// closed pipe or the file size limit is a write's failure like any other.
void GuardOutputAgainstSignals(int exitStatus, const char* russian, const char* english);
// Set while a line is open on the terminal (the progress bar), so that a signal's message starts
// on a line of its own.
void SetTerminalLineOpen(bool open);
