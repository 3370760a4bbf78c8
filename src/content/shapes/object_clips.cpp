#include "content/shapes/object_clips.h"

#include "content/shapes/solids.h"

namespace lanternfall {
namespace {

Ease ReadEase(const DataNode& ease) {
    if (!ease) return Ease::Linear;
    return ease.Choice<Ease>({{"linear", Ease::Linear},
                              {"in", Ease::In},
                              {"out", Ease::Out},
                              {"smooth", Ease::InOut},
                              {"step", Ease::Step}});
}

void AddTrack(AnimationClip& clip, const DataNode& keys) {
    ObjectTrack& track = clip.Tracks.emplace_back();
    track.Path = keys.Key();
    float before = -1;
    for (const DataNode& key : keys.Items()) {
        key.AllowOnly({"t", "at", "turn", "scale", "ease"});
        // Ten minutes is longer than any shake or turn of a page; a clip's length is the time of its last key.
        const float time = key["t"].FloatIn(0, 600);
        if (time <= before) key["t"].Fail("a time from 0 on, later than the key before");
        before = time;
        const Ease ease = ReadEase(key["ease"]);
        // Metres in a scene, or units of the screen for a comic's controls, which slide from well off it.
        if (key["at"]) track.Position.Add(time, key["at"].Vec3In(-10000, 10000), ease);
        if (key["turn"]) track.Rotation.Add(time, ReadTurn(key["turn"]), ease);
        if (key["scale"]) track.Scale.Add(time, ReadScale(key["scale"]), ease);
    }
    clip.Length = std::max(clip.Length, before);
}

}  // namespace

Ref<AnimationClip> ReadObjectClip(std::string name, const DataNode& data) {
    data.AllowOnly({"wrap", "tracks"});
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = std::move(name);
    if (const DataNode wrap = data["wrap"]) {
        clip->Wrap = wrap.Choice<WrapMode>(
            {{"once", WrapMode::Once}, {"loop", WrapMode::Loop}, {"hold", WrapMode::ClampForever}});
    }
    for (const DataNode& keys : data["tracks"].Members()) AddTrack(*clip, keys);
    if (clip->Length <= 0) data["tracks"].Fail("a key later than 0 s");
    return clip;
}

}  // namespace lanternfall
