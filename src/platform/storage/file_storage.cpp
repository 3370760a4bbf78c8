#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/log.h"
#include "platform/storage/preference_storage.h"

namespace lanternfall {
namespace {

namespace fs = std::filesystem;
using Contents = PreferenceStorage::Contents;

/// A real saved game is a few kilobytes; a larger file is not read into memory.
constexpr std::size_t kLargestFile = 4 << 20;
/// A chain of links longer than this is taken for a loop.
constexpr int kLongestChain = 40;
/// Followed by the number of the process that writes it, so that two games never share one.
constexpr std::string_view kTemporary = ".tmp-";

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

/// The path and what went wrong with it, from `errno`.
std::string Failure(const std::string& path) { return path + ": " + std::strerror(errno); }

/// Whether a failed open found no file at the name, rather than one that is there but cannot be read.
bool IsAbsence(int error) { return error == ENOENT || error == ENOTDIR; }

/// Reads `file` to its end, or to just past the largest saved game. False with `errno` set.
bool ReadToEnd(int file, std::string& text) {
    char chunk[1 << 14];
    while (text.size() <= kLargestFile) {
        const ssize_t count = read(file, chunk, sizeof chunk);
        if (count == 0) return true;
        if (count < 0 && errno != EINTR) return false;
        text.append(chunk, static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    }
    return true;
}

/// Which file, at which change: a file written in place keeps its number but not its size or change time.
std::string StampOf(const struct stat& status) {
    return std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino) + ":" +
           std::to_string(status.st_size) + ":" + std::to_string(status.st_ctim.tv_sec) + "." +
           std::to_string(status.st_ctim.tv_nsec);
}

/// What the open `file` holds. Its size and its text come from the same file, whatever is renamed over its
/// name meanwhile; a size taken by the name could belong to another file, and cut a valid game short.
Contents ReadOpen(int file, const std::string& path) {
    struct stat status {};
    if (fstat(file, &status) != 0) return {.Unreadable = Failure(path)};
    if (!S_ISREG(status.st_mode)) return {};
    std::string text;
    const bool small = static_cast<std::uintmax_t>(status.st_size) <= kLargestFile;
    if (small && !ReadToEnd(file, text)) return {.Unreadable = Failure(path)};
    // Taken after the text, so that a write while it was read shows as a change before the next read.
    if (fstat(file, &status) != 0) return {.Unreadable = Failure(path)};
    return {.Text = text.size() > kLargestFile ? std::string() : std::move(text), .Stamp = StampOf(status)};
}

/// What the file at `path` holds, or why it cannot be read.
Contents ReadWhole(const std::string& path) {
    // A folder or a device holds no saved game, and opening a device can do things of its own.
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return {};
    // A pipe put at the name meanwhile would otherwise hold the game at its start until someone wrote to it.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) return IsAbsence(errno) ? Contents{} : Contents{.Unreadable = Failure(path)};
    Contents contents = ReadOpen(file, path);
    close(file);
    return contents;
}

/// The file at the end of the links at `path`. Saving in its folder keeps the links, which a user may have
/// made to keep the game in a folder of their choice.
std::string FollowLinks(const std::string& path) {
    std::error_code notALink;
    fs::path file = fs::absolute(path, notALink);
    if (notALink) file = path;
    for (int hop = 0; hop < kLongestChain; ++hop) {
        const fs::path next = fs::read_symlink(file, notALink);
        if (notALink) break;
        file = file.parent_path() / next;
    }
    return file;
}

std::string TemporaryName(const std::string& file) {
    return file + std::string(kTemporary) + std::to_string(getpid());
}

/// Removes the temporary files that games which are no longer running left beside `file`, when they were cut
/// off in mid-save.
void SweepTemporaries(const std::string& file) {
    const fs::path folder = fs::path(file).parent_path();
    const std::string prefix = fs::path(file).filename().string() + std::string(kTemporary);
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        pid_t writer = 0;
        const char* last = name.data() + name.size();
        if (!name.starts_with(prefix)) continue;
        const auto [stop, problem] = std::from_chars(name.data() + prefix.size(), last, writer);
        if (problem == std::errc() && stop == last && writer > 0 && kill(writer, 0) != 0 && errno == ESRCH)
            unlink(entry->path().c_str());
    }
}

/// The mode that the owner gave a file of the game, such as one that keeps it from other users; none where
/// there is no such file. A link's own mode says nothing of the file.
std::optional<mode_t> ModeOf(const fs::file_status& status) {
    if (!fs::is_regular_file(status)) return {};
    return static_cast<mode_t>(status.permissions() & fs::perms::all);
}

bool WriteAll(int file, const std::string& text) {
    std::size_t done = 0;
    for (ssize_t count = 1; count > 0 && done < text.size(); done += std::max<ssize_t>(count, 0))
        count = write(file, text.data() + done, text.size() - done);
    return done == text.size();
}

/// Writes `text` into a file that nobody else holds: whatever is at the name, a link to another file or a
/// file left by a process that had this number before, is removed rather than written through. The file gets
/// `mode`, or without one the mode that the user's umask gives a new file. False with `errno` set.
bool WriteNew(const std::string& path, const std::string& text, std::optional<mode_t> mode) {
    unlink(path.c_str());
    // Created no more open than `mode`, so that a private game is never readable by others, even for a moment.
    const int file =
        open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode.value_or(0666));
    if (file < 0) return false;
    const bool written = (!mode || fchmod(file, *mode) == 0) && WriteAll(file, text) && fsync(file) == 0;
    const int error = errno;
    const bool closed = close(file) == 0;
    if (!written) errno = error;
    return written && closed;
}

/// Until the folder is on the disk, a power cut can lose the name that a rename gave.
bool FlushFolder(const std::string& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return false;
    // A file system that cannot flush a folder says so, and keeps its names as well as it can.
    const bool flushed = fsync(handle) == 0 || errno == EINVAL;
    const int error = errno;
    close(handle);
    errno = error;
    return flushed;
}

/// How keeping the backup went.
struct Backup {
    /// The file is now only at the backup's name, until the save takes its place.
    bool Moved = false;
    std::optional<std::string> Failure;
};

/// Keeps `file` as `backup` by a second name where the file system has those, so that the file is never
/// absent. A link at the backup's name is replaced, never followed.
Backup KeepBackup(const std::string& file, const std::string& backup) {
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(file, error))) return {};
    if (unlink(backup.c_str()) != 0 && errno != ENOENT) return {.Failure = Failure(backup)};
    // Another game on the same file may have kept a backup, or replaced the file, an instant before. Moving
    // the file would then leave no game at all until the other's rename.
    if (link(file.c_str(), backup.c_str()) == 0 || errno == EEXIST || errno == ENOENT) return {};
    if (std::rename(file.c_str(), backup.c_str()) == 0) return {.Moved = true};
    return {.Failure = Failure(backup)};
}

class FileStorage final : public PreferenceStorage {
public:
    explicit FileStorage(std::string path) : path_(std::move(path)) { SweepTemporaries(FollowLinks(path_)); }

    std::string Describe(Copy copy) const override {
        const std::string file = FollowLinks(path_);
        return copy == Copy::Main ? file : file + ".bak";
    }

    Contents Read(Copy copy) override { return ReadWhole(Describe(copy)); }

    bool SetAside(Copy copy) override {
        const std::string path = Describe(copy);
        // A folder or a device named by mistake is not ours to move.
        std::error_code error;
        if (!fs::is_regular_file(path, error)) return !Exists(path);
        std::string aside = path + ".damaged";
        for (int number = 2; Exists(aside); ++number) aside = path + ".damaged-" + std::to_string(number);
        const std::optional<mode_t> mode = ModeOf(fs::symlink_status(path, error));
        if (std::rename(path.c_str(), aside.c_str()) != 0) return false;
        if (copy == Copy::Main) damagedMode_ = mode;
        return true;
    }

    std::optional<std::string> Write(const std::string& text) override {
        const std::string file = Describe(Copy::Main);
        // Only a file of ours is replaced: not a folder, a device, or a loop of links.
        std::error_code error;
        const fs::file_status status = fs::symlink_status(file, error);
        if (fs::exists(status) && !fs::is_regular_file(status)) return file + ": not a file";
        const std::string folder = fs::path(file).parent_path();
        if (!fs::create_directories(folder, error) && error) return folder + ": " + error.message();
        const std::string temporary = TemporaryName(file);
        const std::string backup = Describe(Copy::Backup);
        if (!WriteNew(temporary, text, ModeToKeep(status, backup))) return Abandon(temporary, temporary);
        const Backup kept = KeepBackup(file, backup);
        WarnOfBackup(kept.Failure);
        if (std::rename(temporary.c_str(), file.c_str()) != 0) {
            const std::string failure = Abandon(temporary, file);
            // Until the next try the game would be only at the backup's name, and a game started meanwhile
            // would take it for a lost one.
            if (kept.Moved) std::rename(backup.c_str(), file.c_str());
            return failure;
        }
        damagedMode_.reset();
        if (!FlushFolder(folder)) return Failure(folder);
        return {};
    }

private:
    /// The mode of the game that a save replaces, or else of the one that it recovers: the damaged game moved
    /// aside, or the backup that play went on from. Without this a game that its owner kept private would be
    /// readable by all once it had been recovered.
    std::optional<mode_t> ModeToKeep(const fs::file_status& file, const std::string& backup) const {
        std::error_code error;
        if (const std::optional<mode_t> mode = ModeOf(file)) return mode;
        if (damagedMode_) return damagedMode_;
        return ModeOf(fs::symlink_status(backup, error));
    }

    /// Removes the temporary file after `failed` went wrong, and says what that was.
    static std::string Abandon(const std::string& temporary, const std::string& failed) {
        const std::string failure = Failure(failed);
        unlink(temporary.c_str());
        return failure;
    }

    /// The game is still saved whole without a backup, so a backup that cannot be kept is told once, while it
    /// lasts.
    void WarnOfBackup(const std::optional<std::string>& failure) {
        if (failure && !backupFailing_) Log::Warning("the saved game is kept without a backup: " + *failure);
        backupFailing_ = failure.has_value();
    }

    std::string path_;
    bool backupFailing_ = false;
    /// The mode of the damaged game last moved aside from the file's name, until a save takes its place.
    std::optional<mode_t> damagedMode_;
};

}  // namespace

std::unique_ptr<PreferenceStorage> MakeFileStorage(std::string path) {
    return std::make_unique<FileStorage>(std::move(path));
}

}  // namespace lanternfall
