// A local player's raw input: which keys are down, the axis values held, the fingers on the screen. Input modules
// derive their own and turn these states into actions once per frame.
#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "UObject/Object.h"
#include "PlayerInput.generated.h"

class APlayerController;
class UInputComponent;

namespace ETouchType
{
enum Type : uint8
{
    Began,
    Moved,
    Stationary,
    ForceChanged,
    FirstMove,
    Ended,
    NumTypes,
};
}

/** What a key holds now: its value (X for buttons and single axes, X and Y for two-axis keys) and whether it is
 *  down. */
struct FKeyState
{
    FVector RawValue = FVector::ZeroVector;
    bool bDown = false;
};

UCLASS(Transient)
class ENGINE_API UPlayerInput : public UObject
{
    GENERATED_BODY()

public:
    /** The class a player controller makes: [/Script/Engine.InputSettings] DefaultPlayerInputClass of the Input
     *  config, else the enhanced player input when that module is linked (the engine's base setting), else this. */
    static UClass* GetDefaultPlayerInputClass();

    /** A button event: pressed holds the key at AmountDepressed, released lets it go. */
    virtual bool InputKey(const FKey& Key, EInputEvent Event, float AmountDepressed = 1.f);
    /** Holds an analog key at Value until the next call (a stick or trigger position). */
    virtual void InputAxis(const FKey& Key, float Value);
    /** Holds a two-axis key at Value. */
    virtual void InputAxis2D(const FKey& Key, const FVector2D& Value);
    /** A finger: Began and Moved place it at Location and hold its touch key, Ended lifts it. */
    virtual bool InputTouch(uint32 Handle, ETouchType::Type Type, const FVector2D& TouchLocation);

    const FKeyState* GetKeyState(const FKey& Key) const { return KeyStates.Find(Key); }
    FVector GetRawVectorKeyValue(const FKey& Key) const;
    float GetKeyValue(const FKey& Key) const { return float(GetRawVectorKeyValue(Key).X); }
    bool IsPressed(const FKey& Key) const;
    /** The keys down now. */
    TArray<FKey> GetPressedKeys() const;
    /** Lets every key go and lifts every finger. */
    virtual void FlushPressedKeys();

    /** Evaluates the frame's input for the components, top of the stack (the last entry) first. */
    virtual void ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, float DeltaTime,
                                   bool bGamePaused)
    {
    }

    APlayerController* GetOuterAPlayerController() const;

    /** Per finger: the screen position in X and Y, and Z non-zero while it touches. */
    FVector Touches[ETouchIndex::MAX_TOUCHES];

protected:
    TMap<FKey, FKeyState> KeyStates;
};
