// check/verify abort with the expression, file and line; ensure logs once per call site and returns the value.
#pragma once

#include "CoreTypes.h"

// Receives the reports of the macros below. The Assert functions do not return, while the Ensure
// functions do, which lets an ensure hand its false value back to the caller.
struct FDebug
{
    [[noreturn]] CORE_API static void AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line);
    // In the format attribute, 4 is the position of Format and 5 that of the first variadic
    // argument; a static function has no hidden object parameter to count. Changing the parameter
    // list means changing these numbers, or the compiler checks the wrong arguments.
    [[noreturn]] CORE_API static void AssertFailedf(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line,
                                                    const TCHAR* Format, ...) __attribute__((format(printf, 4, 5)));
    CORE_API static void EnsureFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line);
    CORE_API static void EnsureFailedf(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
        __attribute__((format(printf, 4, 5)));
};

// The do/while (0) wrapper makes the macro a single statement, so it works before an else and
// needs its semicolon. Expr is evaluated once, and #Expr turns its source text into the message.
#define check(Expr)                                                                                                    \
    do                                                                                                                 \
    {                                                                                                                  \
        if (UNLIKELY(!(Expr)))                                                                                         \
        {                                                                                                              \
            FDebug::AssertFailed(#Expr, __FILE__, __LINE__);                                                           \
        }                                                                                                              \
    } while (0)

// The format arguments are evaluated only on failure, so they must not have side effects the
// program relies on. __VA_OPT__ drops the comma when there are none.
#define checkf(Expr, Format, ...)                                                                                      \
    do                                                                                                                 \
    {                                                                                                                  \
        if (UNLIKELY(!(Expr)))                                                                                         \
        {                                                                                                              \
            FDebug::AssertFailedf(#Expr, __FILE__, __LINE__, Format __VA_OPT__(, ) __VA_ARGS__);                       \
        }                                                                                                              \
    } while (0)

// Identical to check here, so Expr runs in both. Because it passes through one more macro, any
// macros inside Expr are expanded before the text is captured for the message.
#define verify(Expr) check(Expr)
#define verifyf(Expr, Format, ...) checkf(Expr, Format __VA_OPT__(, ) __VA_ARGS__)
// Unconditional, and an expression, not a wrapped statement. As the call is noreturn, a function
// with a result needs no return statement after it.
#define checkNoEntry() FDebug::AssertFailed("Enclosing block should never be called", __FILE__, __LINE__)
#define unimplemented() FDebug::AssertFailed("Unimplemented function called", __FILE__, __LINE__)

// As in the engine's development builds, the slow checks compile to nothing and their expression is not evaluated.
#define checkSlow(Expr)                                                                                                \
    do                                                                                                                 \
    {                                                                                                                  \
        if (false)                                                                                                     \
        {                                                                                                              \
            (void)(Expr);                                                                                              \
        }                                                                                                              \
    } while (0)
// Drops Format and its arguments entirely, so they are not even compiled, whereas Expr is still
// type-checked inside the dead branch of checkSlow.
#define checkfSlow(Expr, Format, ...) checkSlow(Expr)

// Forms a bool expression, so it can sit inside a condition. On success the || stops before the
// lambda; on failure the lambda runs the report passed as __VA_ARGS__ and returns false. Each
// expansion has its own lambda and so its own bFired. With bOnce true, three failures at one place
// give one report but false three times. The capture by reference lets the report's format
// arguments use local variables, and they are evaluated only when a report is made.
#define UE_ENSURE_IMPL(bOnce, Expr, ...)                                                                               \
    (LIKELY(!!(Expr)) || [&]() -> bool                                                                                 \
     {                                                                                                                 \
         static bool bFired = false;                                                                                   \
         if (!(bOnce) || !bFired)                                                                                      \
         {                                                                                                             \
             bFired = true;                                                                                            \
             __VA_ARGS__;                                                                                              \
         }                                                                                                             \
         return false;                                                                                                 \
     }())

// Typical use is if (!ensure(Ptr)) { return; }, where the early exit happens on each failure even
// though the report appears once.
#define ensure(Expr) UE_ENSURE_IMPL(true, Expr, FDebug::EnsureFailed(#Expr, __FILE__, __LINE__))
#define ensureMsgf(Expr, Format, ...)                                                                                  \
    UE_ENSURE_IMPL(true, Expr, FDebug::EnsureFailedf(#Expr, __FILE__, __LINE__, Format __VA_OPT__(, ) __VA_ARGS__))
// With bOnce false the bFired test is bypassed, so a check failing 100 times in a loop reports 100
// times.
#define ensureAlways(Expr) UE_ENSURE_IMPL(false, Expr, FDebug::EnsureFailed(#Expr, __FILE__, __LINE__))
#define ensureAlwaysMsgf(Expr, Format, ...)                                                                            \
    UE_ENSURE_IMPL(false, Expr, FDebug::EnsureFailedf(#Expr, __FILE__, __LINE__, Format __VA_OPT__(, ) __VA_ARGS__))
