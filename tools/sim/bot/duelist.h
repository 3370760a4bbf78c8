#pragma once

#include <map>
#include <span>

#include "core/fighter_enums.h"
#include "platform/random.h"
#include "sim/bot/walker.h"

namespace lanternfall {

class Agent;
class AgentAction;
class ComponentPlayer;

/// The bot's swordplay: it picks a target, strings together the combos that it owns, and rolls away from the
/// blows that it notices. Like a person, it overlooks some.
class Duelist {
public:
    Duelist(ComponentPlayer& player, Walker& walker, std::uint64_t seed);

    void Fight(Hands& hands, std::span<Agent* const> enemies);

private:
    /// An enemy's attack as the bot saw it begin.
    struct Telegraph {
        const AgentAction* Action = nullptr;
        float Began = 0;
        bool Noticed = false;
    };

    Agent& Me() const;
    Vector3 Toward(const Agent& enemy) const;
    const Agent* ChooseTarget(std::span<Agent* const> enemies) const;
    std::optional<Vector3> EscapeFrom(const Agent& enemy, bool isTarget);
    std::optional<Vector3> EscapeFromBlow(const Agent& enemy, bool isTarget);
    std::optional<Vector3> EscapeFromArrows();
    Vector3 OpenDirection(Vector3 wish) const;
    void KeepAway(Hands& hands, const Agent& enemy);
    void Attack(Hands& hands, const Agent& target, int crowd);
    int ChooseCombo(const Agent& target, int crowd);
    E_AttackType NextPress(const Agent& target, int crowd);

    ComponentPlayer& player_;
    Walker& walker_;
    RandomSource random_;
    std::map<const Agent*, Telegraph> telegraphs_;
    int combo_ = 0;
};

}  // namespace lanternfall
