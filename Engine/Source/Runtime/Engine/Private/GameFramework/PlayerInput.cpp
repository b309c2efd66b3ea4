/*
 * Stores the current state of keys, axes and touches for one player. The Input methods write into
 * KeyStates and Touches, and the queries read from there; a key never seen counts as up with a
 * zero value. Touches are recorded twice, as a position for screen queries and as a key for
 * bindings.
 */
#include "GameFramework/PlayerInput.h"

#include "GameFramework/PlayerController.h"
#include "Misc/ConfigCacheIni.h"

UClass* UPlayerInput::GetDefaultPlayerInputClass()
{
    FString ClassPath;
    if (GConfig &&
        GConfig->GetString(TEXT("/Script/Engine.InputSettings"), TEXT("DefaultPlayerInputClass"), ClassPath, GInputIni))
    {
        UClass* Class = FindClassByPath(ClassPath);
        // A path that finds no class and one that finds the wrong kind are treated alike: a
        // warning, then the defaults below.
        if (Class && Class->IsChildOf(UPlayerInput::StaticClass()))
        {
            return Class;
        }
        UE_LOG(LogTemp, Warning, TEXT("DefaultPlayerInputClass '%s' is not a player input class"), *ClassPath);
    }
    UClass* Enhanced = FindClassByPath(TEXT("/Script/EnhancedInput.EnhancedPlayerInput"));
    // Prefers the Enhanced Input class when it can be found and falls back to the plain one, so
    // the result is always UPlayerInput or a child of it.
    return Enhanced && Enhanced->IsChildOf(UPlayerInput::StaticClass()) ? Enhanced : UPlayerInput::StaticClass();
}

bool UPlayerInput::InputKey(const FKey& Key, EInputEvent Event, float AmountDepressed)
{
    if (!Key.IsValid())
    {
        return false;
    }
    FKeyState& State = KeyStates.FindOrAdd(Key);
    switch (Event)
    {
    case IE_Pressed:
    case IE_Repeat:
        // A repeat counts as a press, so a key whose first press was missed still becomes down.
        State.bDown = true;
        State.RawValue = FVector(AmountDepressed, 0, 0);
        return true;
    case IE_Released:
        State.bDown = false;
        State.RawValue = FVector::ZeroVector;
        return true;
    default:
        return false;
    }
}

void UPlayerInput::InputAxis(const FKey& Key, float Value)
{
    InputAxis2D(Key, FVector2D(Value, 0));
}

void UPlayerInput::InputAxis2D(const FKey& Key, const FVector2D& Value)
{
    if (!Key.IsValid())
    {
        return;
    }
    FKeyState& State = KeyStates.FindOrAdd(Key);
    State.RawValue = FVector(Value.X, Value.Y, 0);
    // An axis counts as pressed while either component is nonzero: (0.3, 0) is down, and a later
    // (0, 0) releases it.
    State.bDown = !State.RawValue.IsZero();
}

bool UPlayerInput::InputTouch(uint32 Handle, ETouchType::Type Type, const FVector2D& TouchLocation)
{
    // Keeps the index within Touches and TouchKeys. A negative finger converted to uint32 becomes
    // a huge number and is turned away here as well.
    if (Handle >= uint32(ETouchIndex::Touch10) + 1)
    {
        return false;
    }
    const bool bTouching = Type != ETouchType::Ended;
    Touches[Handle] = FVector(TouchLocation.X, TouchLocation.Y, bTouching ? 1.0 : 0.0);
    // Moves update only the position; the key changes at the start and end of a touch.
    if (Type == ETouchType::Began || Type == ETouchType::Ended)
    {
        InputKey(EKeys::TouchKeys[Handle], bTouching ? IE_Pressed : IE_Released);
    }
    return true;
}

FVector UPlayerInput::GetRawVectorKeyValue(const FKey& Key) const
{
    const FKeyState* State = KeyStates.Find(Key);
    return State ? State->RawValue : FVector::ZeroVector;
}

bool UPlayerInput::IsPressed(const FKey& Key) const
{
    const FKeyState* State = KeyStates.Find(Key);
    return State && State->bDown;
}

TArray<FKey> UPlayerInput::GetPressedKeys() const
{
    TArray<FKey> Keys;
    for (const TPair<FKey, FKeyState>& Pair : KeyStates)
    {
        if (Pair.Value.bDown)
        {
            Keys.Add(Pair.Key);
        }
    }
    return Keys;
}

void UPlayerInput::FlushPressedKeys()
{
    // Forgets the states outright, without a release event for keys that were held. Touch
    // positions and their pressed flags are cleared along with them.
    KeyStates.Empty();
    for (FVector& Touch : Touches)
    {
        Touch = FVector::ZeroVector;
    }
}

APlayerController* UPlayerInput::GetOuterAPlayerController() const
{
    // Null when the outer object is not a player controller; InitInputSystem creates this object
    // with the controller as outer.
    return Cast<APlayerController>(GetOuter());
}
