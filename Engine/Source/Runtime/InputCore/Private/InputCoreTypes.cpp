#include "InputCoreTypes.h"

const FKey EKeys::Invalid;
const FKey EKeys::LeftMouseButton(TEXT("LeftMouseButton"));
const FKey EKeys::RightMouseButton(TEXT("RightMouseButton"));
const FKey EKeys::MiddleMouseButton(TEXT("MiddleMouseButton"));
const FKey EKeys::ThumbMouseButton(TEXT("ThumbMouseButton"));
const FKey EKeys::ThumbMouseButton2(TEXT("ThumbMouseButton2"));
const FKey EKeys::MouseX(TEXT("MouseX"));
const FKey EKeys::MouseY(TEXT("MouseY"));
const FKey EKeys::Mouse2D(TEXT("Mouse2D"));
const FKey EKeys::MouseWheelAxis(TEXT("MouseWheelAxis"));
const FKey EKeys::A(TEXT("A"));
const FKey EKeys::B(TEXT("B"));
const FKey EKeys::C(TEXT("C"));
const FKey EKeys::D(TEXT("D"));
const FKey EKeys::E(TEXT("E"));
const FKey EKeys::F(TEXT("F"));
const FKey EKeys::G(TEXT("G"));
const FKey EKeys::H(TEXT("H"));
const FKey EKeys::I(TEXT("I"));
const FKey EKeys::J(TEXT("J"));
const FKey EKeys::K(TEXT("K"));
const FKey EKeys::L(TEXT("L"));
const FKey EKeys::M(TEXT("M"));
const FKey EKeys::N(TEXT("N"));
const FKey EKeys::O(TEXT("O"));
const FKey EKeys::P(TEXT("P"));
const FKey EKeys::Q(TEXT("Q"));
const FKey EKeys::R(TEXT("R"));
const FKey EKeys::S(TEXT("S"));
const FKey EKeys::T(TEXT("T"));
const FKey EKeys::U(TEXT("U"));
const FKey EKeys::V(TEXT("V"));
const FKey EKeys::W(TEXT("W"));
const FKey EKeys::X(TEXT("X"));
const FKey EKeys::Y(TEXT("Y"));
const FKey EKeys::Z(TEXT("Z"));
const FKey EKeys::SpaceBar(TEXT("SpaceBar"));
const FKey EKeys::Enter(TEXT("Enter"));
const FKey EKeys::Escape(TEXT("Escape"));
const FKey EKeys::Tab(TEXT("Tab"));
const FKey EKeys::LeftShift(TEXT("LeftShift"));
const FKey EKeys::RightShift(TEXT("RightShift"));
const FKey EKeys::LeftControl(TEXT("LeftControl"));
const FKey EKeys::Up(TEXT("Up"));
const FKey EKeys::Down(TEXT("Down"));
const FKey EKeys::Left(TEXT("Left"));
const FKey EKeys::Right(TEXT("Right"));
const FKey EKeys::Gamepad_Left2D(TEXT("Gamepad_Left2D"));
const FKey EKeys::Gamepad_LeftX(TEXT("Gamepad_LeftX"));
const FKey EKeys::Gamepad_LeftY(TEXT("Gamepad_LeftY"));
const FKey EKeys::Gamepad_Right2D(TEXT("Gamepad_Right2D"));
const FKey EKeys::Gamepad_FaceButton_Bottom(TEXT("Gamepad_FaceButton_Bottom"));
const FKey EKeys::Touch1(TEXT("Touch1"));
const FKey EKeys::Touch2(TEXT("Touch2"));
const FKey EKeys::TouchKeys[10] = {
    FKey(TEXT("Touch1")), FKey(TEXT("Touch2")), FKey(TEXT("Touch3")), FKey(TEXT("Touch4")), FKey(TEXT("Touch5")),
    FKey(TEXT("Touch6")), FKey(TEXT("Touch7")), FKey(TEXT("Touch8")), FKey(TEXT("Touch9")), FKey(TEXT("Touch10"))};

const TArray<FKey>& EKeys::GetAllKeys()
{
    static const TArray<FKey> AllKeys = []()
    {
        TArray<FKey> Keys = {LeftMouseButton,
                             RightMouseButton,
                             MiddleMouseButton,
                             ThumbMouseButton,
                             ThumbMouseButton2,
                             MouseX,
                             MouseY,
                             Mouse2D,
                             MouseWheelAxis,
                             A,
                             B,
                             C,
                             D,
                             E,
                             F,
                             G,
                             H,
                             I,
                             J,
                             K,
                             L,
                             M,
                             N,
                             O,
                             P,
                             Q,
                             R,
                             S,
                             T,
                             U,
                             V,
                             W,
                             X,
                             Y,
                             Z,
                             SpaceBar,
                             Enter,
                             Escape,
                             Tab,
                             LeftShift,
                             RightShift,
                             LeftControl,
                             Up,
                             Down,
                             Left,
                             Right,
                             Gamepad_Left2D,
                             Gamepad_LeftX,
                             Gamepad_LeftY,
                             Gamepad_Right2D,
                             Gamepad_FaceButton_Bottom};
        for (const FKey& Touch : TouchKeys)
        {
            Keys.Add(Touch);
        }
        return Keys;
    }();
    return AllKeys;
}

FKey EKeys::FindKey(FName KeyName)
{
    for (const FKey& Key : GetAllKeys())
    {
        if (Key.GetFName() == KeyName)
        {
            return Key;
        }
    }
    return FKey();
}
