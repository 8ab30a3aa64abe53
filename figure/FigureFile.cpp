#include "figure/FigureFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <new>
#include <string>

namespace {

// Opens without blocking, so that a FIFO or a device is turned away before anything waits on it;
// a regular file then reads as usual. -1 when it cannot be opened or is no regular file.
int OpenRegularFile(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        return -1;
    }
    struct stat info {};
    const int flags = fcntl(descriptor, F_GETFL);
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 ||
        fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

}  // namespace

FigureFile::~FigureFile() {
    Close();
}

std::string FigurePath(const char* name) {
    std::string path = name;
    for (char& c : path) {
        if (c == '\\') {
            c = '/';
        }
    }
    return path;
}

bool FigureFile::Open(const char* name) {
    Close();
    std::string path;
    try {
        path = FigurePath(name);
    } catch (const std::bad_alloc&) {  // no exception leaves the loader
        return false;
    }
    const int descriptor = OpenRegularFile(path);
    if (descriptor < 0) {
        return false;
    }
    m_stream = fdopen(descriptor, "rb");
    if (m_stream == nullptr) {
        close(descriptor);
        return false;
    }
    return true;
}

int FigureFile::Read(char* buffer, int size) {
    if (m_stream == nullptr) {
        return -1;
    }
    const std::size_t count = std::fread(buffer, 1, static_cast<std::size_t>(size), m_stream);
    if (std::ferror(m_stream)) {
        return -1;
    }
    return static_cast<int>(count);
}

void FigureFile::Close() {
    if (m_stream != nullptr) {
        std::fclose(m_stream);
        m_stream = nullptr;
    }
}
