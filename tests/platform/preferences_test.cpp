#include "platform/storage/preferences.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <limits>

#include "support/engine_test.h"

namespace lanternfall {
namespace {

class PreferencesTest : public EngineTest {
protected:
    // The engine writes once more when it ends, which must happen while the folder is there.
    ~PreferencesTest() override { Restart(); }

    void Launch(std::string_view file = "save.json") {
        Restart({.Storage = MakeFileStorage(Folder.Path(file))});
    }

    TemporaryFolder Folder;
};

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

TEST_F(PreferencesTest, AFullDiskLeavesTheOldGameWhole) {
    Folder.Write("save.json", R"({"Money": 50})");
    std::filesystem::create_symlink("/dev/full", Folder.Path("save.json.tmp"));
    Launch();
    Preferences::SetInt("Money", 60);
    RunFrames();
    EXPECT_EQ(CountLogged("No space left"), 1);
    EXPECT_EQ(Folder.Read("save.json"), R"({"Money": 50})");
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
