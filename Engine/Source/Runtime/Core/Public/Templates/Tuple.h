// TTuple and TPair (a two-element tuple whose members are Key and Value).
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

#include <tuple>
#include <type_traits>
#include <utility>

template <typename... Types> class TTuple
{
public:
    TTuple() = default;
    // The count must match exactly, so a wrong number of arguments fails at the call instead of
    // deep inside std::tuple.
    template <typename... ArgTypes>
    requires(sizeof...(ArgTypes) == sizeof...(Types) && sizeof...(Types) > 0) explicit TTuple(ArgTypes&&... Args)
        : Values(std::forward<ArgTypes>(Args)...)
    {
    }

    template <SIZE_T Index> decltype(auto) Get() { return std::get<Index>(Values); }
    template <SIZE_T Index> decltype(auto) Get() const { return std::get<Index>(Values); }

    // Spreads the elements out as arguments: for a tuple of 1, 2 and 3 it returns Func(1, 2, 3).
    // Func sees them as const.
    template <typename FuncType> decltype(auto) ApplyBefore(FuncType&& Func) const
    {
        return std::apply(std::forward<FuncType>(Func), Values);
    }

    friend bool operator==(const TTuple& A, const TTuple& B) { return A.Values == B.Values; }
    friend bool operator<(const TTuple& A, const TTuple& B) { return A.Values < B.Values; }

private:
    std::tuple<Types...> Values;
};

// Chosen whenever there are exactly two types, so such a tuple has named members in place of a
// std::tuple.
template <typename KeyType, typename ValueType> class TTuple<KeyType, ValueType>
{
public:
    KeyType Key;
    ValueType Value;

    // Value-initialises both members, so an int32 Key starts at 0.
    TTuple() : Key(), Value() {}
    template <typename K, typename V>
    TTuple(K&& InKey, V&& InValue) : Key(std::forward<K>(InKey)), Value(std::forward<V>(InValue))
    {
    }

    template <SIZE_T Index> auto& Get()
    {
        static_assert(Index < 2);
        // Must be decided at compile time: Key and Value may differ in type, and auto& can deduce
        // only one.
        if constexpr (Index == 0)
        {
            return Key;
        }
        else
        {
            return Value;
        }
    }
    // Reuses the overload above; the const return type keeps the element read-only.
    template <SIZE_T Index> const auto& Get() const { return const_cast<TTuple*>(this)->template Get<Index>(); }

    friend bool operator==(const TTuple& A, const TTuple& B) { return A.Key == B.Key && A.Value == B.Value; }
    friend bool operator<(const TTuple& A, const TTuple& B)
    {
        // Needs only operator<. (1, 5) < (1, 7) holds as neither key is less and 5 < 7; (2, 0) <
        // (1, 9) fails on the keys.
        return A.Key < B.Key || (!(B.Key < A.Key) && A.Value < B.Value);
    }
    friend uint32 GetTypeHash(const TTuple& Pair)
    {
        return HashCombine(GetTypeHash(Pair.Key), GetTypeHash(Pair.Value));
    }
};

template <typename KeyType, typename ValueType> using TPair = TTuple<KeyType, ValueType>;

// Decay makes the tuple store values, not references, and turns a string literal into a pointer.
template <typename... Types> TTuple<std::decay_t<Types>...> MakeTuple(Types&&... Args)
{
    return TTuple<std::decay_t<Types>...>(std::forward<Types>(Args)...);
}
