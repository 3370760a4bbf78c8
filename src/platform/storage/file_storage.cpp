#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/storage/preference_storage.h"

namespace lanternfall {
namespace {

namespace fs = std::filesystem;

/// A real saved game is a few kilobytes; a larger file is not read into memory.
constexpr std::uintmax_t kLargestFile = 4 << 20;

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

/// False with `errno` set.
bool WriteToDisk(const std::string& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    const int error = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written) errno = error;
    return written && closed;
}

class FileStorage final : public PreferenceStorage {
public:
    explicit FileStorage(std::string path) : path_(std::move(path)) {}

    std::string Describe(Copy copy) const override { return copy == Copy::Main ? path_ : path_ + ".bak"; }

    std::optional<std::string> Read(Copy copy) override {
        const std::string path = Describe(copy);
        if (!Exists(path)) return {};
        std::error_code error;
        const std::uintmax_t size = fs::file_size(path, error);
        std::string text(error || size > kLargestFile ? 0 : static_cast<std::size_t>(size), '\0');
        if (!text.empty())
            std::ifstream(path, std::ios::binary).read(text.data(), static_cast<std::streamsize>(size));
        return text;
    }

    bool SetAside(Copy copy) override {
        const std::string path = Describe(copy);
        // A folder or a device named by mistake is not ours to move.
        std::error_code error;
        if (!fs::is_regular_file(path, error)) return !Exists(path);
        std::string aside = path + ".damaged";
        for (int number = 2; Exists(aside); ++number) aside = path + ".damaged-" + std::to_string(number);
        return std::rename(path.c_str(), aside.c_str()) == 0;
    }

    std::optional<std::string> Write(const std::string& text) override {
        std::error_code ignored;
        fs::create_directories(fs::path(path_).parent_path(), ignored);
        const std::string temporary = path_ + ".tmp";
        if (WriteToDisk(temporary, text) && KeepBackup() && std::rename(temporary.c_str(), path_.c_str()) == 0)
            return {};
        const std::string failure = path_ + ": " + std::strerror(errno);
        unlink(temporary.c_str());
        return failure;
    }

private:
    /// By a second name where the file system has those, so that the main file is never absent.
    bool KeepBackup() const {
        if (!Exists(path_)) return true;
        const std::string backup = Describe(Copy::Backup);
        unlink(backup.c_str());
        return link(path_.c_str(), backup.c_str()) == 0 || std::rename(path_.c_str(), backup.c_str()) == 0;
    }

    std::string path_;
};

}  // namespace

std::unique_ptr<PreferenceStorage> MakeFileStorage(std::string path) {
    return std::make_unique<FileStorage>(std::move(path));
}

}  // namespace lanternfall
