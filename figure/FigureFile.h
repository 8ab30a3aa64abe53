#pragma once

#include <cstdio>
#include <string>

// A figure file's name as a path of this system: each `\` becomes `/`.
std::string FigurePath(const char* name);

// The file through which a figure slot reads its two files: open an existing file for reading,
// read up to a given number of bytes, close. Names use `\` or `/` as the path separator and are
// relative to the working directory. A name that cannot be opened, that names anything but a
// regular file (a folder, a FIFO, a device), or whose read fails counts as a file that cannot be
// opened; opening never waits.
class FigureFile {
public:
    FigureFile() = default;
    ~FigureFile();
    FigureFile(const FigureFile&) = delete;
    FigureFile& operator=(const FigureFile&) = delete;

    // Opens `name` for reading; false when it cannot be opened or is not a regular file.
    bool Open(const char* name);
    // Reads up to `size` bytes into `buffer`; the count read, or -1 when the read fails.
    int Read(char* buffer, int size);
    void Close();
    bool IsOpen() const { return m_stream != nullptr; }

private:
    std::FILE* m_stream = nullptr;
};
