#pragma once
// A scratch assets folder, one per process, that a test or a fuzz target writes its own scene and
// template files into; it is emptied when made and removed when it goes. Plain C++ only: the
// fuzz build has no test framework.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace engine::test {

class ScratchAssets {
public:
    explicit ScratchAssets(const std::string& prefix = "scratch-assets")
        : root(std::filesystem::temp_directory_path() /
               (prefix + "-" + std::to_string(::getpid()))) {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    ~ScratchAssets() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;

    // Writes `text` as `file`, a path under the root, with the folders it needs.
    void write(const std::string& file, const std::string& text) const {
        const std::filesystem::path at = root / file;
        std::filesystem::create_directories(at.parent_path());
        std::ofstream(at, std::ios::binary | std::ios::trunc) << text;
    }

    const std::filesystem::path root;
};

}  // namespace engine::test
