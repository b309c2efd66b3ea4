#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

class IFileManager;

struct FFileHelper
{
    enum class EEncodingOptions
    {
        /** Here: UTF-8 without a byte order mark. */
        AutoDetect,
        ForceAnsi,
        /** UTF-16LE with a byte order mark. */
        ForceUnicode,
        ForceUTF8,
        ForceUTF8WithoutBOM,
    };

    CORE_API static bool LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename, uint32 Flags = 0);
    /** Makes missing parent folders. */
    CORE_API static bool SaveArrayToFile(const TArray<uint8>& Array, const TCHAR* Filename,
                                         IFileManager* FileManager = nullptr, uint32 WriteFlags = 0);
    /** Reads UTF-8 (with or without a byte order mark) and UTF-16 with a byte order mark. */
    CORE_API static bool LoadFileToString(FString& Result, const TCHAR* Filename, uint32 Flags = 0);
    CORE_API static bool LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename);
    /** Makes missing parent folders. */
    CORE_API static bool SaveStringToFile(const FString& String, const TCHAR* Filename,
                                          EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect,
                                          IFileManager* FileManager = nullptr, uint32 WriteFlags = 0);
};
