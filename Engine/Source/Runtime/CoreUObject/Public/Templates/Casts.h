/*
 * Downcasts object pointers by testing the reflected class first and using static_cast only after
 * a match, so no C++ run-time type information is needed. Null input gives null in each form, and
 * the TObjectPtr overloads unwrap and forward.
 */
#pragma once

#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"

/* Carries const across the cast: From as const UObject gives const To*. */
template <typename To, typename From>
using TCastResult = std::conditional_t<std::is_const_v<From>, const To, To>*;

template <typename To, typename From>
TCastResult<To, From> Cast(From* Src)
{
    if (Src && static_cast<const UObject*>(Src)->IsA(To::StaticClass()))
    {
        return static_cast<TCastResult<To, From>>(Src);
    }
    return nullptr;
}

template <typename To, typename From>
To* Cast(const TObjectPtr<From>& Src)
{
    return Cast<To>(Src.Get());
}

template <typename To, typename From>
TCastResult<To, From> CastChecked(From* Src)
{
    auto Result = Cast<To>(Src);
    /* A null Src passes; only a non-null object of the wrong class trips the check. */
    checkf(Result || !Src, TEXT("CastChecked to %s failed"), *To::StaticClass()->GetName());
    return Result;
}

template <typename To, typename From>
To* CastChecked(const TObjectPtr<From>& Src)
{
    return CastChecked<To>(Src.Get());
}

/** Only when the object's class is exactly To. */
template <typename To, typename From>
TCastResult<To, From> ExactCast(From* Src)
{
    if (Src && static_cast<const UObject*>(Src)->GetClass() == To::StaticClass())
    {
        return static_cast<TCastResult<To, From>>(Src);
    }
    return nullptr;
}
