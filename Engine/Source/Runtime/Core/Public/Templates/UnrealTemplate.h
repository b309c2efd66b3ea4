// Move, forward, swap and the small helpers engine code reaches for.
#pragma once

#include "CoreTypes.h"

#include <type_traits>
#include <utility>

// Casts and small function objects that container and algorithm code builds on. MoveTemp and
// Forward only change the value category; the move itself happens in the constructor or assignment
// that receives the result.
template <typename T> constexpr std::remove_reference_t<T>&& MoveTemp(T&& Obj) noexcept
{
    // A const object would bind to the copy constructor, so the intended move would silently
    // become a copy.
    static_assert(!std::is_const_v<std::remove_reference_t<T>>, "MoveTemp called on a const object");
    return static_cast<std::remove_reference_t<T>&&>(Obj);
}

// Accepts const objects, for generic code where falling back to a copy is acceptable.
template <typename T> constexpr std::remove_reference_t<T>&& MoveTempIfPossible(T&& Obj) noexcept
{
    return static_cast<std::remove_reference_t<T>&&>(Obj);
}

template <typename T> constexpr T&& Forward(std::remove_reference_t<T>& Obj) noexcept
{
    return static_cast<T&&>(Obj);
}

template <typename T> constexpr T&& Forward(std::remove_reference_t<T>&& Obj) noexcept
{
    return static_cast<T&&>(Obj);
}

template <typename T> constexpr void Swap(T& A, T& B) noexcept(std::is_nothrow_move_constructible_v<T>)
{
    T Temp = MoveTemp(A);
    A = MoveTemp(B);
    B = MoveTemp(Temp);
}

template <typename T, typename U = T> constexpr T Exchange(T& Obj, U&& NewValue)
{
    return std::exchange(Obj, std::forward<U>(NewValue));
}

// Declared only for sizeof: it returns a reference to char[N], so an int[5] gives 5. A plain
// pointer does not match and fails to compile.
template <typename T, SIZE_T N> char (&UEArrayCountHelper(const T (&)[N]))[N];
#define UE_ARRAY_COUNT(Array) (sizeof(UEArrayCountHelper(Array)) + 0)

template <typename T = void> struct TLess
{
    constexpr bool operator()(const T& A, const T& B) const { return A < B; }
};
// Compares two different types directly, without converting either to a common T first.
template <> struct TLess<void>
{
    template <typename T, typename U> constexpr bool operator()(const T& A, const U& B) const { return A < B; }
};

template <typename T = void> struct TGreater
{
    // Written with operator< so that T needs no operator>.
    constexpr bool operator()(const T& A, const T& B) const { return B < A; }
};
template <> struct TGreater<void>
{
    template <typename T, typename U> constexpr bool operator()(const T& A, const U& B) const { return B < A; }
};

/**
 * Sorting an array of pointers compares the pointed-to objects, as the engine does. Other pointer-like element
 * types may specialise this wrapper to do the same.
 */
template <typename T, typename PredicateType> struct TDereferenceWrapper
{
    const PredicateType& Predicate;
    bool operator()(const T& A, const T& B) const { return Predicate(A, B); }
};

template <typename T, typename PredicateType> struct TDereferenceWrapper<T*, PredicateType>
{
    // Held by reference, so the predicate must outlive the wrapper.
    const PredicateType& Predicate;
    // Both elements are dereferenced unchecked, so the array must not hold null.
    bool operator()(T* A, T* B) const { return Predicate(*A, *B); }
};
