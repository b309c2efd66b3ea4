#pragma once

#include "CoreTypes.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

/** A log category: its name and the most verbose level it lets through. */
struct FLogCategoryBase
{
    CORE_API FLogCategoryBase(const TCHAR* CategoryName, ELogVerbosity::Type InDefaultVerbosity,
                              ELogVerbosity::Type InCompileTimeVerbosity);
    CORE_API ~FLogCategoryBase();
    FLogCategoryBase(const FLogCategoryBase&) = delete;
    FLogCategoryBase& operator=(const FLogCategoryBase&) = delete;

    bool IsSuppressed(ELogVerbosity::Type VerbosityLevel) const
    {
        return !((VerbosityLevel & ELogVerbosity::VerbosityMask) <= Verbosity);
    }
    const FName& GetCategoryName() const { return CategoryName; }
    ELogVerbosity::Type GetVerbosity() const { return Verbosity; }
    ELogVerbosity::Type GetDefaultVerbosity() const { return DefaultVerbosity; }
    ELogVerbosity::Type GetCompileTimeVerbosity() const { return CompileTimeLimit; }
    /** Never above the compile-time verbosity. */
    CORE_API void SetVerbosity(ELogVerbosity::Type NewVerbosity);
    void ResetFromDefault() { SetVerbosity(DefaultVerbosity); }

    /** The first live category of that name, or null. */
    CORE_API static FLogCategoryBase* FindCategory(const FName& Name);
    /** Sets every live category of that name (one may be defined in several files); returns how many. */
    CORE_API static int32 SetVerbosityForCategory(const FName& Name, ELogVerbosity::Type NewVerbosity);

private:
    ELogVerbosity::Type Verbosity;
    ELogVerbosity::Type DefaultVerbosity;
    ELogVerbosity::Type CompileTimeLimit;
    FName CategoryName;
};

template <ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity>
struct FLogCategory : public FLogCategoryBase
{
    static constexpr ELogVerbosity::Type CompileTimeVerbosity = InCompileTimeVerbosity;

    explicit FLogCategory(const TCHAR* InCategoryName)
        : FLogCategoryBase(InCategoryName, InDefaultVerbosity, InCompileTimeVerbosity)
    {
    }
};
