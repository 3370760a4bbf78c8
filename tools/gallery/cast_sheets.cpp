/*
 * Turns four subcommands into PNG grids of posed characters, clips, cut bodies and combat effects.
 * Parsing fills the Request that a subcommand owns, and its callback then hands that Request to
 * one draw function. A Sheet has to exist before characters or templates are looked up, because
 * its constructor installs the content. The draw function then fills the stages, adds the labels
 * and saves once at the end.
 */
#include "gallery/cast_sheets.h"

#include <CLI/CLI.hpp>

#include "content/cast/character.h"
#include "content/cast/cut_bodies.h"
#include "content/cast/figure.h"
#include "content/data/assets.h"
#include "gallery/sheet.h"
#include "platform/scene/template.h"

namespace lanternfall {
namespace {

using Names = std::vector<std::string>;

constexpr int kFrames = 10;

struct Request {
    SheetOptions Options;
    std::string Character = "player";
    Names Subjects;
};

int Count(const Names& names) { return static_cast<int>(names.size()); }
// The first frame falls on 0 and the last on the full length: in a clip of 1.8 seconds, frame 3 is
// at 0.6 and frame 9 at 1.8.
float FrameTime(int frame, float length) { return length * static_cast<float>(frame) / (kFrames - 1); }

/// A column for each character: at ease, and on guard from three sides. Giants are shrunk to fit.
void DrawCast(const Request& request) {
    const Names& names = request.Subjects;
    const std::pair<const char*, float> views[] = {
        {"stand", 40}, {"ready", 0}, {"ready", 100}, {"ready", -140}};
    Sheet sheet(request.Options, Count(names), std::size(views), 2.9f);
    for (int column = 0; column < Count(names); ++column) {
        const Ref<const Character> character = Character::Named(names[column]);
        for (int row = 0; row < static_cast<int>(std::size(views)); ++row) {
            SceneObject& figure =
                AddFigure(names[column], views[row].first, 0.0f, &sheet.Stage(column, row, views[row].second));
            // A rig scale up to 1.1 is left as it is; one of 2.2 is drawn at half size.
            figure.GetTransform().SetLocalScale(Vector3::One() / std::max(1.0f, character->Rig.Scale / 1.1f));
        }
        sheet.Label(column, 0, names[column] + " (" + std::to_string(character->Mesh->TriangleCount()) + ")");
    }
    sheet.Save();
}

// Shows the trail that the clip's data names, by switching off the template's children with other
// names.
void ShowTrail(const std::string& clip, SceneObject& stage) {
    const std::string name = Assets::Read("clips/player.json")[clip]["trail"]["name"].Text("");
    SceneObject& rig = Resources::Load<Template>("trails_combo01")->Instantiate(&stage);
    rig.GetTransform().SetLocalPosition({0, 0.15f, 0});
    for (const Transform* trail : rig.GetTransform().Children())
        trail->Object().SetActive(trail->Object().Name == name);
}

/// The frame nearest to a blow's hit is moved onto it and marked.
void DrawClip(Sheet& sheet, int row, const std::string& name, const std::string& clip) {
    const Ref<const Character> character = Character::Named(name);
    const float length = character->Clip(clip)->Length;
    const auto hit = character->HitTimes.find(clip);
    for (int frame = 0; frame < kFrames; ++frame) {
        // A hit at 0.5 seconds in a clip of 1.2 falls on 3.75 of 9 steps, so column 4 is marked
        // and shows 0.5 instead of 0.53. The test for the end comes first because a clip without a
        // hit has no time to read.
        const bool lands =
            hit != character->HitTimes.end() && std::lround(hit->second / length * (kFrames - 1)) == frame;
        SceneObject& stage = sheet.Stage(frame, row, 0, lands);
        SceneObject& figure = AddFigure(name, clip, lands ? hit->second : FrameTime(frame, length), &stage);
        figure.GetTransform().SetLocalScale(Vector3::One() / std::max(1.0f, character->Rig.Scale));
        if (lands && name == "player") ShowTrail(clip, stage);
        if (lands) sheet.Label(frame, row, "hit");
    }
    sheet.Label(0, row, clip);
}

Names ClipsOf(const Request& request) {
    // This sheet is never saved. Making it installs the content that the character is read from,
    // and it is gone again before DrawClips makes the real one, whose row count depends on these
    // names.
    const Sheet loader(request.Options, 1, 1, 1);
    Names names;
    for (const auto& clip : Character::Named(request.Character)->Clips) names.push_back(clip->Name);
    return names;
}

void DrawClips(const Request& request) {
    const Names clips = request.Subjects.empty() ? ClipsOf(request) : request.Subjects;
    Sheet sheet(request.Options, kFrames, Count(clips), 3.8f);
    for (int row = 0; row < Count(clips); ++row) DrawClip(sheet, row, request.Character, clips[row]);
    sheet.Save();
}

void DrawBodies(const Request& request) {
    const Cut cuts[] = {Cut::Legs, Cut::Head, Cut::Body, Cut::Front, Cut::Side};
    Sheet sheet(request.Options, kFrames, std::size(cuts), 4.4f);
    for (const Cut cut : cuts) {
        const CutBody body(*Character::Named(request.Character), cut);
        for (int frame = 0; frame < kFrames; ++frame) {
            // The row is the cut's enum value and not its place in the array, so the listed values
            // have to run from 0 to 4 to fill the sheet.
            SkinnedMeshRenderer& skin = AddSkin(sheet.Stage(frame, static_cast<int>(cut)));
            skin.Mesh = body.Mesh;
            skin.SetSkeleton(body.Skeleton);
            body.Fall->SamplePose(FrameTime(frame, body.Fall->Length), skin.Pose);
        }
    }
    sheet.Save();
}

/// The oldest copy of each effect is on the right.
void DrawEffects(const Request& request) {
    const Names& names = request.Subjects;
    Sheet sheet(request.Options, kFrames, Count(names), 5);
    // Each Run also ages the columns placed before it, so going from right to left makes the right
    // the oldest. When saved, column 0 is about 0.04 seconds old, column 1 about 0.09 and column 9
    // about 0.85, give or take the rounding to whole frames in Run.
    for (int frame = kFrames - 1; frame >= 0; --frame) {
        for (int row = 0; row < Count(names); ++row) {
            SceneObject& stage = sheet.Stage(frame, row);
            AddFigure("swordsman", "ready", 0.0f, &stage);
            const Ref<Template> effect = Resources::Load<Template>("Effects/" + names[row]);
            if (!effect) throw DataError("no effect is called " + names[row]);
            // The game places these two at the chest.
            const bool raised = names[row] == "BlockHit" || names[row] == "Whirl";
            effect->Instantiate(&stage).GetTransform().SetLocalPosition({0, raised ? 1.5f : 0, 0});
            if (frame == 0) sheet.Label(0, row, names[row]);
        }
        sheet.Run(0.04f + 0.01f * static_cast<float>(frame));
    }
    sheet.Save();
}

// The options write straight into the Request, which the callback keeps alive by sharing it. The
// returned reference lets the caller change a default before parsing.
Request& AddSheet(CLI::App& app, const std::string& name, const std::string& about,
                  void (*draw)(const Request&), std::initializer_list<const char*> subjects = {}) {
    auto request = std::make_shared<Request>();
    request->Options.Output = name + ".png";
    request->Subjects.assign(subjects.begin(), subjects.end());
    CLI::App& command = *app.add_subcommand(name, about);
    command.add_option("names", request->Subjects, "What to show; all when none is named");
    command.add_option("-c,--character", request->Character, "Whose clips or bodies")->capture_default_str();
    command.add_option("-o,--out", request->Options.Output, "The PNG file to write")->capture_default_str();
    command.add_option("--assets", request->Options.Assets, "The baked asset folder");
    command
        .add_option("--pitch", request->Options.Pitch, "How steeply to look down; the game's camera is at 60")
        ->capture_default_str();
    command.add_option("--yaw", request->Options.Yaw, "Which way the figures face; 0 is away")
        ->capture_default_str();
    command.add_option("--cell", request->Options.CellPixels, "Pixels a cell")->check(CLI::Range(32, 1024));
    command.callback([request, draw] { draw(*request); });
    return *request;
}

}  // namespace

void AddCastSheets(CLI::App& app) {
    // The 220 pixels are only a default: parsing comes later, so --cell still overrides them.
    AddSheet(app, "cast", "The characters side by side", &DrawCast,
             {"player", "peasant", "peasant_easy", "swordsman", "swordsman_easy", "two_swords", "bowman",
              "mini_boss", "orochi"})
        .Options.CellPixels = 220;
    AddSheet(app, "clips", "A character's clips as rows of frames, with the moment of each hit marked",
             &DrawClips);
    AddSheet(app, "bodies", "How a character falls apart along each cut", &DrawBodies);
    AddSheet(app, "effects", "The combat effects over their first moments", &DrawEffects,
             {"Blood", "BloodBig", "Critical", "BlockHit", "BlockBreak", "Knockdown", "Spawn", "Disappear",
              "Whirl", "Roll"});
}

}  // namespace lanternfall
