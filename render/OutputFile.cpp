#include "render/OutputFile.h"

#include <filesystem>

void RemoveUnfinishedOutput(const std::string& path) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ignored))) {
        std::filesystem::remove(path, ignored);
    }
}
