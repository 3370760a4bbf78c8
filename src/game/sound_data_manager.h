#pragma once

#include <string>
#include <vector>

#include "platform/resources.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

class AudioClip;

/// A level's two pieces of music and the sounds that everybody shares.
class SoundDataManager : public Behaviour {
public:
    static inline Handle<SoundDataManager> Instance;

    std::vector<Ref<AudioClip>> ControlSounds;
    Ref<AudioClip> KnockDownSound;
    Ref<AudioClip> FatalitySound;
    Ref<AudioClip> KatanaOnSound;
    Ref<AudioClip> KatanaOffSound;
    Ref<AudioClip> ShopBuyHealth;
    Ref<AudioClip> ShopBuySword;
    Ref<AudioClip> ShopBuyCombo;

    std::string ActionFilename = "action1";
    float ActionMusicFadeOutTime = 0.4f;
    float ActionMusicFadeInTime = 0.4f;
    float ActionMusicVolume = 1;
    std::string CalmFilename = "ambi_quiet1";
    float CalmMusicFadeOutTime = 0.4f;
    float CalmMusicFadeInTime = 0.4f;
    float CalmMusicVolume = 1;

    /// Loaded at the start from "Music/" and the file names; null, and so silence, when there is no such piece.
    Ref<AudioClip> ActionMusic;
    Ref<AudioClip> CalmMusic;

    void OnCreate() override { Instance = this; }
    void Start() override;

    Ref<AudioClip> ControlSound() const;
    bool IsSwitchingMusic() const { return true; }
};

}  // namespace lanternfall
