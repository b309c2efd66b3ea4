// TSubclassOf: a class reference restricted to T and its subclasses.
#pragma once

#include "UObject/Class.h"
#include "UObject/Object.h"

template <typename T>
class TSubclassOf
{
public:
    TSubclassOf() = default;
    TSubclassOf(std::nullptr_t) {}
    TSubclassOf(UClass* InClass) : Class(InClass) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TSubclassOf(const TSubclassOf<U>& Other) : Class(Other.Get())
    {
    }

    /** The class, or null when it is not T or a subclass of it (as the engine's accessor does). */
    UClass* Get() const { return Class && Class->IsChildOf(T::StaticClass()) ? Class : nullptr; }
    operator UClass*() const { return Get(); }
    UClass* operator*() const { return Get(); }
    UClass* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    T* GetDefaultObject() const { return Class ? static_cast<T*>(Get()->GetDefaultObject()) : nullptr; }
    bool operator==(const TSubclassOf& Other) const { return Class == Other.Class; }

    UClass*& GetRef() { return Class; }

private:
    UClass* Class = nullptr;
};
