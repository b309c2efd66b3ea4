// TSharedPtr, TSharedRef and TWeakPtr: engine names over std::shared_ptr.
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"

#include <memory>
#include <type_traits>
#include <utility>

/** The engine's thread-safety mode parameter; everything here runs on one thread, so both modes behave alike. */
enum class ESPMode : uint8
{
    NotThreadSafe = 0,
    ThreadSafe = 1
};

// The default Mode is given here, ahead of the definitions, because a default template argument
// may not be repeated; these declarations also let the three classes name each other.
template <typename T, ESPMode Mode = ESPMode::ThreadSafe> class TSharedRef;
template <typename T, ESPMode Mode = ESPMode::ThreadSafe> class TSharedPtr;
template <typename T, ESPMode Mode = ESPMode::ThreadSafe> class TWeakPtr;

/** What MakeShareable returns: a raw pointer waiting to be owned by a shared pointer or reference. */
template <typename T> struct TRawPtrProxy
{
    // Not owned by the proxy: if no shared pointer or reference takes it, nothing deletes it.
    T* Object;
};

template <typename T> TRawPtrProxy<T> MakeShareable(T* InObject)
{
    return TRawPtrProxy<T>{InObject};
}

// A shared owner that is never null, which is why Get and the operators dereference without a
// check. There is no default constructor, and declaring the copy operations suppresses the
// implicit moves: std::move on a reference copies it and leaves the source still pointing at its
// object. Adding a move would break that rule.
template <typename T, ESPMode Mode> class TSharedRef
{
    template <typename, ESPMode> friend class TSharedRef;
    template <typename, ESPMode> friend class TSharedPtr;
    template <typename, ESPMode> friend class TWeakPtr;

public:
    using ElementType = T;

    // Takes ownership with a new reference count. The std::shared_ptr is built from a U*, so it
    // deletes the object as a U even if T has no virtual destructor.
    template <typename U>
    requires std::is_convertible_v<U*, T*> TSharedRef(TRawPtrProxy<U> Proxy) : Ptr(Proxy.Object)
    {
        checkf(Ptr, TEXT("A shared reference cannot be null"));
    }
    template <typename U>
    requires std::is_convertible_v<U*, T*> TSharedRef(const TSharedRef<U, Mode>& Other) : Ptr(Other.Ptr) {}
    TSharedRef(const TSharedRef&) = default;
    TSharedRef& operator=(const TSharedRef&) = default;

    T& Get() const { return *Ptr; }
    T& operator*() const { return *Ptr; }
    T* operator->() const { return Ptr.get(); }
    bool IsValid() const { return true; }
    bool IsUnique() const { return Ptr.use_count() == 1; }
    int32 GetSharedReferenceCount() const { return int32(Ptr.use_count()); }
    TSharedPtr<T, Mode> ToSharedPtr() const { return TSharedPtr<T, Mode>(*this); }
    TWeakPtr<T, Mode> ToWeakPtr() const { return TWeakPtr<T, Mode>(*this); }

    // Compares which object is pointed at, not the contents. GetTypeHash uses the same address, so
    // equal references hash alike.
    template <typename U> bool operator==(const TSharedRef<U, Mode>& Other) const { return Ptr == Other.Ptr; }
    friend uint32 GetTypeHash(const TSharedRef& Ref) { return GetTypeHash(static_cast<const void*>(Ref.Ptr.get())); }

    /** For the casts and std interop only. */
    explicit TSharedRef(std::shared_ptr<T> InPtr) : Ptr(std::move(InPtr)) { check(Ptr); }
    const std::shared_ptr<T>& GetStd() const { return Ptr; }

private:
    std::shared_ptr<T> Ptr;
};

// The nullable shared owner. A TSharedRef converts to it implicitly, as that cannot fail; going
// back takes an explicit ToSharedRef, which checks for null.
template <typename T, ESPMode Mode> class TSharedPtr
{
    template <typename, ESPMode> friend class TSharedPtr;
    template <typename, ESPMode> friend class TWeakPtr;

public:
    using ElementType = T;

    TSharedPtr() = default;
    TSharedPtr(std::nullptr_t) {}
    // Explicit because it takes ownership and starts a new count. The object must not already have
    // a shared owner, or each count would delete it; copy the existing pointer instead.
    template <typename U>
    requires std::is_convertible_v<U*, T*>
    explicit TSharedPtr(U* InObject) : Ptr(InObject) {}
    // Implicit, so the result of MakeShareable can be assigned or returned directly.
    template <typename U>
    requires std::is_convertible_v<U*, T*> TSharedPtr(TRawPtrProxy<U> Proxy) : Ptr(Proxy.Object) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> TSharedPtr(const TSharedPtr<U, Mode>& Other) : Ptr(Other.Ptr) {}
    // Hands over ownership without changing the count and leaves Other null.
    template <typename U>
    requires std::is_convertible_v<U*, T*> TSharedPtr(TSharedPtr<U, Mode>&& Other) : Ptr(std::move(Other.Ptr)) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> TSharedPtr(const TSharedRef<U, Mode>& Ref) : Ptr(Ref.GetStd()) {}
    TSharedPtr(const TSharedPtr&) = default;
    TSharedPtr(TSharedPtr&&) = default;
    TSharedPtr& operator=(const TSharedPtr&) = default;
    TSharedPtr& operator=(TSharedPtr&&) = default;
    TSharedPtr& operator=(std::nullptr_t)
    {
        Ptr.reset();
        return *this;
    }

    bool IsValid() const { return Ptr != nullptr; }
    explicit operator bool() const { return IsValid(); }
    T* Get() const { return Ptr.get(); }
    T& operator*() const
    {
        check(IsValid());
        return *Ptr;
    }
    T* operator->() const
    {
        check(IsValid());
        return Ptr.get();
    }
    void Reset() { Ptr.reset(); }
    // False for a null pointer, whose count is 0. Weak pointers are not counted.
    bool IsUnique() const { return Ptr.use_count() == 1; }
    int32 GetSharedReferenceCount() const { return int32(Ptr.use_count()); }
    TSharedRef<T, Mode> ToSharedRef() const
    {
        checkf(IsValid(), TEXT("ToSharedRef of a null shared pointer"));
        return TSharedRef<T, Mode>(Ptr);
    }
    TWeakPtr<T, Mode> ToWeakPtr() const { return TWeakPtr<T, Mode>(*this); }

    template <typename U> bool operator==(const TSharedPtr<U, Mode>& Other) const { return Ptr == Other.Ptr; }
    bool operator==(std::nullptr_t) const { return !IsValid(); }
    friend uint32 GetTypeHash(const TSharedPtr& P) { return GetTypeHash(static_cast<const void*>(P.Ptr.get())); }

    /** For the casts and std interop only. */
    explicit TSharedPtr(std::shared_ptr<T> InPtr) : Ptr(std::move(InPtr)) {}
    const std::shared_ptr<T>& GetStd() const { return Ptr; }

private:
    std::shared_ptr<T> Ptr;
};

// Observes an object without keeping it alive. It is made from a shared owner and reaches the
// object only through Pin.
template <typename T, ESPMode Mode> class TWeakPtr
{
    template <typename, ESPMode> friend class TWeakPtr;

public:
    TWeakPtr() = default;
    TWeakPtr(std::nullptr_t) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> TWeakPtr(const TSharedPtr<U, Mode>& Shared) : Ptr(Shared.GetStd()) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> TWeakPtr(const TSharedRef<U, Mode>& Shared) : Ptr(Shared.GetStd()) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> TWeakPtr(const TWeakPtr<U, Mode>& Other) : Ptr(Other.Ptr) {}

    // Gives a null pointer once the object is gone; otherwise the result keeps the object alive
    // for as long as it is held. Test the pinned pointer rather than calling IsValid and pinning
    // later, as the last owner may go in between.
    TSharedPtr<T, Mode> Pin() const { return TSharedPtr<T, Mode>(Ptr.lock()); }
    bool IsValid() const { return !Ptr.expired(); }
    void Reset() { Ptr.reset(); }
    // An expired or empty weak pointer pins to null, so it matches a null Other.
    bool HasSameObject(const void* Other) const { return Pin().Get() == Other; }

    // Compares reference counts' identity rather than addresses, so the answer stays the same
    // after the object dies. Two expired pointers to different objects remain unequal, though each
    // equals nullptr below.
    template <typename U> bool operator==(const TWeakPtr<U, Mode>& Other) const
    {
        return !Ptr.owner_before(Other.Ptr) && !Other.Ptr.owner_before(Ptr);
    }
    bool operator==(std::nullptr_t) const { return !IsValid(); }

private:
    std::weak_ptr<T> Ptr;
};

/** Lets an object hand out shared references to itself; it must already be owned by one. */
template <typename T, ESPMode Mode = ESPMode::ThreadSafe> class TSharedFromThis : public std::enable_shared_from_this<T>
{
public:
    // shared_from_this throws std::bad_weak_ptr when no shared pointer owns the object yet, so
    // this cannot be called from the constructor of T. The result joins the existing count.
    TSharedRef<T, Mode> AsShared() { return TSharedRef<T, Mode>(this->shared_from_this()); }
    TSharedRef<const T, Mode> AsShared() const
    {
        return TSharedRef<const T, Mode>(std::shared_ptr<const T>(this->shared_from_this()));
    }
    // Goes through AsShared, so the object must already be owned here too.
    TWeakPtr<T, Mode> AsWeak() { return TWeakPtr<T, Mode>(AsShared()); }
    // Asks without throwing, so it can be called before AsShared when ownership is uncertain.
    bool DoesSharedInstanceExist() const { return !this->weak_from_this().expired(); }
};

// Object and count share one allocation, so a remaining weak pointer holds the memory, though not
// the object, after the last owner goes.
template <typename T, ESPMode Mode = ESPMode::ThreadSafe, typename... ArgTypes>
TSharedRef<T, Mode> MakeShared(ArgTypes&&... Args)
{
    return TSharedRef<T, Mode>(std::make_shared<T>(std::forward<ArgTypes>(Args)...));
}

// The cast is not checked at run time: the caller must know the object really is a To. The result
// shares ownership with InPtr, and null stays null.
template <typename To, typename From, ESPMode Mode>
TSharedPtr<To, Mode> StaticCastSharedPtr(const TSharedPtr<From, Mode>& InPtr)
{
    return TSharedPtr<To, Mode>(std::static_pointer_cast<To>(InPtr.GetStd()));
}

template <typename To, typename From, ESPMode Mode>
TSharedRef<To, Mode> StaticCastSharedRef(const TSharedRef<From, Mode>& InRef)
{
    return TSharedRef<To, Mode>(std::static_pointer_cast<To>(InRef.GetStd()));
}

template <typename To, typename From, ESPMode Mode>
TSharedPtr<To, Mode> ConstCastSharedPtr(const TSharedPtr<From, Mode>& InPtr)
{
    return TSharedPtr<To, Mode>(std::const_pointer_cast<To>(InPtr.GetStd()));
}

// Changes only the constness of the view; both references share one count.
template <typename To, typename From, ESPMode Mode>
TSharedRef<To, Mode> ConstCastSharedRef(const TSharedRef<From, Mode>& InRef)
{
    return TSharedRef<To, Mode>(std::const_pointer_cast<To>(InRef.GetStd()));
}
