// C-string helpers with the engine's names; case-insensitive variants follow ASCII rules.
#pragma once

#include "CoreTypes.h"

struct FCString
{
    CORE_API static int32 Strlen(const TCHAR* String);
    CORE_API static int32 Strcmp(const TCHAR* A, const TCHAR* B);
    CORE_API static int32 Strncmp(const TCHAR* A, const TCHAR* B, SIZE_T Count);
    CORE_API static int32 Stricmp(const TCHAR* A, const TCHAR* B);
    CORE_API static int32 Strnicmp(const TCHAR* A, const TCHAR* B, SIZE_T Count);
    CORE_API static const TCHAR* Strstr(const TCHAR* String, const TCHAR* Find);
    CORE_API static const TCHAR* Stristr(const TCHAR* String, const TCHAR* Find);
    CORE_API static const TCHAR* Strchr(const TCHAR* String, TCHAR Char);
    CORE_API static const TCHAR* Strrchr(const TCHAR* String, TCHAR Char);
    CORE_API static TCHAR* Strncpy(TCHAR* Dest, const TCHAR* Src, SIZE_T MaxLen);

    /** As the C runtime's atoi / atof: leading whitespace skipped, parsing stops at the first unusable character. */
    CORE_API static int32 Atoi(const TCHAR* String);
    CORE_API static int64 Atoi64(const TCHAR* String);
    CORE_API static float Atof(const TCHAR* String);
    CORE_API static double Atod(const TCHAR* String);
    CORE_API static int32 Strtoi(const TCHAR* Start, TCHAR** End, int32 Base);
    CORE_API static int64 Strtoi64(const TCHAR* Start, TCHAR** End, int32 Base);
    CORE_API static uint64 Strtoui64(const TCHAR* Start, TCHAR** End, int32 Base);

    /** "True", "Yes" and "On" (any case) are true, "False", "No" and "Off" false; otherwise a non-zero number. */
    CORE_API static bool ToBool(const TCHAR* String);
    /** An optional sign, then digits with at most one '.'. */
    CORE_API static bool IsNumeric(const TCHAR* String);
};

using FCStringAnsi = FCString;
using FCStringUtf8 = FCString;
