/*
 * Draws a framed dialog of text pages, afresh in every GUI pass while the shared state is Show.
 * Creating or showing the dialog runs `reset`, which turns back to the first page and works out
 * the layout as fractions of the screen; drawing turns those into pixels. Presses are read in the
 * same call that draws the buttons, and they change the page index or the shared state for the
 * following pass.
 */
#include "gui/basic_dialog.h"

#include "overlay/vorn_settings.h"
#include "platform/screen.h"

namespace lanternfall {
namespace {

constexpr std::string_view kClose = "关闭";
constexpr std::string_view kNextPage = "下一页";
constexpr float kTitleInset = 0.01f;
/// The title bar's pixels are given for a screen whose shorter side is this long.
constexpr float kReferenceSide = 320;

Rect InPixels(float x, float y, float width, float height) {
    const auto across = static_cast<float>(Screen::Width());
    const auto down = static_cast<float>(Screen::Height());
    return {x * across, y * down, width * across, height * down};
}

// Searches on from behind the inserted text, because both replacements contain the text they
// replace and would otherwise be found again without end. `from` must not be empty.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

void BasicDialog::OnCreate() {
    state = _state;
    if (VornSettings::appstore == VornSettings::Appstore::mm) {
        for (std::string& page : texts) {
            ReplaceAll(page, "游戏名：", "游戏名：MM-");
            ReplaceAll(page, "版本：", "MM版本：");
        }
    }
    reset();
}

void BasicDialog::reset() {
    index = 0;
    const auto shorterSide = static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    // One reference pixel as a fraction of the height. At 960 by 640 it is 640 / 320 / 640 =
    // 1/320, so the title bar takes 0.1 of the height, or 64 pixels; at 640 by 960 it takes 0.067,
    // again 64 pixels.
    const float pixel = shorterSide / kReferenceSide / static_cast<float>(Screen::Height());
    titleHeight = 32 * pixel;
    titlePadding = 4 * pixel;
    titleX = x + kTitleInset;
    titleY = y + kTitleInset;
    titleWidth = width - 2 * kTitleInset;

    btnWidth = width / 2 - 2 * padding;
    btnHeight = titleHeight;
    btnY = y + height - padding - btnHeight;
    leftX = x + padding;
    rightX = x + width / 2 + padding;
    midX = x + (width - btnWidth) / 2;

    bodyX = x + padding;
    bodyY = titleY + titleHeight + padding;
    bodyWidth = width - 2 * padding;
    // Of the three paddings one lies below the buttons and two between them and the body.
    bodyHeight = height - (bodyY - y) - btnHeight - 3 * padding;
}

void BasicDialog::show() {
    reset();
    state = State::Show;
}

void BasicDialog::hide() {
    state = State::Hide;
    reset();
}

// The engine puts the skin back before the next behaviour's pass.
void BasicDialog::OnGui() {
    if (state != State::Show) return;
    if (guiSkin) ImmediateGui::SetSkin(guiSkin);
    DrawWindow();
    DrawButtons();
}

void BasicDialog::DrawWindow() const {
    if (dialogBG) ImmediateGui::DrawTexture(InPixels(x, y, width, height), dialogBG);
    if (titleBG) ImmediateGui::DrawTexture(InPixels(titleX, titleY, titleWidth, titleHeight), titleBG);
    if (!title.empty()) {
        ImmediateGui::SetFont(titleFont);
        ImmediateGui::Label(InPixels(titleX + padding, titleY + titlePadding, titleWidth - 2 * padding,
                                     titleHeight - 2 * titlePadding),
                            title);
    }
    if (index < std::ssize(texts)) {
        ImmediateGui::SetFont(textFont);
        ImmediateGui::Label(InPixels(bodyX, bodyY, bodyWidth, bodyHeight), texts[index]);
    }
}

void BasicDialog::DrawButtons() {
    const auto button = [this](float left, std::string_view text) {
        return ImmediateGui::Button(InPixels(left, btnY, btnWidth, btnHeight), text);
    };
    ImmediateGui::SetFont(titleFont);
    // Taken once, before a press can change the index, so both buttons are laid out for the same
    // page. With three pages, index 2 leaves a centred close button alone, as do empty texts.
    const bool morePages = index + 1 < std::ssize(texts);
    if (button(morePages ? leftX : midX, kClose)) hide();
    if (morePages && button(rightX, kNextPage)) ++index;
}

}  // namespace lanternfall
