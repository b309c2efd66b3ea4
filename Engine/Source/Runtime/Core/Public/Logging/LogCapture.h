// Records log lines for tests: adds itself to GLog while it lives.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Misc/OutputDevice.h"
#include "UObject/NameTypes.h"

class FLogCapture : public FOutputDevice
{
public:
    struct FEntry
    {
        FName Category;
        ELogVerbosity::Type Verbosity;
        FString Message;
    };

    CORE_API FLogCapture();
    CORE_API ~FLogCapture() override;

    CORE_API void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;

    const TArray<FEntry>& Entries() const { return CapturedEntries; }
    int32 Num() const { return CapturedEntries.Num(); }
    /** Each entry in the engine's line form ("LogTemp: Warning: text"). */
    CORE_API TArray<FString> Lines() const;
    /** Whether some line contains Substring, case-sensitively. */
    CORE_API bool Contains(const FString& Substring) const;
    CORE_API int32 Count(ELogVerbosity::Type Verbosity) const;
    void Clear() { CapturedEntries.Reset(); }

private:
    TArray<FEntry> CapturedEntries;
};
