/*
 * Starts the built executables through a shell and judges them by exit code and by what they
 * print. A test puts its input into the temporary folder, calls Run and then looks at Output,
 * which the next Run replaces. That folder is also the program's working folder and default data
 * folder, while executables and assets are found from the folder the tests run in.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>

#include "support/engine_test.h"

namespace lanternfall {
namespace {

using ::testing::HasSubstr;

/// Runs the real program, from another folder and with no display.
class ProgramTest : public ::testing::Test {
public:
    int Run(const std::string& flags, const std::string& environment = {},
            const std::string& program = "lanternfall") {
        // The program's path is made absolute because the shell changes folder before it starts
        // it. The caller's environment comes last, since env keeps the last value of a name: a
        // case can so replace XDG_DATA_HOME or bring back SDL_VIDEODRIVER.
        const std::string command =
            "cd " + Folder.Path() + " && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
            "XDG_RUNTIME_DIR=$PWD XDG_DATA_HOME=$PWD " + environment + " '" +
            std::filesystem::absolute(program).string() + "' " + flags + " >output 2>&1";
        const int status = std::system(command.c_str());
        Output = Folder.Read("output");
        // std::system returns a wait status, from which the exit code has to be unpacked; -1 means
        // that the shell itself did not exit normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TemporaryFolder Folder;
    std::string Output;
};

TEST_F(ProgramTest, AnswersBadInputWithWhatIsValid) {
    Folder.Write("damaged/settings.json", "{\n\"adPlacards\": oops}");
    const std::pair<const char*, const char*> cases[] = {
        {"--fulscreen", "--fullscreen"},   {"--size 800", "expected WxH"},  {"--size 0x600", "expected WxH"},
        {"--scene nowhere", " MainMenu "}, {"--assets missing", "missing"}, {"--assets damaged", "line 2"}};
    for (const auto& [flags, answer] : cases) {
        EXPECT_GT(Run(flags), 0) << flags;
        EXPECT_THAT(Output, HasSubstr(answer));
    }
    EXPECT_EQ(Run("--help"), 0);
}

TEST_F(ProgramTest, KeepsTheSavedGameInTheUsersDataFolder) {
    // An empty or relative XDG_DATA_HOME counts as unset, so both fall back to .local/share under
    // HOME.
    const std::pair<const char*, const char*> cases[] = {
        {"XDG_DATA_HOME=/data", "/data/lanternfall/preferences.json"},
        {"XDG_DATA_HOME=", "/home/player/.local/share/lanternfall/preferences.json"},
        {"XDG_DATA_HOME=saves", "/home/player/.local/share/lanternfall/preferences.json"}};
    for (const auto& [environment, file] : cases) {
        EXPECT_EQ(Run("--help", std::string("HOME=/home/player ") + environment), 0);
        EXPECT_THAT(Output, HasSubstr("(" + std::string(file) + ")")) << environment;
    }
}

TEST_F(ProgramTest, RefusesAnAssetThatWouldFailInPlayBeforeItOpensAWindow) {
    const struct {
        const char *File, *Before, *After, *Message;
    } cases[] = {{"characters/roster.json", "EnemyBowman", "ArcherBowman",
                  "characters/roster.json: Enemies: expected \"EnemyBowman\", for the game loads "
                  "\"Enemies/EnemyBowman\""},
                 {"screens/score.json", R"("click": "nextlevel")", R"("click": "launchMissiles")",
                  "screens/score.json: children[12].children[2].click: expected one of continue, "
                  "mainmenulevel, nextlevel, "
                  "rest, found \"launchMissiles\""}};
    std::filesystem::copy("assets", Folder.Path("damaged"), std::filesystem::copy_options::recursive);
    for (const auto& fault : cases) {
        const std::string path = "damaged/" + std::string(fault.File);
        const std::string original = Folder.Read(path);
        std::string damaged = original;
        // The text to replace must occur in the file: find would otherwise give npos, and replace
        // would throw.
        Folder.Write(path, damaged.replace(damaged.find(fault.Before), std::strlen(fault.Before), fault.After));
        // The simulator's start is the desktop program's, without the window.
        for (const auto& [program, flags] :
             {std::pair{"lanternfall", ""}, std::pair{"lanternfall-sim", "--story "}}) {
            EXPECT_EQ(Run(flags + std::string("--assets damaged"), {}, program), 1) << program;
            EXPECT_EQ(Output, program + std::string(": ") + fault.Message + "\n");
        }
        // Each case must meet its own fault alone, so the whole file goes back before the next.
        Folder.Write(path, original);
    }
}

TEST_F(ProgramTest, SaysInOneLineThatItCannotDraw) {
    EXPECT_EQ(Run("", "SDL_VIDEODRIVER=x11"), 1);
    EXPECT_EQ(Output, "lanternfall: no display to open a window on\n");
    // The dummy driver needs no display, so the start gets further and stops at the graphics. The
    // pattern must match the whole output, which rules out a second line.
    EXPECT_EQ(Run("", "SDL_VIDEODRIVER=dummy"), 1);
    EXPECT_THAT(Output, ::testing::MatchesRegex("lanternfall: this display has no OpenGL ES 3[^\n]*\n"));
}

}  // namespace
}  // namespace lanternfall
