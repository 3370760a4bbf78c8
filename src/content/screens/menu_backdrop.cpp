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

/// Metres from the backdrop's stage, past which nothing would be in the picture.
constexpr float kFarthest = 500;

/// Swings the camera gently from side to side, keeping its subject clear of the buttons at any aspect.
class CameraDrift : public Behaviour {
public:
    explicit CameraDrift(const MenuBackdrop& backdrop)
        : eye_(backdrop.Eye), subject_(backdrop.Subject), swing_(backdrop.Swing) {}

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

MenuBackdrop ReadMenuBackdrop(const DataNode& file, const PropSources& sources) {
    file.AllowOnly({"view", "figures", "stage"});
    const DataNode view = file["view"];
    MenuBackdrop backdrop{.Stage = ReadStage(file["stage"], sources),
                          .Angle = view["angle"].FloatIn(10, 90),
                          .Eye = view["eye"].Vec3In(-kFarthest, kFarthest),
                          .Subject = view["subject"].Vec3In(-kFarthest, kFarthest),
                          .Swing = view["swing"].Vec3In(-10, 10)};
    for (const DataNode& figure : file["figures"].Items()) {
        // Names of the cast, which the start-up check resolves.
        figure["who"].Text();
        figure["clip"].Text();
        backdrop.Figures.push_back({figure["who"], figure["clip"], figure["at"].Vec3In(-kFarthest, kFarthest),
                                    figure["turn"].FloatIn(-720, 720)});
    }
    return backdrop;
}

void BuildMenuBackdrop(Camera& camera) {
    const MenuBackdrop backdrop = ReadMenuBackdrop(Assets::Read("screens/menu_backdrop.json"));
    BuildStage(backdrop.Stage, &camera);
    for (const MenuBackdrop::Figure& figure : backdrop.Figures) {
        Transform& place = AddFigure(figure.Who.Text(), figure.Clip.Text()).GetTransform();
        place.SetPosition(figure.At);
        place.SetRotation(Quaternion::Euler({0, figure.Turn, 0}));
    }
    camera.FieldOfView = backdrop.Angle;
    camera.FarPlane = camera.Atmosphere.FogEnd * 2;
    camera.Object().Add<CameraDrift>(backdrop);
}

}  // namespace lanternfall
