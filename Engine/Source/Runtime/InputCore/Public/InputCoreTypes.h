// Keys by name, as the engine's input core names them: the mouse, the keyboard keys games bind, a gamepad's sticks
// and the touch fingers.
#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.generated.h"

/** Content names a key by its name: {"KeyName": "W"}. */
USTRUCT(BlueprintType)
struct FKey
{
    GENERATED_BODY()

    FKey() = default;
    explicit FKey(FName InName) : KeyName(InName) {}
    explicit FKey(const TCHAR* InName) : KeyName(InName) {}

    bool IsValid() const { return !KeyName.IsNone(); }
    FName GetFName() const { return KeyName; }
    FString ToString() const { return KeyName.ToString(); }

    bool operator==(const FKey& Other) const { return KeyName == Other.KeyName; }
    bool operator!=(const FKey& Other) const { return !(*this == Other); }
    friend uint32 GetTypeHash(const FKey& Key) { return GetTypeHash(Key.KeyName); }

private:
    UPROPERTY(EditAnywhere, Category = "Key")
    FName KeyName;
};

struct EKeys
{
    static const FKey Invalid;
    static const FKey LeftMouseButton;
    static const FKey RightMouseButton;
    static const FKey MiddleMouseButton;
    static const FKey ThumbMouseButton;
    static const FKey ThumbMouseButton2;
    static const FKey MouseX;
    static const FKey MouseY;
    static const FKey Mouse2D;
    static const FKey MouseWheelAxis;

    static const FKey A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z;
    static const FKey SpaceBar;
    static const FKey Enter;
    static const FKey Escape;
    static const FKey Tab;
    static const FKey LeftShift;
    static const FKey RightShift;
    static const FKey LeftControl;
    static const FKey Up;
    static const FKey Down;
    static const FKey Left;
    static const FKey Right;

    static const FKey Gamepad_Left2D;
    static const FKey Gamepad_LeftX;
    static const FKey Gamepad_LeftY;
    static const FKey Gamepad_Right2D;
    static const FKey Gamepad_FaceButton_Bottom;

    static const FKey Touch1;
    static const FKey Touch2;
    static const FKey TouchKeys[10];

    /** Every key declared here, in declaration order. */
    static const TArray<FKey>& GetAllKeys();
    /** The declared key of that name (letter case ignored); an invalid key when none is. */
    static FKey FindKey(FName KeyName);
};

/** The fingers of a touch screen, first finger first. */
namespace ETouchIndex
{
enum Type : uint8
{
    Touch1,
    Touch2,
    Touch3,
    Touch4,
    Touch5,
    Touch6,
    Touch7,
    Touch8,
    Touch9,
    Touch10,
    CursorPointerIndex,
    MAX_TOUCHES,
};
}

enum EInputEvent : uint8
{
    IE_Pressed = 0,
    IE_Released = 1,
    IE_Repeat = 2,
    IE_DoubleClick = 3,
    IE_Axis = 4,
    IE_MAX = 5,
};
