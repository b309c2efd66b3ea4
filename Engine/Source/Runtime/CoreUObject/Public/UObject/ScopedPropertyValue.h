// A temporary value of a reflected property's type, for code that reads into or compares against a fresh value.
#pragma once

#include "CoreMinimal.h"
#include "UObject/UnrealType.h"

#include <cstring>
#include <new>

/** A zero-filled, constructed value of a property's type, as the engine makes them, destroyed on scope exit. */
class FScopedPropertyValue
{
public:
    explicit FScopedPropertyValue(const FProperty* InProperty)
        : Property(InProperty), Alignment(std::align_val_t(size_t(FMath::Max(InProperty->GetOps().Alignment, 1))))
    {
        Memory = ::operator new(size_t(Property->GetSize()), Alignment);
        std::memset(Memory, 0, size_t(Property->GetSize()));
        Property->InitializeValue(Memory);
    }
    ~FScopedPropertyValue()
    {
        Property->DestroyValue(Memory);
        ::operator delete(Memory, Alignment);
    }
    FScopedPropertyValue(const FScopedPropertyValue&) = delete;
    FScopedPropertyValue& operator=(const FScopedPropertyValue&) = delete;

    void* Get() const { return Memory; }

private:
    const FProperty* Property;
    std::align_val_t Alignment;
    void* Memory = nullptr;
};
