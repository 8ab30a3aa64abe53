#pragma once

// Temporary folders for the tests and benchmarks: a scratch folder of their own, and one that is
// the working directory with the figure files the program reads from there.
#include <filesystem>
#include <string>

// A new empty folder under the system's temporary folder, removed with all it holds when the
// object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }
    // Writes `bytes` as the file at `relative`, making the folders on the way.
    void Write(const std::filesystem::path& relative, const std::string& bytes) const;

private:
    std::filesystem::path m_path;
};

// A scratch folder that is the working directory while the object lives, with a Figures/ folder
// that holds the shipped figure files, none, or the hypercube's two files with the given texts;
// the previous working directory comes back at the end.
class FiguresFolder : public ScratchFolder {
public:
    enum class Figures { kShipped, kNone };
    explicit FiguresFolder(Figures figures = Figures::kShipped);
    FiguresFolder(const std::string& vertexText, const std::string& matrixText);
    ~FiguresFolder();
    FiguresFolder(const FiguresFolder&) = delete;
    FiguresFolder& operator=(const FiguresFolder&) = delete;

    // The text of a shipped file of Figures/.
    static std::string Shipped(const std::string& name);

private:
    std::filesystem::path m_previous;
};
