// Fixed-width types and the character model of the stand-in: TCHAR is a UTF-8 byte, so TEXT() is a no-op.
#pragma once

#include <cstddef>
#include <cstdint>

using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;
using SIZE_T = std::size_t;
using SSIZE_T = std::ptrdiff_t;
using UPTRINT = std::uintptr_t;
using PTRINT = std::intptr_t;

using TCHAR = char;
using ANSICHAR = char;
using UTF8CHAR = char;
using UTF16CHAR = char16_t;

#define TEXT(x) x

#define FORCEINLINE inline
#define FORCENOINLINE __attribute__((noinline))
#define UE_NODISCARD [[nodiscard]]

#ifndef WITH_EDITOR
#define WITH_EDITOR 1
#endif
#ifndef WITH_EDITORONLY_DATA
#define WITH_EDITORONLY_DATA 1
#endif

// Module export markers compile to nothing: everything links statically.
#define CORE_API
#define COREUOBJECT_API
#define ENGINE_API
#define TIDEWAKE_API
#define AIMODULE_API
#define NIAGARA_API
#define ENHANCEDINPUT_API

static constexpr int32 INDEX_NONE = -1;
