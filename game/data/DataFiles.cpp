/*
 * Validates file names, places them in the data folder and replaces files by way of a ".part" file
 * beside the target. The name rules are applied in pathFor; writeAtomically uses the path as
 * given. Failures come back as return values, with a reason text from writeAtomically.
 */
#include "game/data/DataFiles.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "engine/prefs/DataFolder.h"

namespace {

constexpr std::size_t kMaxNameLength = 128;

// One write may take only part of the text: if 4 of 10 bytes are accepted, the loop goes on with
// the other 6. An interrupted call is repeated, and empty text succeeds at once.
bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

bool DataFiles::isPlainFileName(std::string_view name) {
    // The limit counts bytes and leaves out the extension, which pathFor adds later.
    if (name.empty() || name.size() > kMaxNameLength || name == "." || name == "..") return false;
    // Unsigned, so bytes from 0x80 up (UTF-8 letters) don't turn negative and fail the control
    // character test.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
    }
    return true;
}

std::optional<std::filesystem::path> DataFiles::pathFor(std::string_view name,
                                                        std::string_view extension) {
    if (!isPlainFileName(name)) return std::nullopt;
    return engine::DataFolder::path() / (std::string(name) + std::string(extension));
}

bool DataFiles::writeAtomically(const std::filesystem::path& file, std::string_view text,
                                std::string& error) {
    std::filesystem::path temp = file;
    temp += ".part";
    // A part file left behind (or planted: a link to somewhere else) is removed, never followed;
    // the new one must be a fresh file of our own.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
        error = "cannot remove the stale " + temp.string() + ": " + std::strerror(errno);
        return false;
    }
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + temp.string() + ": " + std::strerror(errno);
        return false;
    }
    // Flushed before the rename, so the final name doesn't come to stand for data still waiting to
    // reach the disk.
    bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    // Saved because close may change errno before the message is built.
    int writeErrno = errno;
    bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        error =
            "cannot write " + temp.string() + ": " + std::strerror(written ? errno : writeErrno);
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return false;
    }
    std::error_code ec;
    // Both names are in the same folder, so the rename swaps the file in one step.
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        error = "cannot replace " + file.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}
