// UE_LOG and the log category declarations. A suppressed line is neither formatted nor are its arguments
// evaluated; a Fatal line is always written and then aborts the process.
#pragma once

#include "CoreTypes.h"
#include "Logging/LogCategory.h"
#include "Logging/LogVerbosity.h"
#include "Misc/OutputDeviceRedirector.h"

#include <type_traits>

namespace UE::Logging::Private
{
// The format attribute makes the compiler check the arguments against the printf string: Format is
// parameter 5 and the variadic part starts at 6. Adding or removing a parameter ahead of Format
// means changing both numbers.
CORE_API void Log(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const ANSICHAR* File, int32 Line,
                  const TCHAR* Format, ...) __attribute__((format(printf, 5, 6)));
// No Verbosity parameter here, so the format indices are one lower than for Log. Because of
// noreturn the compiler may drop whatever follows the call, so the implementation must never
// return to its caller.
[[noreturn]] CORE_API void LogFatal(const FLogCategoryBase& Category, const ANSICHAR* File, int32 Line,
                                    const TCHAR* Format, ...) __attribute__((format(printf, 4, 5)));
} // namespace UE::Logging::Private

// Decides at compile time whether a line can exist. The mask strips flag bits such as SetColor
// before the levels are compared: with a compile-time limit of Warning (3), Error (2) passes and
// Log (5) does not. CategoryName must have a type derived from FLogCategory, since
// FLogCategoryBase has no CompileTimeVerbosity. Verbosity must be a bare enumerator name, because
// it is pasted after ELogVerbosity::.
#define UE_LOG_COMPILED_IN(CategoryName, Verbosity)                                                                    \
    ((ELogVerbosity::Verbosity & ELogVerbosity::VerbosityMask) <=                                                      \
     std::remove_cvref_t<decltype(CategoryName)>::CompileTimeVerbosity)

// Shared body of UE_LOG and UE_CLOG. Fatal is tested first, so it bypasses both the compile-time
// and the runtime level. For other levels the order inside the && matters: IsSuppressed runs first
// and short-circuits Condition. The do/while (0) makes the expansion a single statement, so it
// works in an unbraced if/else. Outside templates a discarded constexpr branch is still
// type-checked, so the arguments must compile even for levels that are left out. __VA_OPT__ adds
// the comma only when there are arguments.
#define UE_LOG_IMPL(Condition, CategoryName, Verbosity, Format, ...)                                                   \
    do                                                                                                                 \
    {                                                                                                                  \
        if constexpr (ELogVerbosity::Verbosity == ELogVerbosity::Fatal)                                                \
        {                                                                                                              \
            if (Condition)                                                                                             \
            {                                                                                                          \
                UE::Logging::Private::LogFatal(CategoryName, __FILE__, __LINE__, Format __VA_OPT__(, ) __VA_ARGS__);   \
            }                                                                                                          \
        }                                                                                                              \
        else if constexpr (UE_LOG_COMPILED_IN(CategoryName, Verbosity))                                                \
        {                                                                                                              \
            if (!CategoryName.IsSuppressed(ELogVerbosity::Verbosity) && (Condition))                                   \
            {                                                                                                          \
                UE::Logging::Private::Log(CategoryName, ELogVerbosity::Verbosity, __FILE__, __LINE__,                  \
                                          Format __VA_OPT__(, ) __VA_ARGS__);                                          \
            }                                                                                                          \
        }                                                                                                              \
    } while (0)

#define UE_LOG(CategoryName, Verbosity, Format, ...)                                                                   \
    UE_LOG_IMPL(true, CategoryName, Verbosity, Format __VA_OPT__(, ) __VA_ARGS__)
/** Logs when Condition holds; Condition is only evaluated when the line is not suppressed. */
#define UE_CLOG(Condition, CategoryName, Verbosity, Format, ...)                                                       \
    UE_LOG_IMPL(Condition, CategoryName, Verbosity, Format __VA_OPT__(, ) __VA_ARGS__)

// An expression for guarding work that only serves a log line. Fatal gets no special treatment
// here: with a runtime level of NoLogging (0) it yields false, although UE_LOG would still write
// the line.
#define UE_LOG_ACTIVE(CategoryName, Verbosity)                                                                         \
    (UE_LOG_COMPILED_IN(CategoryName, Verbosity) && !CategoryName.IsSuppressed(ELogVerbosity::Verbosity))
#define UE_GET_LOG_VERBOSITY(CategoryName) CategoryName.GetVerbosity()
// Changes the runtime level of this one category object; other objects with the same name keep
// theirs, unlike with SetVerbosityForCategory.
#define UE_SET_LOG_VERBOSITY(CategoryName, Verbosity) CategoryName.SetVerbosity(ELogVerbosity::Verbosity)

// Gives each category its own struct type, which is how the compile-time limit reaches
// UE_LOG_COMPILED_IN without reading the object. The stringised identifier becomes the category's
// name. This only declares the object, so exactly one source file must supply DEFINE_LOG_CATEGORY
// or linking fails.
#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                              \
    extern struct FLogCategory##CategoryName                                                                           \
        : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity>                    \
    {                                                                                                                  \
        FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {}                                            \
    } CategoryName;

// Needs the matching DECLARE_LOG_CATEGORY_EXTERN to be visible first, as that defines the struct.
// Construction order across source files is unspecified, so a static initialiser elsewhere cannot
// rely on the category being constructed yet.
#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory##CategoryName CategoryName;

// Declares the type and the object together. At file scope, static gives each source file that
// uses it a separate object with its own runtime level, even under the same name.
#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                               \
    static struct FLogCategory##CategoryName                                                                           \
        : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity>                    \
    {                                                                                                                  \
        FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {}                                            \
    } CategoryName;

/** Inside a class: a static member category, defined once with DEFINE_LOG_CATEGORY_CLASS. */
#define DECLARE_LOG_CATEGORY_CLASS(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                               \
    DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity)
// Class is needed twice, because both the struct type and the static member are nested in it.
#define DEFINE_LOG_CATEGORY_CLASS(Class, CategoryName) Class::FLogCategory##CategoryName Class::CategoryName;

// Default Log with limit All: Verbose lines are compiled in but stay suppressed until the runtime
// level is raised.
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All);
