// Any bytes as the saved game: they are set aside or read, the game loads its slots from them, and what it
// writes back can be read again.
#include "platform/storage/preferences.h"

#include <cstdlib>

#include "game/game.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace lanternfall {
namespace {

struct Disk {
    std::optional<std::string> Text;
    int SetAside = 0;
};

class MemoryStorage final : public PreferenceStorage {
public:
    explicit MemoryStorage(Disk& disk) : disk_(disk) {}

    std::string Describe(Copy /*copy*/) const override { return "memory"; }
    Contents Read(Copy copy) override { return {.Text = copy == Copy::Main ? disk_.Text : std::nullopt}; }
    bool SetAside(Copy /*copy*/) override { return ++disk_.SetAside; }
    std::optional<std::string> Write(const std::string& text) override {
        disk_.Text = text;
        return {};
    }

private:
    Disk& disk_;
};

void PlayWith(Disk& disk) {
    Engine engine({.Storage = std::make_unique<MemoryStorage>(disk)});
    Game& game = SceneObject::Create("Game").Add<Game>();
    for (const E_GameType type : {E_GameType::SinglePlayer, E_GameType::ChapterOnly, E_GameType::Survival}) {
        game.SetGameType(type);
        game.Save_Load();
        game.LoadStatistics();
        game.BuyComboLevel(0);
        game.SetMoney(game.NextHealthPrice() + game.NextSwordPrice());
        game.Save_Save();
    }
}

}  // namespace
}  // namespace lanternfall

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    Log::SetSink([](LogLevel, std::string_view) {});
    Disk disk{std::string(data, size)};
    PlayWith(disk);
    disk.SetAside = 0;
    PlayWith(disk);
    if (disk.SetAside > 0) std::abort();
    return 0;
}
