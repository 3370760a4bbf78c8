#include "platform/storage/preferences.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "support/engine_test.h"

namespace lanternfall {
namespace {

namespace fs = std::filesystem;

/// The folders flushed to disk while a test watches, each with what the saved game held at that moment.
struct FolderFlushes {
    std::string Game;
    std::vector<std::pair<std::string, std::string>> Seen;
};
FolderFlushes* watching = nullptr;

/// What the system's calls below do otherwise than usual, to reach cases that a disk rarely shows.
struct Interposed {
    /// A second name for a file cannot be made, as on a file system without them.
    bool LinksFail = false;
    /// How many more renames of a temporary file fail.
    int TemporaryRenamesToFail = 0;
    /// Each look at this file by its name replaces it with the next of `Games`, by rename, as a sync tool or a
    /// second game may at any moment. Whatever looks at the name twice thus finds two different files.
    std::string Replaced;
    std::vector<std::string> Games;
    std::size_t Next = 0;
    /// This many opens of this file find it emptied in place, just after `Whole` was written over it, as a
    /// copy over it does at each turn of a loop.
    std::string Emptied;
    std::string Whole;
    int Empties = 0;
};
Interposed interposed;

void EmptyIfOpened(const char* path) {
    if (interposed.Emptied.empty() || path != interposed.Emptied) return;
    const int handle = openat(AT_FDCWD, path, O_WRONLY | O_TRUNC | O_CLOEXEC);
    write(handle, interposed.Whole.data(), interposed.Whole.size());
    // The last copy ends whole.
    if (interposed.Empties-- > 0)
        ftruncate(handle, 0);
    else
        interposed.Emptied.clear();
    close(handle);
}

void ReplaceIfLookedAt(const char* path) {
    if (interposed.Replaced.empty() || path != interposed.Replaced) return;
    const std::string next = interposed.Replaced + ".next";
    const std::string& game = interposed.Games[interposed.Next++ % interposed.Games.size()];
    linkat(AT_FDCWD, game.c_str(), AT_FDCWD, next.c_str(), 0);
    renameat(AT_FDCWD, next.c_str(), AT_FDCWD, path);
}

}  // namespace
}  // namespace lanternfall

extern "C" int link(const char* from, const char* to) noexcept {
    if (lanternfall::interposed.LinksFail) return errno = EPERM, -1;
    return linkat(AT_FDCWD, from, AT_FDCWD, to, 0);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    using lanternfall::interposed;
    if (std::strstr(from, ".tmp-") && interposed.TemporaryRenamesToFail > 0) {
        --interposed.TemporaryRenamesToFail;
        return errno = EIO, -1;
    }
    return renameat(AT_FDCWD, from, AT_FDCWD, to);
}

extern "C" int stat(const char* path, struct stat* status) noexcept {
    const int result = fstatat(AT_FDCWD, path, status, 0);
    lanternfall::ReplaceIfLookedAt(path);
    return result;
}

extern "C" int open(const char* path, int flags, ...) {
    int mode = 0;
    if (flags & O_CREAT) {
        va_list rest;
        va_start(rest, flags);
        mode = va_arg(rest, int);
        va_end(rest);
    }
    lanternfall::EmptyIfOpened(path);
    const int handle = openat(AT_FDCWD, path, flags, mode);
    lanternfall::ReplaceIfLookedAt(path);
    return handle;
}

/// Stands in for the system's call, so that a test sees which folders a save flushes and when.
extern "C" int fsync(int handle) {
    using namespace lanternfall;
    struct stat status {};
    if (watching && fstat(handle, &status) == 0 && S_ISDIR(status.st_mode)) {
        std::ifstream game(watching->Game, std::ios::binary);
        watching->Seen.emplace_back(fs::read_symlink("/proc/self/fd/" + std::to_string(handle)),
                                    std::string(std::istreambuf_iterator<char>(game), {}));
    }
    return static_cast<int>(syscall(SYS_fsync, handle));
}

namespace lanternfall {
namespace {

class PreferencesTest : public EngineTest {
protected:
    // The engine writes once more when it ends, which must happen while the folder is there.
    ~PreferencesTest() override { Restart(); }

    void Launch(std::string_view file = "save.json") {
        Restart({.Storage = MakeFileStorage(Folder.Path(file))});
    }

    /// Every name in a folder of the test's, so that a test sees all that a save left behind.
    std::set<std::string> Names(std::string_view folder = {}) const {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder.Path(folder)))
            names.insert(entry.path().filename());
        return names;
    }

    TemporaryFolder Folder;
};

/// Who plays where the permission of a file must bind: root reads every file whatever its mode, and so plays as
/// `nobody`. None where there is no such user.
std::optional<std::pair<uid_t, gid_t>> UnprivilegedPlayer() {
    if (geteuid() != 0) return std::pair(geteuid(), getegid());
    const passwd* nobody = getpwnam("nobody");
    if (!nobody || nobody->pw_uid == 0) return {};
    return std::pair(nobody->pw_uid, nobody->pw_gid);
}

std::string ReadToEnd(int handle) {
    std::string text;
    char chunk[256];
    for (ssize_t count; (count = read(handle, chunk, sizeof chunk)) > 0;) text.append(chunk, count);
    return text;
}

mode_t ModeOf(const std::string& path) {
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

/// The name a save of this process writes first.
std::string TemporaryOf(const std::string& file, pid_t process = getpid()) {
    return file + ".tmp-" + std::to_string(process);
}

TEST_F(PreferencesTest, TheFrameThatChangesAValueWritesItAndKeepsTheLastFile) {
    Launch();
    Preferences::SetInt("Money", 120);
    RunFrames();
    const std::string first = Folder.Read("save.json");
    Preferences::SetFloat("Offset", 1.5f);
    Preferences::SetString("Level", "dojo");
    RunFrames();
    Preferences::SetInt("Money", 120);
    RunFrames();
    EXPECT_EQ(Folder.Read("save.json.bak"), first);
    Launch();
    EXPECT_EQ(Preferences::GetInt("Money"), 120);
    EXPECT_EQ(Preferences::GetFloat("Offset"), 1.5f);
    EXPECT_EQ(Preferences::GetString("Level"), "dojo");
}

TEST_F(PreferencesTest, WrongTypesReadAsTheDefaultAndAreKept) {
    Folder.Write("save.json", R"({"a": "7", "b": 1.5, "c": [1], "d": 3, "huge": 99999999999, "far": 1e300})");
    Launch();
    for (const char* key : {"a", "b", "c", "absent"}) EXPECT_EQ(Preferences::GetInt(key, -1), -1) << key;
    EXPECT_EQ(Preferences::GetString("d", "none"), "none");
    EXPECT_EQ(Preferences::GetInt("huge"), std::numeric_limits<int>::max());
    EXPECT_EQ(Preferences::GetFloat("far", 2), 2);
    Preferences::SetInt("d", 4);
    Launch();
    EXPECT_EQ(Preferences::GetString("a"), "7");
}

TEST_F(PreferencesTest, EachDamagedFileIsMovedAsideAndTheBackupTakesOver) {
    const std::string damaged[] = {"", R"({"Money": 1)", "[1]", std::string("\xff\0\x01", 3),
                                   "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}"};
    Folder.Write("save.json.bak", R"({"Money": 50})");
    Folder.Write("save.json.tmp", R"({"Money": 9)");
    int number = 0;
    for (const std::string& text : damaged) {
        Folder.Write("save.json", text);
        Launch();
        RunFrames();
        EXPECT_EQ(Preferences::GetInt("Money"), 50);
        EXPECT_EQ(CountLogged("is damaged"), ++number);
        const std::string aside = "save.json.damaged" + (number > 1 ? "-" + std::to_string(number) : "");
        EXPECT_TRUE(std::filesystem::exists(Folder.Path(aside)));
        EXPECT_EQ(Folder.Read(aside), text);
        EXPECT_EQ(Folder.Read("save.json"), Preferences::Text());
    }
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedOnceAndTriedAgain) {
    Folder.Write("blocked", "a file where the folder should be");
    Launch("blocked/save.json");
    Preferences::SetInt("Money", 5);
    RunSeconds(7);
    EXPECT_EQ(CountLogged("cannot save"), 1);
    std::filesystem::remove(Folder.Path("blocked"));
    RunSeconds(3);
    EXPECT_EQ(Folder.Read("blocked/save.json"), Preferences::Text());
}

TEST_F(PreferencesTest, AWriteCutShortLeavesTheOldGameWhole) {
    Folder.Write("save.json", R"({"Money": 50})");
    Launch();
    Preferences::SetString("Name", std::string(1000, 'x'));
    // Files may grow to a few bytes only, so the save stops partway as on a full disk.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small{16, limit.rlim_max};
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    RunFrames();
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(CountLogged("File too large"), 1);
    EXPECT_EQ(Folder.Read("save.json"), R"({"Money": 50})");
    EXPECT_EQ(Names(), std::set<std::string>{"save.json"});
}

TEST_F(PreferencesTest, TheTemporaryFileIsAlwaysANewFileOfItsOwn) {
    Folder.Write("notes.txt", "notes");
    const std::string mine = TemporaryOf("save.json");
    for (const std::string& name : {std::string("save.json.tmp"), mine})
        fs::create_symlink("notes.txt", Folder.Path(name));
    // What games that have ended left behind is swept away; the file of a game still running is not.
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string running = TemporaryOf("save.json", getppid());
    Folder.Write(TemporaryOf("save.json", ended), "{");
    Folder.Write(running, "{");
    Launch();
    Preferences::SetInt("Money", 5);
    RunFrames();
    EXPECT_EQ(Folder.Read("notes.txt"), "notes");
    EXPECT_EQ(Folder.Read("save.json"), Preferences::Text());
    EXPECT_EQ(Names(), (std::set<std::string>{"notes.txt", "save.json", "save.json.tmp", running}));
}

TEST_F(PreferencesTest, TwoGamesOnOneFileNeverMixTheirSaves) {
    Folder.Write("save.json", R"({"First": 0, "Last": 0})");
    Launch();
    std::vector<pid_t> writers;
    for (int writer = 0; writer < 2; ++writer) {
        const pid_t process = fork();
        ASSERT_GE(process, 0);
        for (int count = 1; process == 0; ++count) {
            Preferences::SetInt("First", count);
            Preferences::SetInt("Last", count);
            RunFrames();
            if (count == 200) _exit(CountLogged("cannot save"));
        }
        writers.push_back(process);
    }
    // What a third game would read at any moment while the two save.
    int reads = 0;
    int torn = 0;
    std::vector<int> failures;
    while (failures.size() < writers.size()) {
        const nlohmann::json game = nlohmann::json::parse(Folder.Read("save.json"), nullptr, false);
        torn += !game.is_object() || game.value("First", -1) != game.value("Last", -2);
        ++reads;
        for (pid_t& writer : writers) {
            int status = 0;
            if (writer > 0 && waitpid(writer, &status, WNOHANG) == writer) {
                failures.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
                writer = 0;
            }
        }
    }
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_EQ(failures, std::vector<int>(2, 0));
    EXPECT_EQ(Names(), (std::set<std::string>{"save.json", "save.json.bak"}));
}

TEST_F(PreferencesTest, AFolderOrALinkBesideTheGameDoesNotStopItsSave) {
    struct Case {
        const char* Name;
        bool IsFolder;
        /// How many times the save warns that it names, in two saves.
        int Warnings;
    };
    const Case cases[] = {{"save.json.bak", true, 1}, {"save.json.tmp", true, 0}, {"save.json.bak", false, 0}};
    int number = 0;
    for (const Case& test : cases) {
        const std::string folder = "case" + std::to_string(++number);
        const std::string obstacle = Folder.Path(folder + "/" + test.Name);
        fs::create_directories(Folder.Path(folder));
        // A link here leads to a file that nothing may create.
        if (test.IsFolder)
            fs::create_directory(obstacle);
        else
            fs::create_symlink("notes.txt", obstacle);
        Logged.clear();
        Launch(folder + "/save.json");
        Preferences::SetInt("Money", 1);
        RunFrames();
        const std::string first = Preferences::Text();
        Preferences::SetInt("Money", 2);
        RunFrames();
        EXPECT_EQ(Folder.Read(folder + "/save.json"), Preferences::Text()) << obstacle;
        EXPECT_EQ(CountLogged("cannot save"), 0) << obstacle;
        EXPECT_EQ(CountLogged(obstacle + ":"), test.Warnings) << obstacle;
        EXPECT_EQ(fs::is_directory(fs::symlink_status(obstacle)), test.IsFolder) << obstacle;
        EXPECT_FALSE(fs::exists(Folder.Path(folder + "/notes.txt")));
        if (!test.IsFolder) {
            EXPECT_EQ(Folder.Read(folder + "/save.json.bak"), first);
        }
    }
}

TEST_F(PreferencesTest, ALinkAtTheSavesNameIsKeptAndTheSaveLandsBesideItsTarget) {
    fs::create_directory(Folder.Path("synced"));
    fs::create_symlink(Folder.Path("synced/game.json"), Folder.Path("chain"));
    fs::create_symlink("chain", Folder.Path("save.json"));
    Launch();
    Preferences::SetInt("Money", 1);
    RunFrames();
    const std::string first = Preferences::Text();
    Preferences::SetInt("Money", 2);
    RunFrames();
    EXPECT_TRUE(fs::is_symlink(Folder.Path("save.json")));
    EXPECT_EQ(Names(), (std::set<std::string>{"chain", "save.json", "synced"}));
    EXPECT_EQ(Names("synced"), (std::set<std::string>{"game.json", "game.json.bak"}));
    EXPECT_EQ(Folder.Read("synced/game.json"), Preferences::Text());
    EXPECT_EQ(Folder.Read("synced/game.json.bak"), first);

    // A damaged game is moved aside where it is, and the link still leads to the next save.
    Folder.Write("synced/game.json", "{");
    Launch();
    EXPECT_EQ(Preferences::GetInt("Money"), 1);
    EXPECT_EQ(CountLogged("synced/game.json is damaged"), 1);
    RunFrames();
    EXPECT_TRUE(fs::is_symlink(Folder.Path("save.json")));
    EXPECT_EQ(Folder.Read("synced/game.json.damaged"), "{");
    EXPECT_EQ(Folder.Read("synced/game.json"), Preferences::Text());
}

TEST_F(PreferencesTest, TheFolderIsFlushedOnceTheNewNameIsInIt) {
    fs::create_directory(Folder.Path("synced"));
    fs::create_symlink("synced/game.json", Folder.Path("link.json"));
    const std::pair<const char*, const char*> cases[] = {{"save.json", ""}, {"link.json", "synced"}};
    for (const auto& [file, folder] : cases) {
        Launch(file);
        FolderFlushes flushes{.Game = Folder.Path(file)};
        watching = &flushes;
        Preferences::SetString("Level", file);
        RunFrames();
        watching = nullptr;
        ASSERT_FALSE(flushes.Seen.empty()) << file;
        EXPECT_TRUE(fs::equivalent(flushes.Seen.back().first, Folder.Path(folder))) << file;
        EXPECT_EQ(flushes.Seen.back().second, Preferences::Text()) << file;
    }
}

TEST_F(PreferencesTest, SomethingOtherThanAFileAtTheNameIsNeitherReadNorReplaced) {
    mkfifo(Folder.Path("pipe.json").c_str(), 0600);
    fs::create_directory(Folder.Path("folder.json"));
    // A game held at its start by a pipe that nobody writes to ends here, and fails.
    alarm(10);
    for (const char* name : {"pipe.json", "folder.json"}) {
        Logged.clear();
        Launch(name);
        Preferences::SetInt("Money", 5);
        RunSeconds(3);
        EXPECT_EQ(CountLogged(Folder.Path(name) + ": not a file"), 1) << name;
        EXPECT_EQ(CountLogged("damaged"), 0) << name;
    }
    alarm(0);
    EXPECT_TRUE(fs::is_fifo(Folder.Path("pipe.json")));
    EXPECT_TRUE(fs::is_directory(Folder.Path("folder.json")));
}

TEST_F(PreferencesTest, AGameThatThePlayerMayNotReadIsLeftAsItIsAndNothingIsSaved) {
    const std::optional<std::pair<uid_t, gid_t>> player = UnprivilegedPlayer();
    if (!player) GTEST_SKIP() << "no user but root to play as";
    const auto [uid, gid] = *player;
    // The player must reach the folders inside.
    fs::permissions(Folder.Path(), fs::perms::others_exec, fs::perm_options::add);
    struct Case {
        const char* Folder;
        /// Root's, as a file left by a game once started with sudo; otherwise the player's own.
        bool RootOwns;
        mode_t Mode;
        const char* Backup;
        /// What the game plays on with.
        int Money;
    };
    const Case cases[] = {{"own", false, 0000, nullptr, 0}, {"roots", true, 0600, R"({"Money": 50})", 50}};
    const std::string game = R"({"Money": 120})";
    for (const Case& test : cases) {
        const std::string file = Folder.Path(std::string(test.Folder) + "/save.json");
        Folder.Write(std::string(test.Folder) + "/save.json", game);
        if (test.Backup) Folder.Write(std::string(test.Folder) + "/save.json.bak", test.Backup);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Folder.Path(test.Folder)))
            ASSERT_EQ(chown(entry.path().c_str(), uid, gid), 0);
        if (test.RootOwns && chown(file.c_str(), 0, 0) != 0) GTEST_SKIP() << "cannot give a file to root";
        ASSERT_EQ(chown(Folder.Path(test.Folder).c_str(), uid, gid), 0);
        chmod(file.c_str(), test.Mode);
        const std::set<std::string> names = Names(test.Folder);

        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            const bool dropped =
                geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(gid) == 0 && setuid(uid) == 0);
            // A player who may read the file after all, or may not use the folder, would test nothing.
            if (!dropped || access(file.c_str(), R_OK) == 0 ||
                access(Folder.Path(test.Folder).c_str(), W_OK | X_OK) != 0)
                _exit(255);
            Logged.clear();
            Launch(std::string(test.Folder) + "/save.json");
            const int money = Preferences::GetInt("Money");
            Preferences::SetInt("Money", money + 1);
            RunSeconds(5);
            // The engine's last save, as the game quits.
            Restart();
            for (const LogLine& line : Logged) {
                const std::string text = line.Text + "\n";
                write(report[1], text.data(), text.size());
            }
            _exit(money);
        }
        close(report[1]);
        const std::string log = ReadToEnd(report[0]);
        close(report[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << test.Folder;
        if (WEXITSTATUS(status) == 255) GTEST_SKIP() << "the permissions of files do not bind a player here";
        EXPECT_EQ(WEXITSTATUS(status), test.Money) << test.Folder;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find(file + ": " + std::strerror(EACCES)), std::string::npos) << log;
        EXPECT_EQ(Folder.Read(std::string(test.Folder) + "/save.json"), game) << test.Folder;
        EXPECT_EQ(ModeOf(file), test.Mode) << test.Folder;
        if (test.Backup) {
            EXPECT_EQ(Folder.Read(std::string(test.Folder) + "/save.json.bak"), test.Backup);
        }
        EXPECT_EQ(Names(test.Folder), names) << test.Folder;
    }
}

TEST_F(PreferencesTest, ASaveKeepsTheModeOfTheGameThatItReplaces) {
    // Setting the umask is the only way to learn it.
    const mode_t mask = umask(022);
    umask(mask);
    fs::create_directory(Folder.Path("synced"));
    fs::create_symlink("synced/game.json", Folder.Path("link.json"));
    struct Case {
        const char* Name;
        const char* File;
        /// None for a new game, which gets the mode of any new file of the user's.
        std::optional<mode_t> Mode;
    };
    const Case cases[] = {{"save.json", "save.json", 0600},
                          {"link.json", "synced/game.json", 0640},
                          {"new.json", "new.json", {}}};
    for (const Case& test : cases) {
        const std::string file = Folder.Path(test.File);
        if (test.Mode) {
            Folder.Write(test.File, "{}");
            chmod(file.c_str(), *test.Mode);
        }
        Launch(test.Name);
        for (int money = 1; money <= 2; ++money) {
            Preferences::SetInt("Money", money);
            RunFrames();
        }
        EXPECT_EQ(Folder.Read(test.File), Preferences::Text()) << test.Name;
        EXPECT_EQ(ModeOf(file), test.Mode.value_or(0666 & ~mask)) << test.Name;
        EXPECT_EQ(ModeOf(file + ".bak"), test.Mode.value_or(0666 & ~mask)) << test.Name;
    }
    EXPECT_TRUE(fs::is_symlink(Folder.Path("link.json")));
}

TEST_F(PreferencesTest, ARecoveredGameKeepsTheModeOfTheCopyThatItComesFrom) {
    struct Case {
        const char* Folder;
        /// The modes of a damaged game at the file's name and of a whole backup beside it; none where there is
        /// no such file.
        std::optional<mode_t> Damaged;
        std::optional<mode_t> Backup;
        mode_t Kept;
    };
    const Case cases[] = {{"both", 0600, 0600, 0600}, {"backup", {}, 0600, 0600}, {"damaged", 0640, {}, 0640}};
    for (const Case& test : cases) {
        const std::string file = Folder.Path(std::string(test.Folder) + "/save.json");
        fs::create_directory(Folder.Path(test.Folder));
        const std::pair<std::optional<mode_t>, std::string> copies[] = {{test.Damaged, file},
                                                                        {test.Backup, file + ".bak"}};
        for (const auto& [mode, path] : copies) {
            if (!mode) continue;
            std::ofstream(path) << (path == file ? "{" : R"({"Money": 50})");
            chmod(path.c_str(), *mode);
        }
        Launch(std::string(test.Folder) + "/save.json");
        for (int money = 51; money <= 52; ++money) {
            Preferences::SetInt("Money", money);
            RunFrames();
        }
        EXPECT_EQ(Preferences::Text(), Folder.Read(std::string(test.Folder) + "/save.json")) << test.Folder;
        EXPECT_EQ(ModeOf(file), test.Kept) << test.Folder;
        EXPECT_EQ(ModeOf(file + ".bak"), test.Kept) << test.Folder;
    }
}

TEST_F(PreferencesTest, AGameMovedToTheBackupByASaveThatFailsIsPutBack) {
    const std::string file = Folder.Path("save.json");
    Folder.Write("save.json", R"({"Money": 1})");
    chmod(file.c_str(), 0600);
    Launch();
    // Without a second name the old game can only be moved to the backup's, and then the new one fails to
    // take its place.
    interposed = {.LinksFail = true, .TemporaryRenamesToFail = 1};
    Preferences::SetInt("Money", 2);
    RunFrames();
    EXPECT_EQ(CountLogged("cannot save"), 1);
    EXPECT_EQ(Folder.Read("save.json"), R"({"Money": 1})");
    RunSeconds(3);
    interposed = {};
    EXPECT_EQ(Folder.Read("save.json"), Preferences::Text());
    EXPECT_EQ(Folder.Read("save.json.bak"), R"({"Money": 1})");
    EXPECT_EQ(ModeOf(file), 0600u);
    EXPECT_EQ(ModeOf(file + ".bak"), 0600u);
}

TEST_F(PreferencesTest, AGameCopiedOverInPlaceAsItIsReadIsNeverTakenForDamaged) {
    const std::string game = R"({"Money": 120})";
    struct Case {
        /// How many of the game's reads find it just emptied by a copy that has begun to write it anew.
        int Emptied;
        int Money;
        /// Whether the run saves nothing, since the file may yet hold a game.
        bool LeftUnread;
    };
    // The first finds it empty at more reads than would agree that a file which nobody writes is damaged.
    for (const Case& test : {Case{8, 120, false}, Case{1000, 50, true}}) {
        Restart();
        Logged.clear();
        Folder.Write("save.json", game);
        Folder.Write("save.json.bak", R"({"Money": 50})");
        interposed = {.Emptied = Folder.Path("save.json"), .Whole = game, .Empties = test.Emptied};
        Launch();
        interposed = {};
        EXPECT_EQ(Preferences::GetInt("Money"), test.Money) << test.Emptied;
        EXPECT_EQ(CountLogged("damaged"), 0) << test.Emptied;
        EXPECT_EQ(CountLogged("without saving"), test.LeftUnread) << test.Emptied;
        EXPECT_EQ(Names(), (std::set<std::string>{"save.json", "save.json.bak"})) << test.Emptied;
    }
}

TEST_F(PreferencesTest, AGameReplacedWhileItIsReadIsReadWholeOldOrNew) {
    // Three valid games of different lengths, so that a read which mixes two comes out short or long.
    const std::string games[] = {"{\"Money\": 1}\n", "{\"Name\": \"" + std::string(3000, 'x') + "\"}\n",
                                 "{\"Name\": \"" + std::string(40000, 'y') + "\"}\n"};
    Interposed replacing{.Replaced = Folder.Path("save.json")};
    for (int game = 0; game < 3; ++game) {
        const std::string name = "game" + std::to_string(game) + ".json";
        Folder.Write(name, games[game]);
        replacing.Games.push_back(Folder.Path(name));
    }
    Folder.Write("save.json", games[0]);
    const std::unique_ptr<PreferenceStorage> storage = MakeFileStorage(Folder.Path("save.json"));
    replacing.Next = 1;
    interposed = replacing;
    std::set<std::string> seen;
    int mixed = 0;
    for (int read = 0; read < 6; ++read) {
        const std::string text = storage->Read(PreferenceStorage::Copy::Main).Text.value_or("absent");
        mixed += std::find(std::begin(games), std::end(games), text) == std::end(games);
        seen.insert(text);
    }
    const std::size_t replacements = interposed.Next - 1;
    interposed = {};
    EXPECT_EQ(mixed, 0) << "in " << replacements << " replacements";
    // With one game alone, the replacements never reached the reads and the count above proves nothing.
    EXPECT_GE(seen.size(), 2u);
}

TEST_F(PreferencesTest, AProcessKilledInMidSaveLeavesTheOldGameOrTheNew) {
    Folder.Write("save.json", R"({"First": 0, "Last": 0})");
    int reached = 0;
    for (int kill = 0; kill < 200; ++kill) {
        Launch();
        ASSERT_EQ(Preferences::GetInt("First", -1), Preferences::GetInt("Last", -2));
        ASSERT_GE(Preferences::GetInt("First"), reached);
        reached = Preferences::GetInt("First");
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        for (int count = reached + 1; saver == 0; ++count) {
            Preferences::SetInt("First", count);
            Preferences::SetInt("Last", count);
            RunFrames();
        }
        // Until the saver is at work, and then a little longer each time.
        for (const std::string before = Folder.Read("save.json"); Folder.Read("save.json") == before;)
            usleep(100);
        usleep(kill * 17);
        ::kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
    }
    EXPECT_GE(reached, 199);
    EXPECT_EQ(CountLogged("damaged"), 0);
}

}  // namespace
}  // namespace lanternfall
