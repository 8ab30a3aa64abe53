/*
 * Makes a uniquely named temporary folder; FiguresFolder adds a Figures folder inside and makes
 * the whole the working directory. That directory belongs to the process, so overlapping
 * FiguresFolder objects must end in reverse order of creation.
 */
#include "ScratchFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "quadrel-test-XXXXXX").string();
    // mkdtemp replaces the six X in place, so the pattern must be writable and afterwards holds
    // the real path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("no temporary folder could be made");
    }
    m_path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

void ScratchFolder::Write(const fs::path& relative, const std::string& bytes) const {
    const fs::path path = m_path / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

FiguresFolder::FiguresFolder(Figures figures) : m_previous(fs::current_path()) {
    fs::create_directory(Path() / "Figures");
    if (figures == Figures::kShipped) {
        for (const char* name : {"Figure1.txt", "Figure1m.txt", "Figure2.txt", "Figure2m.txt"}) {
            Write(fs::path("Figures") / name, Shipped(name));
        }
    }
    fs::current_path(Path());
}

FiguresFolder::FiguresFolder(const std::string& vertexText, const std::string& matrixText)
    : FiguresFolder(Figures::kNone) {
    // The delegated constructor has finished, so the destructor restores the directory even if a
    // Write throws.
    Write("Figures/Figure2.txt", vertexText);
    Write("Figures/Figure2m.txt", matrixText);
}

FiguresFolder::~FiguresFolder() {
    std::error_code ignored;
    // Runs before the base destructor, so the folder is no longer the working directory when it is
    // removed.
    fs::current_path(m_previous, ignored);
}

std::string FiguresFolder::Shipped(const std::string& name) {
    std::ifstream file(fs::path(QUADREL_SOURCE_DIR) / "Figures" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}
