// Keys by name, as the engine's input core names them; only the mouse buttons Slate's pointer events carry.
#pragma once

#include "CoreMinimal.h"

struct FKey
{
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
};
