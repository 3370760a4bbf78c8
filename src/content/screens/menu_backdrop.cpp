#include "content/screens/menu_backdrop.h"

#include "content/cast/figure.h"
#include "content/data/assets.h"
#include "content/scenery/scenery.h"
#include "platform/clock.h"
#include "platform/graphics/camera.h"
#include "platform/scene/behaviour.h"
#include "platform/screen.h"

namespace lanternfall {
namespace {

/// Swings the camera gently from side to side, keeping its subject clear of the buttons at any aspect.
class CameraDrift : public Behaviour {
public:
    explicit CameraDrift(const DataNode& view)
        : eye_(view["eye"].Vec3()), subject_(view["subject"].Vec3()), swing_(view["swing"].Vec3()) {}

    void AfterUpdate() override {
        constexpr float kSeconds = 26;
        // From the middle of the screen to its right edge.
        constexpr float kSubjectAt = 0.56f;
        const float halfWidth =
            std::tan(Object().Get<Camera>()->FieldOfView / 2 * kDegreesToRadians) * Screen::Aspect();
        const Vector3 eye = eye_ + swing_ * std::sin(Time::SinceLevelLoad() / kSeconds * 2 * kPi);
        const Quaternion aside =
            Quaternion::Euler({0, -std::atan(halfWidth * kSubjectAt) * kRadiansToDegrees, 0});
        GetTransform().SetPosition(eye);
        GetTransform().SetForward(aside * (subject_ - eye));
    }

private:
    Vector3 eye_;
    Vector3 subject_;
    Vector3 swing_;
};

}  // namespace

void BuildMenuBackdrop(Camera& camera) {
    const DataNode backdrop = Assets::Read("screens/menu_backdrop.json");
    backdrop.AllowOnly({"view", "figures", "stage"});
    BuildStage(ReadStage(backdrop["stage"]), &camera);
    for (const DataNode& figure : backdrop["figures"].Items()) {
        Transform& place = AddFigure(figure["who"].Text(), figure["clip"].Text()).GetTransform();
        place.SetPosition(figure["at"].Vec3());
        place.SetRotation(Quaternion::Euler({0, figure["turn"].Float(), 0}));
    }
    camera.FieldOfView = backdrop["view"]["angle"].FloatIn(10, 90);
    camera.FarPlane = camera.Atmosphere.FogEnd * 2;
    camera.Object().Add<CameraDrift>(backdrop["view"]);
}

}  // namespace lanternfall
