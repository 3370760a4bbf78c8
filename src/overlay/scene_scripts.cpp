/*
 * Holds small behaviours that react to a start, a trigger or a button, and mostly finish by
 * loading the main menu or changing an object after a delay. The delays go through CallLater,
 * which is given a method's name along with the method, so the short public methods are the second
 * halves of those waits.
 */
#include "overlay/scene_scripts.h"

#include <cctype>

#include "game/game.h"
#include "game/save_keys.h"
#include "gui/basic_dialog.h"
#include "gui/fades.h"
#include "platform/application.h"
#include "platform/audio/audio.h"
#include "platform/physics/colliders.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"

namespace lanternfall {
namespace {

void LoadMenuScene() { Scenes::Load("MainMenu"); }

void ShowLoading(SceneObject* panel, AudioSource* sound) {
    if (sound) sound->Play();
    if (panel) panel->SetActive(true);
}

}  // namespace

void levelcompleteScript::Start() {
    // Shows the saved money of the current game type's slot, not the amount held by the running
    // game.
    totalscrre->Text = std::to_string(Preferences::GetInt(SlotKeys(Game::Instance->GameType()).Money()));
    StartRoutine(activewithdelay());
}

Routine levelcompleteScript::activewithdelay() { return Fades::InPanel(*winapnel, color, 0.02f, 0.01f); }

void levelcompleteScript::nextlevel() {
    // Stored before the menu loads, because the flag is how this scene tells the next one to open
    // its chapter list.
    Preferences::SetInt(kOpenChapterListKey, 1);
    Leave(2);
}

void levelcompleteScript::mainmenulevel() { Leave(6); }

void levelcompleteScript::Leave(float delay) {
    // The loading panel goes up at once and covers the wait: two seconds towards the chapter list,
    // six towards the plain menu.
    ShowLoading(loadingpanel, butsoundsplay);
    CallLater("delaytoloadlevel", &levelcompleteScript::delaytoloadlevel, delay);
}

void levelcompleteScript::delaytoloadlevel() { LoadMenuScene(); }

void loadtomain::Start() { CallLater("lbpp", &loadtomain::lbpp, 3); }

void loadtomain::lbpp() { LoadMenuScene(); }

void myownscritp::OnTriggerEnter(Collider& other) {
    // Colliders are told apart by object name alone, so renaming the player object would silence
    // this trigger.
    if (other.Object().Name == "Player") CallLater("eee", &myownscritp::eee, 2);
}

void myownscritp::eee() {
    if (trigon) trigon->SetActive(true);
}

void ownclose::Start() { CallLater("closethis", &ownclose::closethis, 2); }

void tutorials_Script::backtolevels() {
    ShowLoading(loadingpanel, hlhhl);
    CallLater("gggg", &tutorials_Script::gggg, 3);
}

void tutorials_Script::gggg() { LoadMenuScene(); }

void Tegra2Only::Start() {
    std::string vendor = Application::GraphicsVendor();
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF. Lowering the case lets "NVIDIA Corporation" match the search below.
    for (char& letter : vendor) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (vendor.find("nvidia") != std::string::npos) return LoadMenuScene();
    Message->SetActiveRecursively(true);
    CallLater("Quit", &Tegra2Only::Quit, 2);
}

void Tegra2Only::Quit() { Application::Quit(); }

void Test::OnGui() {
    // The state is tested first, so the button is not even drawn while the dialog is open.
    if (BasicDialog::state == BasicDialog::State::Hide && ImmediateGui::Button({100, 100, 200, 100}, "显示")) {
        BasicDialog::state = BasicDialog::State::Show;
    }
}

}  // namespace lanternfall
