#include "platform/storage/preferences.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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

}  // namespace
}  // namespace lanternfall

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
