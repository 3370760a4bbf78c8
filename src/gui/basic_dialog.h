#pragma once

#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/ui/immediate_gui.h"

namespace lanternfall {

/// A framed window of text pages, drawn with the immediate-mode GUI. All lengths are fractions of the screen,
/// from its top left.
class BasicDialog : public Behaviour {
public:
    enum class State { Show, Hide };

    /// Shared by all dialogs, so that other screens can tell when one is open.
    static inline State state = State::Hide;

    Ref<const GuiSkin> guiSkin;
    float x = 0.125f, y = 0.125f, width = 0.75f, height = 0.75f;
    std::string title = "标题";
    std::vector<std::string> texts;
    Ref<const Font> titleFont, textFont;
    Ref<const Texture> dialogBG, titleBG;
    /// What the shared state becomes when this dialog is created.
    State _state = State::Show;
    float padding = 0.02f;

    int index = 0;
    // Worked out by `reset`.
    float leftX = 0, midX = 0, rightX = 0, btnY = 0, btnWidth = 0.167f, btnHeight = 0.1f;
    float titleX = 0, titleY = 0, titleWidth = 0, titleHeight = 0, titlePadding = 0;
    float bodyX = 0, bodyY = 0, bodyWidth = 0, bodyHeight = 0;

    void OnCreate() override;
    void OnGui() override;

    /// Turns to the first page and lays the dialog out.
    void reset();
    void show();
    void hide();

private:
    void DrawWindow() const;
    void DrawButtons();
};

}  // namespace lanternfall
