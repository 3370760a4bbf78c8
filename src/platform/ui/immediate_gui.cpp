/*
 * Turns the GUI calls of a pass into entries of a draw list and answers button clicks from the
 * frame's touches. Callers count rectangles from the top left, so the public calls flip them
 * before drawing them or comparing them with touches. All share the ImmediateGuiState of the
 * current Systems: Track has to record where fingers began before Button can recognise a press,
 * and ResetStyle undoes the style that one pass leaves behind. Without a Target nothing is drawn,
 * yet Button still reports clicks.
 */
#include "platform/ui/immediate_gui.h"

#include "platform/screen.h"
#include "platform/systems.h"

namespace lanternfall {
namespace {

constexpr float kPressedShade = 0.75f;

ImmediateGuiState& State() { return Systems::Current().Gui; }

// On a screen 1000 pixels high, an area at y 100 that is 50 high moves to y 850, since y then
// counts upward to its lower edge.
Rect FromTopLeft(const Rect& area) {
    return {area.x, Screen::Area().Height - area.y - area.Height, area.Width, area.Height};
}

void DrawText(const Rect& area, std::string_view text, Color color, TextAlign align, TextAnchor anchor) {
    const ImmediateGuiState& state = State();
    if (!state.Target) return;
    state.Target->AddText({.Area = area,
                           .Tint = color * state.Tint,
                           .Font = state.Font         ? state.Font
                                   : state.Skin->Font ? state.Skin->Font
                                                      : state.DefaultSkin->Font,
                           .FontSize = state.Skin->FontSize * Screen::Area().Height,
                           .Align = align,
                           .Anchor = anchor},
                          text);
}

/// The finger that began in the area and is still there.
const Touch* FingerOn(const Rect& area) {
    for (const Touch& touch : Input::Touches()) {
        // Track must have seen this touch already, as it is what makes Origins long enough for the
        // id.
        const std::optional<Vector2>& origin = State().Origins[touch.FingerId];
        // Both points count: a finger that slides in from elsewhere does not press, and one that
        // slides off does not click.
        if (origin && area.Contains(*origin) && area.Contains(touch.Position)) return &touch;
    }
    return nullptr;
}

void DrawButton(const Rect& area, std::string_view text, bool pressed) {
    const ImmediateGuiState& state = State();
    if (!state.Target) return;
    // A gap keeps buttons that touch each other apart.
    const float gap = area.Height * 0.04f;
    // The gap comes from the height on all four sides: 4 pixels for a height of 100. Touches are
    // tested against the full area, so the gap still responds.
    const Rect face{area.x + gap, area.y + gap, area.Width - 2 * gap, area.Height - 2 * gap};
    const Color color = state.Skin->ButtonColor.Shaded(pressed ? kPressedShade : 1);
    state.Target->Screen.push_back({.Area = face, .Tint = color * state.Tint});
    DrawText(face, text, state.Skin->ButtonTextColor, TextAlign::Center, TextAnchor::Middle);
}

}  // namespace

void ImmediateGuiState::Track(std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        // Finger id 2 needs three slots. The list never shrinks, and an origin stays after the
        // finger lifts until the id begins again or a click clears it.
        Origins.resize(std::max<std::size_t>(Origins.size(), touch.FingerId + 1));
        if (touch.Phase == TouchPhase::Began) Origins[touch.FingerId] = touch.Position;
    }
}

void ImmediateGuiState::ResetStyle() {
    Skin = DefaultSkin;
    Font = nullptr;
    Tint = Color::White();
}

void ImmediateGui::DrawTexture(const Rect& area, const Ref<const Texture>& texture) {
    if (!State().Target || !texture) return;
    State().Target->Screen.push_back({.Area = FromTopLeft(area), .Tint = State().Tint, .Picture = texture});
}

void ImmediateGui::Label(const Rect& area, std::string_view text) {
    DrawText(FromTopLeft(area), text, State().Skin->LabelColor, TextAlign::Left, TextAnchor::Top);
}

bool ImmediateGui::Button(const Rect& area, std::string_view text) {
    const Touch* finger = FingerOn(FromTopLeft(area));
    DrawButton(FromTopLeft(area), text, finger != nullptr);
    if (!finger || finger->Phase != TouchPhase::Ended) return false;
    // A button that this click brings up in the same place must not get it too.
    State().Origins[finger->FingerId].reset();
    return true;
}

void ImmediateGui::SetColor(Color color) { State().Tint = color; }

Ref<const GuiSkin> ImmediateGui::Skin() { return State().Skin; }

void ImmediateGui::SetSkin(Ref<const GuiSkin> skin) {
    State().Skin = skin ? std::move(skin) : State().DefaultSkin;
    State().Font = nullptr;
}

void ImmediateGui::SetFont(Ref<const Font> font) { State().Font = std::move(font); }

// The skin in use stays as it is until ResetStyle or a null SetSkin picks up the new default.
void ImmediateGui::SetDefaultSkin(Ref<const GuiSkin> skin) { State().DefaultSkin = std::move(skin); }

}  // namespace lanternfall
