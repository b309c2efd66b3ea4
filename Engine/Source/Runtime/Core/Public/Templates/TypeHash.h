// GetTypeHash for the built-in types and HashCombine. Types of their own declare GetTypeHash beside themselves.
#pragma once

#include "CoreTypes.h"

#include <bit>
#include <cstring>
#include <type_traits>

/** Bob Jenkins' mix of two hashes; order matters. */
constexpr uint32 HashCombine(uint32 A, uint32 C)
{
    uint32 B = 0x9e3779b9;
    A += B;

    A -= B;
    A -= C;
    A ^= (C >> 13);
    B -= C;
    B -= A;
    B ^= (A << 8);
    C -= A;
    C -= B;
    C ^= (B >> 13);
    A -= B;
    A -= C;
    A ^= (C >> 12);
    B -= C;
    B -= A;
    B ^= (A << 16);
    C -= A;
    C -= B;
    C ^= (B >> 5);
    A -= B;
    A -= C;
    A ^= (C >> 3);
    B -= C;
    B -= A;
    B ^= (A << 10);
    C -= A;
    C -= B;
    C ^= (B >> 15);

    return C;
}

constexpr uint32 HashCombineFast(uint32 A, uint32 B)
{
    return A ^ (B + 0x9e3779b9 + (A << 6) + (A >> 2));
}

constexpr uint32 GetTypeHash(const uint8 A)
{
    return A;
}
constexpr uint32 GetTypeHash(const int8 A)
{
    return uint32(uint8(A));
}
constexpr uint32 GetTypeHash(const uint16 A)
{
    return A;
}
constexpr uint32 GetTypeHash(const int16 A)
{
    return uint32(uint16(A));
}
constexpr uint32 GetTypeHash(const uint32 A)
{
    return A;
}
constexpr uint32 GetTypeHash(const int32 A)
{
    return uint32(A);
}
constexpr uint32 GetTypeHash(const uint64 A)
{
    return uint32(A) + (uint32(A >> 32) * 23);
}
constexpr uint32 GetTypeHash(const int64 A)
{
    return GetTypeHash(uint64(A));
}
constexpr uint32 GetTypeHash(const bool A)
{
    return A ? 1u : 0u;
}
constexpr uint32 GetTypeHash(const char A)
{
    return uint32(uint8(A));
}
constexpr uint32 GetTypeHash(const char16_t A)
{
    return A;
}
constexpr uint32 GetTypeHash(const char32_t A)
{
    return A;
}
// long and long long are distinct types even where they have the same width.
constexpr uint32 GetTypeHash(const long long A)
{
    return GetTypeHash(uint64(A));
}
constexpr uint32 GetTypeHash(const unsigned long long A)
{
    return GetTypeHash(uint64(A));
}

inline uint32 GetTypeHash(const float Value)
{
    // +0 and -0 compare equal, so they must hash alike.
    return Value == 0.0f ? 0u : std::bit_cast<uint32>(Value);
}

inline uint32 GetTypeHash(const double Value)
{
    return Value == 0.0 ? 0u : GetTypeHash(std::bit_cast<uint64>(Value));
}

inline uint32 GetTypeHash(const void* Ptr)
{
    const UPTRINT Address = reinterpret_cast<UPTRINT>(Ptr);
    return GetTypeHash(uint64(Address >> 4));
}

template <typename T> uint32 GetTypeHash(T* Ptr)
{
    return GetTypeHash(static_cast<const void*>(Ptr));
}

template <typename EnumType>
requires std::is_enum_v<EnumType>
constexpr uint32 GetTypeHash(EnumType E)
{
    return GetTypeHash(static_cast<std::underlying_type_t<EnumType>>(E));
}

/** FNV-1a over raw bytes; the building block for strings. */
constexpr uint32 HashBytes(const uint8* Data, SIZE_T Length, uint32 Seed = 2166136261u)
{
    uint32 Hash = Seed;
    for (SIZE_T Index = 0; Index < Length; ++Index)
    {
        Hash ^= Data[Index];
        Hash *= 16777619u;
    }
    return Hash;
}
