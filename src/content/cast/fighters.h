#pragma once

#include "content/cast/cut_bodies.h"
#include "platform/scene/template.h"

namespace lanternfall {

/// The player or an enemy, with the behaviours of the character's "kind" and its sounds and tuning.
Ref<Template> MakeFighter(std::string name, const Ref<const Character>& character);
/// Throws `DataError` for a value of the character's file that making its fighter would refuse.
void ReadFighterOf(const Character& character);
/// Every clip that the behaviours of a character's "kind" may ask a fighter for; refuses an unknown kind.
std::vector<std::string> ClipsOfKind(const DataNode& kind);
/// What a critical hit leaves of an enemy.
Ref<Template> MakeDeadBody(std::string name, const CutBody& body);

}  // namespace lanternfall
