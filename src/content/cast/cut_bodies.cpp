/*
 * Cuts a character's mesh in two along a plane and bakes the clip in which both pieces fall.
 * PlanOf picks the plane and shares out the joints; PieceOf then goes through the facets once per
 * piece, clipping those on split joints and closing the holes. The second piece uses a second set
 * of joints, numbered from `kCount` on, and mesh, clip and skeleton must all keep that order.
 */
#include "content/cast/cut_bodies.h"

#include "content/shapes/noise.h"

namespace lanternfall {
namespace {

using namespace Joint;

constexpr Color kInside = Color::FromHex(0xd6452f);
constexpr float kInsideGlow = 0.55f;
constexpr float kFallKeysPerSecond = 24;

JointSet Joints(std::initializer_list<int> joints) {
    JointSet set;
    for (const int joint : joints) set.set(joint);
    return set;
}

/// The parts on the `Split` joints are cut by a plane in their own space; the first piece gets what lies on its
/// positive side, and the `First` joints whole. The offsets miss every vertex that a part is likely to have.
struct CutPlan {
    Vector3 Normal;
    float Offset;
    JointSet Split;
    JointSet First;
    // The first move is for the first piece, the second for the other.
    std::array<const char*, 2> Moves;
};

CutPlan PlanOf(Cut cut) {
    const JointSet armR = Joints({kArmR, kForearmR, kHandR, kWeaponR});
    const JointSet armL = Joints({kArmL, kForearmL, kHandL, kWeaponL});
    const JointSet scarf = Joints({kScarf, kScarfEnd});
    const JointSet trunk = Joints({kHips, kChest, kHead});
    const JointSet held = Joints({kHandL, kHandR, kWeaponL, kWeaponR});
    switch (cut) {
        case Cut::Legs:
            // The thighs are in `First` too, as only shins and feet are left out, but PieceOf
            // looks at `Split` before `First`, so they are still cut.
            return {Vector3::Up(),
                    -0.213f,
                    Joints({kThighL, kThighR}),
                    ~Joints({kShinL, kShinR, kFootL, kFootR}),
                    {"legless", "legsOff"}};
        // `First` is empty: the first piece is just the top of the head, and all other joints go
        // to the second.
        case Cut::Head: return {Vector3::Up(), 0.043f, Joints({kHead}), {}, {"headOff", "headless"}};
        case Cut::Body:
            return {Vector3::Up(),
                    0.073f,
                    Joints({kChest}),
                    armL | armR | scarf | Joints({kHead}),
                    {"trunkOff", "trunkless"}};
        case Cut::Front:
            return {Vector3::Right(),
                    0.0013f,
                    trunk | scarf,
                    armR | Joints({kThighR, kShinR, kFootR}),
                    {"rightHalf", "leftHalf"}};
        case Cut::Side: break;
    }
    // The scarf is in neither set, so it goes whole to the back half, while hands and weapons go
    // whole to the front.
    return {Vector3::Forward(), 0.0013f, ~(held | scarf), held, {"frontHalf", "backHalf"}};
}

/// A line along which the plane left a facet open, in the direction of the facet's winding.
struct Edge {
    Vector3 From;
    Vector3 To;
    int Joint;
};

/// Adds the share of a facet that lies where `height` is positive.
void Clip(const Facet& facet, const std::function<float(Vector3)>& height, MeshBuilder& kept,
          std::vector<Edge>& open) {
    // Walks round the facet, keeping corners above the plane and adding a point where a side
    // crosses it. One corner above gives three points, two give four, and three give the facet
    // unchanged.
    std::vector<std::pair<Vector3, Color>> corners;
    Edge edge{{}, {}, facet.Joint};
    for (int i = 0; i < 3; ++i) {
        const int next = (i + 1) % 3;
        const float here = height(facet.Points[i]);
        const float there = height(facet.Points[next]);
        if (here > 0) corners.emplace_back(facet.Points[i], facet.Colors[i]);
        if ((here > 0) == (there > 0)) continue;
        // The share of the way to the crossing: heights of 0.3 and -0.1 give 0.3 / 0.4 = 0.75. The
        // two lie on different sides, so the divisor is not zero. `From` is where the winding
        // leaves the kept side and `To` where it comes back.
        const float share = here / (here - there);
        corners.emplace_back(Lerp(facet.Points[i], facet.Points[next], share),
                             Lerp(facet.Colors[i], facet.Colors[next], share));
        (here > 0 ? edge.From : edge.To) = corners.back().first;
    }
    // A fan from the first corner, which keeps the winding. With fewer than three corners nothing
    // is added.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        kept.Facets.push_back({{corners[0].first, corners[i - 1].first, corners[i].first},
                               {corners[0].second, corners[i - 1].second, corners[i].second},
                               facet.Glow,
                               facet.Joint});
    }
    // An uncut facet leaves both ends at their default, and one that only touches the plane at a
    // corner has both there; neither leaves a gap.
    if (edge.From != edge.To) open.push_back(edge);
}

/// Removes and returns the edges that follow on from the last one: the outline of one solid.
std::vector<Edge> TakeOutline(std::vector<Edge>& open) {
    std::vector<Edge> outline;
    // Needs at least one edge in `open`. The chain ends when no edge is left that starts where the
    // last one stopped, as when it is back at its start, whose edge is already taken out.
    for (auto next = open.end() - 1; next != open.end();) {
        outline.push_back(*next);
        open.erase(next);
        next = std::find_if(open.begin(), open.end(), [&](const Edge& edge) {
            return edge.Joint == outline.back().Joint && (edge.From - outline.back().To).IsZero();
        });
    }
    return outline;
}

void CloseWounds(std::vector<Edge> open, MeshBuilder& piece) {
    while (!open.empty()) {
        const std::vector<Edge> outline = TakeOutline(open);
        Vector3 centre;
        // The mean of the outline's corners, from which the wound is filled as a fan.
        for (const Edge& edge : outline) centre += edge.From / static_cast<float>(outline.size());
        for (const Edge& edge : outline) {
            const float crease = 0.85f + 0.15f * Jitter(static_cast<int>(piece.Facets.size()), 0);
            // `To` comes before `From`: the cap runs against the direction of the cut facet along
            // their common edge, so both face outwards. It keeps the edge's joint and thus moves
            // with its solid.
            piece.Triangle(centre, edge.To, edge.From, kInside.Shaded(crease), kInsideGlow, edge.Joint);
        }
    }
}

MeshBuilder PieceOf(const MeshBuilder& whole, const CutPlan& plan, bool first) {
    const auto height = [&](Vector3 point) {
        // The sign is turned for the second piece, so that Clip can keep the positive side in both
        // cases.
        return (Dot(point, plan.Normal) - plan.Offset) * (first ? 1.0f : -1.0f);
    };
    MeshBuilder piece;
    std::vector<Edge> open;
    for (const Facet& facet : whole.Facets) {
        if (plan.Split[facet.Joint]) {
            Clip(facet, height, piece, open);
        } else if (plan.First[facet.Joint] == first) {
            // A joint that is not split is either in `First` or not, so its facets land in exactly
            // one piece.
            piece.Facets.push_back(facet);
        }
    }
    CloseWounds(std::move(open), piece);
    return piece;
}

/// The joints that carry some of a piece.
JointSet FrameOf(const CutPlan& plan, bool first) { return (first ? plan.First : ~plan.First) | plan.Split; }

Ref<AnimationClip> BakeFall(const Character& character, const CutPlan& plan) {
    const std::array moves{character.ReadMove("cuts", plan.Moves[0]),
                           character.ReadMove("cuts", plan.Moves[1])};
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = "fall";
    clip->Wrap = WrapMode::ClampForever;
    const float seconds = std::max(moves[0].Seconds(), moves[1].Seconds());
    // Rounded up, so the keys are never further apart than planned: 1.1 s gives 26.4, hence 27
    // steps and 28 poses, the last exactly at the end.
    const int keys = CeilToInt(seconds * kFallKeysPerSecond);
    for (int key = 0; key <= keys; ++key) {
        const float time = seconds * static_cast<float>(key) / static_cast<float>(keys);
        std::vector<JointPose> pose;
        // The poses of the first piece come first, to match the joint numbers that CutBody gives
        // the facets.
        for (const int piece : {0, 1}) {
            const JointPoses joints = moves[piece].JointsAt(time, FrameOf(plan, piece == 0));
            pose.insert(pose.end(), joints.begin(), joints.end());
        }
        clip->AddPose(time, pose);
    }
    clip->Length = seconds;
    return clip;
}

}  // namespace

// The character must have been built: one from Character::Read has no skeleton to take the joint
// names from.
CutBody::CutBody(const Character& character, Cut cut) {
    const CutPlan plan = PlanOf(cut);
    MeshBuilder pieces = PieceOf(character.Parts, plan, true);
    for (Facet facet : PieceOf(character.Parts, plan, false).Facets) {
        facet.Joint += kCount;
        pieces.Facets.push_back(facet);
    }
    Mesh = pieces.BuildSkinned();
    Fall = BakeFall(character, plan);

    // The one clip never blends with another, so the joints need no parents.
    auto skeleton = std::make_shared<class Skeleton>();
    for (int joint = 0; joint < 2 * kCount; ++joint) {
        // `Fall` must be baked by now, as its leading poses become the pose of the skeleton. The
        // names repeat in the second half, so a joint is told apart by its number alone.
        skeleton->Joints.push_back({character.Skeleton->Joints[joint % kCount].Name, -1, Fall->Poses[joint]});
    }
    Skeleton = skeleton;
}

}  // namespace lanternfall
