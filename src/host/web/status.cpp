/*
 * Turns the live state of the game into JSON text, read afresh on each call. One entry point
 * gathers the scene, the touches, the controls and the fighters; the other places a single button.
 * Both convert screen rectangles through the same helper.
 */
#include "host/web/status.h"

#include <nlohmann/json.hpp>

#include "combatants/component_player.h"
#include "core/agent.h"
#include "game/game_zone_baze.h"
#include "game/mission.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/screen.h"
#include "platform/ui/canvas.h"

namespace lanternfall {
namespace {

using nlohmann::json;

// The y axis is flipped, because screen rectangles count it upwards: on a screen of 800 by 600, a
// centre at (200, 150) becomes x 0.25 and y 0.75.
json Place(const Rect& area) {
    return {{"x", area.Center().x / Screen::Width()}, {"y", 1 - area.Center().y / Screen::Height()}};
}

json Controls() {
    constexpr std::pair<const char*, Control> kNames[] = {{"stick", Control::Stick}, {"x", Control::AttackX},
                                                          {"o", Control::AttackO},   {"roll", Control::Roll},
                                                          {"use", Control::Use},     {"pause", Control::Pause}};
    // A default `json` is null; starting from an object gives {} even when no control can be
    // located. Such a control is left out, not listed as null.
    json controls = json::object();
    for (const auto& [name, control] : kNames) {
        if (const std::optional<Rect> area = ControlAnchor::Locate(control)) controls[name] = Place(*area);
    }
    return controls;
}

json Fighter(const Agent* agent) {
    // Becomes a JSON null, so the "player" key is there even without a player.
    if (!agent) return nullptr;
    return {{"x", agent->Position().x},
            {"z", agent->Position().z},
            {"health", agent->BlackBoard.Health},
            {"attacking", agent->BlackBoard.MotionType == E_MotionType::Attack}};
}

json Enemies() {
    json enemies = json::array();
    // Without a mission or a current zone the list is empty, not null.
    if (!Mission::Instance || !Mission::Instance->CurrentGameZone) return enemies;
    for (const Agent* enemy : Mission::Instance->CurrentGameZone->Enemies()) enemies.push_back(Fighter(enemy));
    return enemies;
}

}  // namespace

std::string DescribeGame() {
    const json status = {{"scene", Scenes::ActiveName()},
                         {"fingers", Input::Touches().size()},
                         {"controls", Controls()},
                         {"player", Fighter(Player::Instance ? Player::Instance->Agent() : nullptr)},
                         {"enemies", Enemies()}};
    return status.dump();
}

std::string DescribeButton(std::string_view name) {
    SceneObject* object = SceneObject::Find(name);
    const CanvasButton* button = object ? object->Get<CanvasButton>() : nullptr;
    // An unknown name, an object without a button and a button that cannot be pressed all give the
    // same "null".
    return button && button->CanBePressed() ? Place(CanvasRect::Of(*object)).dump() : "null";
}

}  // namespace lanternfall
