#include "figure/FigureFile.h"

#include <sys/stat.h>

#include <new>
#include <string>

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
    m_stream = std::fopen(path.c_str(), "rb");
    if (m_stream == nullptr) {
        return false;
    }
    struct stat info {};
    if (fstat(fileno(m_stream), &info) != 0 || !S_ISREG(info.st_mode)) {
        Close();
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
