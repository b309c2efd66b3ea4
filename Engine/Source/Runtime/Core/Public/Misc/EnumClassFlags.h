// Bitwise operators for an enum class used as a set of flags.
#pragma once

#include <type_traits>

// A scoped enum has no built-in bitwise operators, so each one here casts to the underlying type,
// works on the integer and casts back. Invoke it once per enum, at namespace scope after the
// enum's definition: the two-parameter operators can't be class members, and in the enum's own
// namespace argument-dependent lookup finds them from anywhere. operator! is true only when no bit
// is set. operator~ flips every bit of the underlying type, including bits no enumerator names
// (~0x01 is 0xFE for a uint8 enum), so its result suits masking with & rather than comparing with
// a named value.
#define ENUM_CLASS_FLAGS(Enum)                                                                                         \
    inline constexpr Enum& operator|=(Enum& Lhs, Enum Rhs)                                                             \
    {                                                                                                                  \
        return Lhs = (Enum)((std::underlying_type_t<Enum>)Lhs | (std::underlying_type_t<Enum>)Rhs);                    \
    }                                                                                                                  \
    inline constexpr Enum& operator&=(Enum& Lhs, Enum Rhs)                                                             \
    {                                                                                                                  \
        return Lhs = (Enum)((std::underlying_type_t<Enum>)Lhs & (std::underlying_type_t<Enum>)Rhs);                    \
    }                                                                                                                  \
    inline constexpr Enum& operator^=(Enum& Lhs, Enum Rhs)                                                             \
    {                                                                                                                  \
        return Lhs = (Enum)((std::underlying_type_t<Enum>)Lhs ^ (std::underlying_type_t<Enum>)Rhs);                    \
    }                                                                                                                  \
    inline constexpr Enum operator|(Enum Lhs, Enum Rhs)                                                                \
    {                                                                                                                  \
        return (Enum)((std::underlying_type_t<Enum>)Lhs | (std::underlying_type_t<Enum>)Rhs);                          \
    }                                                                                                                  \
    inline constexpr Enum operator&(Enum Lhs, Enum Rhs)                                                                \
    {                                                                                                                  \
        return (Enum)((std::underlying_type_t<Enum>)Lhs & (std::underlying_type_t<Enum>)Rhs);                          \
    }                                                                                                                  \
    inline constexpr Enum operator^(Enum Lhs, Enum Rhs)                                                                \
    {                                                                                                                  \
        return (Enum)((std::underlying_type_t<Enum>)Lhs ^ (std::underlying_type_t<Enum>)Rhs);                          \
    }                                                                                                                  \
    inline constexpr bool operator!(Enum E)                                                                            \
    {                                                                                                                  \
        return !(std::underlying_type_t<Enum>)E;                                                                       \
    }                                                                                                                  \
    inline constexpr Enum operator~(Enum E)                                                                            \
    {                                                                                                                  \
        return (Enum) ~(std::underlying_type_t<Enum>)E;                                                                \
    }

// Casts to the underlying type itself, as do the three helpers below, so it also works for an enum
// without ENUM_CLASS_FLAGS. An empty Contains gives true, whatever Flags holds.
template <typename Enum> constexpr bool EnumHasAllFlags(Enum Flags, Enum Contains)
{
    using U = std::underlying_type_t<Enum>;
    // Comparing with Contains, not with zero, is what demands every bit: Flags 0b0101 and Contains
    // 0b0110 share 0b0100, which differs from 0b0110, so the result is false.
    return ((U)Flags & (U)Contains) == (U)Contains;
}

// One shared bit is enough: 0b0101 and 0b0110 give true here but false in EnumHasAllFlags. An
// empty Contains gives false, the opposite of that function.
template <typename Enum> constexpr bool EnumHasAnyFlags(Enum Flags, Enum Contains)
{
    using U = std::underlying_type_t<Enum>;
    return ((U)Flags & (U)Contains) != 0;
}

// Changes Flags in place; bits already set stay set, so adding a flag twice is harmless.
template <typename Enum> void EnumAddFlags(Enum& Flags, Enum FlagsToAdd)
{
    using U = std::underlying_type_t<Enum>;
    Flags = (Enum)((U)Flags | (U)FlagsToAdd);
}

// Clears the given bits in place and leaves the others alone; a bit that is already clear stays
// clear, where an XOR would switch it on.
template <typename Enum> void EnumRemoveFlags(Enum& Flags, Enum FlagsToRemove)
{
    using U = std::underlying_type_t<Enum>;
    // For a type narrower than int, ~ works on the promoted int and sets its high bits too; the
    // AND with Flags drops them again. With uint8, 0x07 less 0x02 leaves 0x05.
    Flags = (Enum)((U)Flags & ~(U)FlagsToRemove);
}
