#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

class AudioClip;
class AudioSource;
class Material;

/// A comic between chapters: animated pages, leafed through by touching buttons in the scene. The music is the
/// audio source on the same object, which plays by itself.
class ComixLevel : public Behaviour {
public:
    using PageClips = std::array<const char*, 7>;

    static constexpr float MaxMusicVolume = 0.4f;
    /// The layer of a solid collider says which button it is.
    static constexpr int RewID = 20, PrevID = 21, NextID = 22, GameID = 23, BuyID = 24;

    // Entry n leads from page n to the next one, or back from there.
    static constexpr PageClips AnimForward{"ComixPag1to2", "ComixPag2to3", "ComixPag3to4", "ComixPag4to5",
                                           "ComixPag5to6", "ComixPag6to7", "ComixPag7to8"};
    static constexpr PageClips AnimBackward{"ComixPag2to1", "ComixPag3to2", "ComixPag4to3", "ComixPag5to4",
                                            "ComixPag6to5", "ComixPag7to6", "ComixPag8to7"};
    static constexpr PageClips CountForward{"CountPag1to2", "CountPag2to3", "CountPag3to4", "CountPag4to5",
                                            "CountPag5to6", "CountPag6to7", "CountPag7to8"};
    static constexpr PageClips CountBackward{"CountPag2to1", "CountPag3to2", "CountPag4to3", "CountPag5to4",
                                             "CountPag6to5", "CountPag7to6", "CountPag8to7"};

    std::string NextLevel;
    // Each has an `Animation`. The previous, next and rewind buttons also hold a skinned mesh with a material
    // of its own, which is dimmed while the button cannot be used.
    SceneObject* Background = nullptr;
    SceneObject* BackgroundButtons = nullptr;
    SceneObject* ButtonGame = nullptr;
    SceneObject* ButtonNext = nullptr;
    SceneObject* ButtonPrev = nullptr;
    SceneObject* ButtonRewind = nullptr;
    SceneObject* Counter = nullptr;
    SceneObject* Counter8 = nullptr;
    /// May be null.
    SceneObject* Buy = nullptr;
    /// At most eight: there are no clips for more.
    int MaxPages = 8;
    int CurrentPage = 0;
    std::vector<Ref<AudioClip>> NextPage;
    /// A web link for each page.
    std::vector<std::string> BuyLink;

    void Start() override;
    void Update() override;

    Ref<AudioClip> ClickSound() const;
    /// A speed of 1 takes a second.
    Routine FadeInMusic(float speed);
    Routine FadeOutMusic(float speed);
    Routine LoadNextLevel();
    /// Leaves at once.
    void LoadNextLevelnew();

private:
    int LastPage() const;
    bool Accepts(int button) const;
    void Press(int button);
    void Rewind();
    void TurnPage(int entry, const PageClips& pages, const PageClips& counts) const;
    void OpenBuyLink() const;
    void DimButtons();
    void PutButtonsAway();
    void LeadOn() const;

    AudioSource* Music = nullptr;
    Ref<Material> MatPrev, MatNext, MatRew;
    bool leaving_ = false;
};

/// Marks a comic scene as drawn for large screens.
class ComixLevelHD : public Behaviour {};

}  // namespace lanternfall
