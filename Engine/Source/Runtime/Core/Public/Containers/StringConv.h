// UTF-8 <-> UTF-16 conversion, for formats that store text as UTF-16 (the save format). Invalid UTF-8 bytes and
// unpaired surrogates become '?', as the engine's converters do with characters they cannot represent.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

#include <string>

namespace UE::String
{
CORE_API std::u16string Utf8ToUtf16(const FString& Text);
CORE_API FString Utf16ToUtf8(const std::u16string& Text);
CORE_API FString Utf16ToUtf8(const UTF16CHAR* Text, int32 Length);
} // namespace UE::String

/** The engine's converter object: holds the UTF-16 form of a TCHAR string. */
class FTCHARToUTF16
{
public:
    explicit FTCHARToUTF16(const TCHAR* Source) : Converted(UE::String::Utf8ToUtf16(FString(Source))) {}
    explicit FTCHARToUTF16(const FString& Source) : Converted(UE::String::Utf8ToUtf16(Source)) {}
    const UTF16CHAR* Get() const { return Converted.c_str(); }
    /** In UTF-16 code units, without the terminator. */
    int32 Length() const { return int32(Converted.size()); }

private:
    std::u16string Converted;
};

class FUTF16ToTCHAR
{
public:
    FUTF16ToTCHAR(const UTF16CHAR* Source, int32 SourceLength)
        : Converted(UE::String::Utf16ToUtf8(Source, SourceLength))
    {
    }
    const TCHAR* Get() const { return *Converted; }
    int32 Length() const { return Converted.Len(); }

private:
    FString Converted;
};
