// TUniquePtr: the engine's single-owner pointer, held over std::unique_ptr.
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

#include <memory>
#include <type_traits>
#include <utility>

// Wraps one std::unique_ptr, so a single object owns the pointee and the deleter runs when the
// owner is destroyed, reset or assigned over. Copying is deleted, and ownership moves on by move
// or by Release, after which the caller must free the pointer. Dereferencing does not check for
// null, so test IsValid first where the pointer may be empty.
template <typename T, typename Deleter = std::default_delete<T>> class TUniquePtr
{
    // The converting moves read Other.Ptr, which is private to a different instantiation of this
    // template.
    template <typename, typename> friend class TUniquePtr;

public:
    using ElementType = T;

    TUniquePtr() = default;
    TUniquePtr(std::nullptr_t) {}
    explicit TUniquePtr(T* InPtr) : Ptr(InPtr) {}
    TUniquePtr(TUniquePtr&&) = default;
    template <typename U, typename OtherDeleter>
    requires std::is_convertible_v<U*, T*> TUniquePtr(TUniquePtr<U, OtherDeleter>&& Other) : Ptr(std::move(Other.Ptr))
    {
    }
    TUniquePtr(const TUniquePtr&) = delete;
    TUniquePtr& operator=(const TUniquePtr&) = delete;
    TUniquePtr& operator=(TUniquePtr&&) = default;
    template <typename U, typename OtherDeleter>
    requires std::is_convertible_v<U*, T*> TUniquePtr& operator=(TUniquePtr<U, OtherDeleter>&& Other)
    {
        Ptr = std::move(Other.Ptr);
        return *this;
    }
    TUniquePtr& operator=(std::nullptr_t)
    {
        // Deletes the pointee now and leaves the pointer empty; a no-op when it is empty already.
        Ptr.reset();
        return *this;
    }

    bool IsValid() const { return Ptr != nullptr; }
    explicit operator bool() const { return IsValid(); }
    T* Get() const { return Ptr.get(); }
    T& operator*() const { return *Ptr; }
    T* operator->() const { return Ptr.get(); }
    T* Release() { return Ptr.release(); }
    void Reset(T* InPtr = nullptr) { Ptr.reset(InPtr); }

    template <typename U> bool operator==(const TUniquePtr<U>& Other) const { return Get() == Other.Get(); }
    bool operator==(std::nullptr_t) const { return !IsValid(); }
    friend uint32 GetTypeHash(const TUniquePtr& P) { return GetTypeHash(static_cast<const void*>(P.Get())); }

private:
    std::unique_ptr<T, Deleter> Ptr;
};

// Arrays are refused because the result uses the default deleter for T, which calls delete and not
// delete[].
template <typename T, typename... ArgTypes>
requires(!std::is_array_v<T>) TUniquePtr<T> MakeUnique(ArgTypes&&... Args)
{
    return TUniquePtr<T>(new T(std::forward<ArgTypes>(Args)...));
}
