#pragma once

#include <array>

#include "platform/input/input.h"
#include "platform/math/vector.h"

namespace lanternfall {

class Transform;

/// The on-screen stick and buttons as the player component reads them. The stick is hit-tested here; the four
/// action buttons are pressed through the overlay's flags. Positions are pixels from the lower left.
class PlayerControls {
public:
    enum class E_ButtonsName {
        None = -1,
        AttackX,
        AttackO,
        Roll,
        Use,
        Shop,
        InGameMenu,
        ShopOk,
        ShopCancel,
        ShopHealth,
        ShopSword,
        ShopCombo1,
        ShopCombo2,
        ShopCombo3,
        ShopCombo4,
        ShopCombo5,
        ShopCombo6,
        ShopInfoBuy,
        ShopInfoBack,
        Max
    };

    /// The two "first" ones last for exactly one frame.
    enum class E_ButtonStatus { UpFirst, Up, DownFirst, Down, Cancel };

    static constexpr int kNoFinger = -1;
    static constexpr float kNotPressed = -1;

    struct Button {
        Button() = default;
        explicit Button(Vector2 center) : useRadius(true), Center(center) {}
        Button(float left, float bottom, float width, float height)
            : Left(left), Bottom(bottom), Width(width), Height(height) {}

        void SetCenter(Vector2 center) { Center = center; }
        bool IsInsideButton(const Touch& touch) const;

        int FingerId = kNoFinger;
        E_ButtonStatus Status = E_ButtonStatus::Up;
        bool On = true;
        float PressTime = kNotPressed;
        bool useRadius = false;
        Vector2 Center;
        float Left = 0;
        float Bottom = 0;
        float Width = 0;
        float Height = 0;
    };

    struct JoystickControl {
        static float DeadZone();
        static float Radius();
        void SetCenter(Vector2 center) { Center = center; }

        int FingerID = kNoFinger;
        bool On = true;
        /// In the world: a horizontal unit vector, or zero.
        Vector3 Direction;
        /// From 0 to 1.
        float Force = 0;
        Vector2 Center;
    };

    std::array<Button, static_cast<int>(E_ButtonsName::Max)> Buttons;
    JoystickControl Joystick;

    Button& operator[](E_ButtonsName name) { return Buttons[static_cast<int>(name)]; }
    const Button& operator[](E_ButtonsName name) const { return Buttons[static_cast<int>(name)]; }

    /// The first button of the range that went down in this frame, or `None`.
    E_ButtonsName FirstPressed(E_ButtonsName first, E_ButtonsName last) const;

    /// Lays the controls out.
    void Start();
    void UpdateControlsPosition();
    void Update();
    /// Lets go of everything.
    void Reset();

    void SwitchToCombatMode();
    void SwitchToUseMode();
    void SwitchToShopMode();
    void SwitchToShopBuyMode(bool buyEnabled);
    void DisableInput();
    void EnableInput() { SwitchToCombatMode(); }
    void EnableShopInput(bool enable);
    void EnableShopInfoInput(bool buyEnabled, bool enable);

private:
    void TouchBegin(const Touch& touch);
    void TouchUpdate(const Touch& touch);
    void TouchEnd(const Touch& touch);
    bool FingerIdInUse(const Touch& touch) const;
    int ButtonHeldBy(const Touch& touch) const;
    bool GrabStick(const Touch& touch);
    void MoveStick(Vector2 position);
    void CenterStick();
    void Release(int index);
    void SwitchPlayInput(bool attacks, bool use);
    void SwitchRange(E_ButtonsName first, E_ButtonsName last, bool on);

    const Transform* MainCameraTransfom = nullptr;
};

}  // namespace lanternfall
