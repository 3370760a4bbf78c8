/*
 * Loads the two pieces of music that a level switches between, and picks a random control sound at
 * each call.
 */
#include "game/sound_data_manager.h"

#include "platform/audio/audio.h"
#include "platform/random.h"

namespace lanternfall {

void SoundDataManager::Start() {
    ActionMusic = Resources::Load<AudioClip>("Music/" + ActionFilename);
    CalmMusic = Resources::Load<AudioClip>("Music/" + CalmFilename);
}

Ref<AudioClip> SoundDataManager::ControlSound() const { return Random::Pick(ControlSounds); }

}  // namespace lanternfall
