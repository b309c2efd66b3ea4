// TObjectPtr: the engine's object-reference member type. A plain pointer with the engine's conversions;
// reflected TObjectPtr members are what garbage collection follows.
#pragma once

#include "CoreMinimal.h"

#include <type_traits>

template <typename T>
class TObjectPtr
{
public:
    using ElementType = T;

    TObjectPtr() = default;
    TObjectPtr(std::nullptr_t) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TObjectPtr(U* InObject) : Object(InObject)
    {
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TObjectPtr(const TObjectPtr<U>& Other) : Object(Other.Get())
    {
    }

    T* Get() const { return Object; }
    operator T*() const { return Object; }
    T* operator->() const { return Object; }
    T& operator*() const { return *Object; }
    explicit operator bool() const { return Object != nullptr; }

    TObjectPtr& operator=(T* InObject)
    {
        Object = InObject;
        return *this;
    }
    TObjectPtr& operator=(std::nullptr_t)
    {
        Object = nullptr;
        return *this;
    }

    friend bool operator==(const TObjectPtr& A, const TObjectPtr& B) { return A.Object == B.Object; }
    // A template, so that a raw pointer of T or a subclass matches exactly and no built-in comparison competes.
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, const T*>>>
    friend bool operator==(const TObjectPtr& A, U* B)
    {
        return A.Object == B;
    }
    friend bool operator==(const TObjectPtr& A, std::nullptr_t) { return A.Object == nullptr; }

    /** For garbage collection and loaders, which rewrite references in place. */
    T*& GetRef() { return Object; }

private:
    T* Object = nullptr;
};

template <typename T>
uint32 GetTypeHash(const TObjectPtr<T>& Ptr)
{
    return GetTypeHash(static_cast<const void*>(Ptr.Get()));
}

/** Sorting an array of object pointers compares the objects, as for raw pointers. */
template <typename T, typename PredicateType>
struct TDereferenceWrapper<TObjectPtr<T>, PredicateType>
{
    const PredicateType& Predicate;
    bool operator()(const TObjectPtr<T>& A, const TObjectPtr<T>& B) const { return Predicate(*A, *B); }
};

template <typename T>
T* ToRawPtr(const TObjectPtr<T>& Ptr)
{
    return Ptr.Get();
}
template <typename T>
T* ToRawPtr(T* Ptr)
{
    return Ptr;
}
