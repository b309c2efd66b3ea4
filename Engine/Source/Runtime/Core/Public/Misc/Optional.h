// TOptional: an engine-named optional value over std::optional.
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"

#include <optional>
#include <utility>

struct FNullOpt
{
    // The int parameter leaves the type without a default constructor, so an empty {} cannot turn
    // into an FNullOpt.
    explicit constexpr FNullOpt(int) {}
};
inline constexpr FNullOpt NullOpt{0};

template <typename OptionalType> class TOptional
{
public:
    using ElementType = OptionalType;

    TOptional() = default;
    // Implicit, so a function can return NullOpt, and assigning NullOpt clears the value by way of
    // an unset temporary.
    TOptional(FNullOpt) {}
    TOptional(const OptionalType& InValue) : Value(InValue) {}
    TOptional(OptionalType&& InValue) : Value(std::move(InValue)) {}
    // Builds the value directly from the arguments, so the type need not be copyable or movable.
    template <typename... ArgTypes>
    explicit TOptional(EInPlace, ArgTypes&&... Args) : Value(std::in_place, std::forward<ArgTypes>(Args)...)
    {
    }

    TOptional& operator=(const OptionalType& InValue)
    {
        Value = InValue;
        return *this;
    }
    TOptional& operator=(OptionalType&& InValue)
    {
        Value = std::move(InValue);
        return *this;
    }

    bool IsSet() const { return Value.has_value(); }
    explicit operator bool() const { return IsSet(); }
    void Reset() { Value.reset(); }
    // Any value already held is destroyed before the new one is built, so references to the old
    // one end here.
    template <typename... ArgTypes> OptionalType& Emplace(ArgTypes&&... Args)
    {
        return Value.emplace(std::forward<ArgTypes>(Args)...);
    }

    const OptionalType& GetValue() const
    {
        checkf(IsSet(), TEXT("It is an error to call GetValue() on an unset TOptional"));
        return *Value;
    }
    OptionalType& GetValue()
    {
        checkf(IsSet(), TEXT("It is an error to call GetValue() on an unset TOptional"));
        return *Value;
    }
    // May return DefaultValue itself, so the reference must not outlive the argument passed in.
    const OptionalType& Get(const OptionalType& DefaultValue) const { return IsSet() ? *Value : DefaultValue; }
    const OptionalType* GetPtrOrNull() const { return IsSet() ? &*Value : nullptr; }
    OptionalType* GetPtrOrNull() { return IsSet() ? &*Value : nullptr; }

    // The operators go through GetValue, so they make the same check for an unset value.
    const OptionalType& operator*() const { return GetValue(); }
    OptionalType& operator*() { return GetValue(); }
    const OptionalType* operator->() const { return &GetValue(); }
    OptionalType* operator->() { return &GetValue(); }

    // Two unset optionals are equal, and an unset one never equals a set one.
    friend bool operator==(const TOptional& A, const TOptional& B) { return A.Value == B.Value; }

private:
    std::optional<OptionalType> Value;
};

// Decay drops references and const, so a const int& argument gives a TOptional<int> with its own
// copy.
template <typename T> TOptional<std::decay_t<T>> MakeOptional(T&& Value)
{
    return TOptional<std::decay_t<T>>(std::forward<T>(Value));
}
