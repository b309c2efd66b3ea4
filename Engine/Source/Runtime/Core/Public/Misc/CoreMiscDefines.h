/*
 * Supplies tag enums whose values select a constructor overload by type, plus macros for
 * deprecation, pure virtual bodies, branch hints and token handling.
 */
#pragma once

#include "HAL/Platform.h"

enum EForceInit
{
    ForceInit,
    ForceInitToZero
};

enum ENoInit
{
    NoInit
};

enum EInPlace
{
    InPlace
};

#define UE_DEPRECATED(Version, Message) [[deprecated(Message)]]
/* The variadic part runs after the check, so a non-void function can pass its return statement
   there. */
#define PURE_VIRTUAL(Func, ...)                                                                                        \
    {                                                                                                                  \
        checkf(false, TEXT("Pure virtual not implemented (%s)"), TEXT(#Func));                                         \
        __VA_ARGS__                                                                                                    \
    }
#define LIKELY(x) __builtin_expect(!!(x), 1)
#define UNLIKELY(x) __builtin_expect(!!(x), 0)
#define UE_PTRDIFF_TO_INT32(Value) static_cast<int32>(Value)
#define PREPROCESSOR_TO_STRING_INNER(x) #x
/* The extra level expands x first: with N defined as 5 this gives "5", where the inner macro gives
   "N". */
#define PREPROCESSOR_TO_STRING(x) PREPROCESSOR_TO_STRING_INNER(x)
#define PREPROCESSOR_JOIN_INNER(x, y) x##y
#define PREPROCESSOR_JOIN(x, y) PREPROCESSOR_JOIN_INNER(x, y)
