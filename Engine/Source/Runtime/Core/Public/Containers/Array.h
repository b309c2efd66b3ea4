// TArray: the engine's dynamic array with its method names, held over a std::vector member.
#pragma once

#include "CoreTypes.h"
#include "Containers/AllowShrinking.h"
#include "Misc/AssertionMacros.h"
#include "Templates/UnrealTemplate.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace UE::Core::Private
{
/** Keeps TArray<bool> a real array of addressable bools instead of std::vector's packed bits. */
struct FArrayBool
{
    // Constructors rather than an aggregate: emplacing a bool must not need parenthesised aggregate initialisation.
    FArrayBool() = default;
    // Being implicit, it lets emplace_back(true), a copy from an initializer list and
    // StorageType(Item) turn a plain bool into a stored element, with no special case for bool in
    // TArray.
    FArrayBool(bool InValue) : Value(InValue) {}
    bool Value;
};
// GetData hands out the stored wrappers as bool*, so indexing that pointer is only right while a
// wrapper is exactly as large as a bool.
static_assert(sizeof(FArrayBool) == sizeof(bool));

// Maps bool, with or without const, to the wrapper and leaves other types as they are.
// std::vector<bool> has no data() and its elements have no address, so GetData and the accessors
// that return references could not work on it.
template <typename T>
using TArrayStorage = std::conditional_t<std::is_same_v<std::remove_cv_t<T>, bool>, FArrayBool, T>;

/**
 * The range-for iterator. As in the engine, adding or removing elements while a range-for walks the array is an
 * error; it is caught here instead of reading freed storage.
 */
template <typename ArrayType, typename ElementType> class TCheckedArrayIterator
{
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_cv_t<ElementType>;
    using difference_type = std::ptrdiff_t;
    using pointer = ElementType*;
    using reference = ElementType&;

    TCheckedArrayIterator() = default;
    // InitialNum records the element count at the moment the iterator is made, for operator== to
    // compare against later. A null array counts as 0 elements.
    TCheckedArrayIterator(ArrayType* InArray, int32 InIndex)
        : Array(InArray), Index(InIndex), InitialNum(InArray ? InArray->Num() : 0)
    {
    }

    // The data pointer is fetched again on every access and no bounds check is made, so the index
    // must be below Num(); an end iterator must not be dereferenced.
    ElementType& operator*() const { return Array->GetData()[Index]; }
    ElementType* operator->() const { return Array->GetData() + Index; }
    TCheckedArrayIterator& operator++()
    {
        ++Index;
        return *this;
    }
    TCheckedArrayIterator operator++(int)
    {
        TCheckedArrayIterator Copy = *this;
        ++Index;
        return Copy;
    }
    // A range-for makes this comparison before each pass, through the != that C++20 derives from
    // it, so a loop body that adds or removes trips the check before the next element is read.
    // Only the count is compared: replacing an element in place passes. Both iterators are taken
    // to belong to the same array, as only their indices are matched.
    bool operator==(const TCheckedArrayIterator& Other) const
    {
        checkf(!Array || Array->Num() == InitialNum, TEXT("Array has changed during ranged-for iteration!"));
        return Index == Other.Index;
    }

private:
    // A null array makes operator== skip the count check, so default-constructed iterators can be
    // compared with each other.
    ArrayType* Array = nullptr;
    int32 Index = 0;
    int32 InitialNum = 0;
};
} // namespace UE::Core::Private

// Indices and counts are int32 while the vector works in size_t, so the methods convert at that
// border. A pointer or reference to an element holds only until the storage is reallocated or the
// elements shift. Removal keeps the capacity whichever allow-shrinking value is passed; Shrink and
// Empty are there to give memory back.
template <typename InElementType> class TArray
{
    using StorageType = UE::Core::Private::TArrayStorage<InElementType>;

public:
    using ElementType = InElementType;
    using SizeType = int32;
    using RangedForIteratorType = UE::Core::Private::TCheckedArrayIterator<TArray, ElementType>;
    using RangedForConstIteratorType = UE::Core::Private::TCheckedArrayIterator<const TArray, const ElementType>;

    TArray() = default;
    TArray(const TArray&) = default;
    TArray(TArray&&) noexcept = default;
    TArray& operator=(const TArray&) = default;
    TArray& operator=(TArray&& Other) noexcept = default;

    // With braces this constructor is preferred where the values convert to the element type:
    // TArray<int32>{4, 7} holds the two elements 4 and 7.
    TArray(std::initializer_list<ElementType> InitList) { Append(InitList); }
    TArray(const ElementType* Ptr, int32 Count) { Append(Ptr, Count); }
    // Converts item by item, so an array can be built from an array of another type that its
    // elements can be constructed from. The same-type case is excluded and left to the copy
    // constructor. Being explicit, it does not run as a hidden conversion in a function call.
    template <typename OtherElementType>
    requires(!std::is_same_v<OtherElementType, ElementType> &&
             std::is_constructible_v<ElementType,
                                     const OtherElementType&>) explicit TArray(const TArray<OtherElementType>& Other)
    {
        Reserve(Other.Num());
        for (const OtherElementType& Item : Other)
        {
            Emplace(Item);
        }
    }
    TArray& operator=(std::initializer_list<ElementType> InitList)
    {
        // Reset keeps the allocation, so assigning a list that fits the current capacity does not
        // reallocate.
        Reset();
        Append(InitList);
        return *this;
    }

    // --- Size and access -----------------------------------------------------------------------------------------
    int32 Num() const { return int32(Storage.size()); }
    int32 Max() const { return int32(Storage.capacity()); }
    int32 GetSlack() const { return Max() - Num(); }
    bool IsEmpty() const { return Storage.empty(); }
    bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
    // Counts reserved room, not just live elements: a capacity of 8 with 3 int32 elements gives 32
    // bytes. Memory that the elements own themselves is not included.
    SIZE_T GetAllocatedSize() const { return Storage.capacity() * sizeof(ElementType); }
    static constexpr SIZE_T GetTypeSize() { return sizeof(ElementType); }

    // The cast changes nothing for ordinary types; for bool it views the FArrayBool elements as
    // bools. An empty array may give null, which the zero-length loops and algorithms in this
    // class accept.
    ElementType* GetData() { return reinterpret_cast<ElementType*>(Storage.data()); }
    const ElementType* GetData() const { return reinterpret_cast<const ElementType*>(Storage.data()); }

    void RangeCheck(int32 Index) const
    {
        checkf(IsValidIndex(Index), TEXT("Array index out of bounds: %d into an array of size %d"), Index, Num());
    }
    ElementType& operator[](int32 Index)
    {
        RangeCheck(Index);
        return GetData()[Index];
    }
    const ElementType& operator[](int32 Index) const
    {
        RangeCheck(Index);
        return GetData()[Index];
    }
    // Counts back from the end: with 5 elements Last() is index 4 and Last(1) is 5 - 1 - 1 = 3. On
    // an empty array the index comes out as -1, which RangeCheck reports.
    ElementType& Last(int32 IndexFromTheEnd = 0) { return (*this)[Num() - IndexFromTheEnd - 1]; }
    const ElementType& Last(int32 IndexFromTheEnd = 0) const { return (*this)[Num() - IndexFromTheEnd - 1]; }
    ElementType& Top() { return Last(); }
    const ElementType& Top() const { return Last(); }

    // --- Adding ----------------------------------------------------------------------------------------------------
    template <typename... ArgTypes> int32 Emplace(ArgTypes&&... Args)
    {
        // The new element goes to the back, so its index is the new count minus one. Growth may
        // move the whole storage, which ends earlier pointers and references to elements.
        Storage.emplace_back(std::forward<ArgTypes>(Args)...);
        return Num() - 1;
    }
    template <typename... ArgTypes> ElementType& Emplace_GetRef(ArgTypes&&... Args)
    {
        const int32 Index = Emplace(std::forward<ArgTypes>(Args)...);
        return GetData()[Index];
    }
    int32 Add(const ElementType& Item) { return Emplace(Item); }
    int32 Add(ElementType&& Item) { return Emplace(MoveTemp(Item)); }
    ElementType& Add_GetRef(const ElementType& Item) { return Emplace_GetRef(Item); }
    ElementType& Add_GetRef(ElementType&& Item) { return Emplace_GetRef(MoveTemp(Item)); }
    void Push(const ElementType& Item) { Add(Item); }
    void Push(ElementType&& Item) { Add(MoveTemp(Item)); }

    // Each call costs a linear search. When an equal element exists its index is returned and
    // nothing is added.
    int32 AddUnique(const ElementType& Item)
    {
        const int32 Index = Find(Item);
        return Index != INDEX_NONE ? Index : Add(Item);
    }
    int32 AddUnique(ElementType&& Item)
    {
        const int32 Index = Find(Item);
        // Item is moved from only on a miss; on a hit the caller's object keeps its value.
        return Index != INDEX_NONE ? Index : Add(MoveTemp(Item));
    }

    /** Returns the index of the first added element. */
    int32 AddDefaulted(int32 Count = 1)
    {
        // The count before the resize is the index of the first new element: 3 elements plus 2
        // more resizes to 5 and returns 3.
        const int32 First = Num();
        Storage.resize(Storage.size() + size_t(Count));
        return First;
    }
    ElementType& AddDefaulted_GetRef()
    {
        const int32 Index = AddDefaulted();
        return GetData()[Index];
    }
    /** Value-initialised, which zeroes plain data. */
    int32 AddZeroed(int32 Count = 1) { return AddDefaulted(Count); }
    ElementType& AddZeroed_GetRef() { return AddDefaulted_GetRef(); }
    /** Here the new elements are default-constructed rather than left uninitialised. */
    int32 AddUninitialized(int32 Count = 1) { return AddDefaulted(Count); }

    void Append(const TArray& Other)
    {
        if (&Other == this)
        {
            // A vector must not insert a range of its own elements, as growth would invalidate the
            // source iterators. Self-append therefore goes through a copy, and [1, 2] becomes [1,
            // 2, 1, 2].
            const TArray Copy = Other;
            Append(Copy);
            return;
        }
        Storage.insert(Storage.end(), Other.Storage.begin(), Other.Storage.end());
    }
    void Append(TArray&& Other)
    {
        if (IsEmpty())
        {
            // An empty target takes over the other buffer whole, without touching single elements.
            // Any capacity the target had reserved is given up in exchange.
            Storage = std::move(Other.Storage);
        }
        else
        {
            Storage.insert(Storage.end(), std::make_move_iterator(Other.Storage.begin()),
                           std::make_move_iterator(Other.Storage.end()));
        }
        // Moving element by element leaves moved-from objects behind, so Other is cleared to end
        // up empty on both paths.
        Other.Storage.clear();
    }
    void Append(std::initializer_list<ElementType> InitList)
    {
        Reserve(Num() + int32(InitList.size()));
        for (const ElementType& Item : InitList)
        {
            Storage.emplace_back(Item);
        }
    }
    void Append(const ElementType* Ptr, int32 Count)
    {
        // One reservation up front avoids repeated growth in the loop. With a Count of zero or
        // below the loop does not run and Ptr is not read.
        Reserve(Num() + Count);
        for (int32 Index = 0; Index < Count; ++Index)
        {
            Storage.emplace_back(Ptr[Index]);
        }
    }
    TArray& operator+=(const TArray& Other)
    {
        Append(Other);
        return *this;
    }
    TArray& operator+=(TArray&& Other)
    {
        Append(MoveTemp(Other));
        return *this;
    }
    TArray& operator+=(std::initializer_list<ElementType> InitList)
    {
        Append(InitList);
        return *this;
    }

    int32 Insert(const ElementType& Item, int32 Index)
    {
        // Index may equal Num(), which appends; anything further would form an iterator past the
        // end.
        checkf(Index >= 0 && Index <= Num(), TEXT("Insert index %d out of bounds for an array of size %d"), Index,
               Num());
        // The item is copied into a temporary before the vector shifts anything, so Item may refer
        // to an element of this array.
        Storage.insert(Storage.begin() + Index, StorageType(Item));
        return Index;
    }
    int32 Insert(ElementType&& Item, int32 Index)
    {
        checkf(Index >= 0 && Index <= Num(), TEXT("Insert index %d out of bounds for an array of size %d"), Index,
               Num());
        Storage.insert(Storage.begin() + Index, StorageType(MoveTemp(Item)));
        return Index;
    }
    int32 Insert(const TArray& Items, int32 Index)
    {
        checkf(Index >= 0 && Index <= Num(), TEXT("Insert index %d out of bounds for an array of size %d"), Index,
               Num());
        // The copy makes inserting an array into itself work: [1, 2] inserted into itself at index
        // 1 gives [1, 1, 2, 2].
        const TArray Copy = Items;
        Storage.insert(Storage.begin() + Index, Copy.Storage.begin(), Copy.Storage.end());
        return Index;
    }
    int32 Insert(std::initializer_list<ElementType> InitList, int32 Index) { return Insert(TArray(InitList), Index); }
    template <typename... ArgTypes> void EmplaceAt(int32 Index, ArgTypes&&... Args)
    {
        // The element is built first and then moved into the gap rather than constructed there, so
        // its type must be movable or copyable.
        Insert(ElementType(std::forward<ArgTypes>(Args)...), Index);
    }
    void InsertDefaulted(int32 Index, int32 Count = 1)
    {
        checkf(Index >= 0 && Index <= Num(), TEXT("Insert index %d out of bounds for an array of size %d"), Index,
               Num());
        // Fills the gap with Count copies of one value-initialised element, so unlike AddDefaulted
        // it needs a copyable type.
        Storage.insert(Storage.begin() + Index, size_t(Count), StorageType());
    }
    void InsertZeroed(int32 Index, int32 Count = 1) { InsertDefaulted(Index, Count); }
    void InsertUninitialized(int32 Index, int32 Count = 1) { InsertDefaulted(Index, Count); }

    // --- Removing --------------------------------------------------------------------------------------------------
    void RemoveAt(int32 Index, int32 Count, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
    {
        // A Count of 0 is allowed, even at Index == Num(), and removes nothing.
        checkf(Count >= 0 && Index >= 0 && Index + Count <= Num(),
               TEXT("RemoveAt(%d, %d) out of bounds for an array of size %d"), Index, Count, Num());
        // Later elements slide down to close the gap, so the order is kept: removing 2 at index 1
        // from [a, b, c, d] leaves [a, d].
        Storage.erase(Storage.begin() + Index, Storage.begin() + Index + Count);
        (void)AllowShrinking;
    }
    void RemoveAt(int32 Index, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
    {
        RemoveAt(Index, 1, AllowShrinking);
    }
    void RemoveAt(int32 Index, int32 Count, bool bAllowShrinking)
    {
        RemoveAt(Index, Count, bAllowShrinking ? EAllowShrinking::Yes : EAllowShrinking::No);
    }

    /** Fills the hole with the last elements: faster, but does not keep the order. */
    void RemoveAtSwap(int32 Index, int32 Count = 1, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
    {
        checkf(Count >= 0 && Index >= 0 && Index + Count <= Num(),
               TEXT("RemoveAtSwap(%d, %d) out of bounds for an array of size %d"), Index, Count, Num());
        const int32 OldNum = Num();
        // Only as many elements are moved as exist behind the hole. With 6 elements, removing 2 at
        // index 1 moves min(2, 3) = 2, elements 4 and 5; removing 2 at index 3 moves min(2, 1) =
        // 1, element 5 into slot 3. The sources lie past the hole, so no move overwrites one still
        // to be read.
        const int32 NumToMove = std::min(Count, OldNum - Index - Count);
        for (int32 Offset = 0; Offset < NumToMove; ++Offset)
        {
            Storage[size_t(Index + Offset)] = std::move(Storage[size_t(OldNum - NumToMove + Offset)]);
        }
        // The last Count slots now hold moved-from elements or elements of the hole itself, so
        // they are cut off.
        Storage.erase(Storage.end() - Count, Storage.end());
        (void)AllowShrinking;
    }

    /** Removes every element equal to Item; returns how many. */
    int32 Remove(const ElementType& Item)
    {
        // Item may live in this array; compare against a copy.
        const ElementType Copy = Item;
        return RemoveAll([&Copy](const ElementType& Element) { return Element == Copy; });
    }
    // Removes the first match only and keeps the order of the rest. Item may be an element of this
    // array, as it is not read again after the search.
    int32 RemoveSingle(const ElementType& Item)
    {
        const int32 Index = Find(Item);
        if (Index == INDEX_NONE)
        {
            return 0;
        }
        RemoveAt(Index);
        return 1;
    }
    int32 RemoveSwap(const ElementType& Item)
    {
        // A swap removal can overwrite or destroy the element Item refers to in the middle of the
        // pass, so the value is saved first.
        const ElementType Copy = Item;
        return RemoveAllSwap([&Copy](const ElementType& Element) { return Element == Copy; });
    }
    int32 RemoveSingleSwap(const ElementType& Item)
    {
        const int32 Index = Find(Item);
        if (Index == INDEX_NONE)
        {
            return 0;
        }
        RemoveAtSwap(Index);
        return 1;
    }
    template <typename PredicateType> int32 RemoveAll(const PredicateType& Predicate)
    {
        const int32 OldNum = Num();
        auto Begin = GetData();
        // Runs on the element pointer so that a predicate for a bool array sees bools. remove_if
        // packs the kept elements to the front in order and calls the predicate exactly once per
        // element, which matters for predicates with side effects such as the one in
        // TMulticastDelegate::Compact.
        auto NewEnd =
            std::remove_if(Begin, Begin + OldNum, [&](const ElementType& Element) { return Predicate(Element); });
        // [1, 2, 3, 4] with a predicate for even numbers gets 1, 3 at the front, so NewNum is 2,
        // the last two slots are erased and 2 is returned.
        const int32 NewNum = int32(NewEnd - Begin);
        Storage.erase(Storage.begin() + NewNum, Storage.end());
        return OldNum - NewNum;
    }
    template <typename PredicateType>
    int32 RemoveAllSwap(const PredicateType& Predicate, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
    {
        int32 Removed = 0;
        for (int32 Index = 0; Index < Num();)
        {
            if (Predicate(GetData()[Index]))
            {
                // The index stays put after a removal, because the former last element now sits
                // there untested. Dropping even numbers from [1, 2, 3, 4] gives [1, 4, 3] and then
                // [1, 3].
                RemoveAtSwap(Index, 1, AllowShrinking);
                ++Removed;
            }
            else
            {
                ++Index;
            }
        }
        return Removed;
    }

    ElementType Pop(EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
    {
        // Index 0 is valid exactly when the array has elements, so this rejects a Pop from an
        // empty array.
        RangeCheck(0);
        ElementType Result = MoveTemp(Last());
        Storage.pop_back();
        (void)AllowShrinking;
        return Result;
    }
    ElementType Pop(bool bAllowShrinking) { return Pop(bAllowShrinking ? EAllowShrinking::Yes : EAllowShrinking::No); }

    /** Destroys every element and releases storage beyond Slack. */
    void Empty(int32 Slack = 0)
    {
        // clear() would keep the capacity; swapping with a temporary hands it the old buffer,
        // which is freed at the end of the statement.
        std::vector<StorageType>().swap(Storage);
        if (Slack > 0)
        {
            Storage.reserve(size_t(Slack));
        }
    }
    /** Destroys every element and keeps the storage. */
    void Reset(int32 NewSize = 0)
    {
        // The capacity survives clear(), and Reserve can only raise it, so a NewSize below the
        // current capacity has no effect.
        Storage.clear();
        Reserve(NewSize);
    }
    void Reserve(int32 Number)
    {
        // A negative number would turn into a huge size_t and make the vector throw, so zero and
        // below are ignored.
        if (Number > 0)
        {
            Storage.reserve(size_t(Number));
        }
    }
    // The standard library treats this as a request and may leave the capacity as it is.
    void Shrink() { Storage.shrink_to_fit(); }

    void SetNum(int32 NewNum, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
    {
        checkf(NewNum >= 0, TEXT("SetNum(%d) with a negative size"), NewNum);
        // Growing adds value-initialised elements, zero for plain data, and shrinking destroys the
        // tail. SetNumZeroed relies on this, and SetNumUninitialized gives the same result.
        Storage.resize(size_t(NewNum));
        (void)AllowShrinking;
    }
    void SetNum(int32 NewNum, bool bAllowShrinking)
    {
        SetNum(NewNum, bAllowShrinking ? EAllowShrinking::Yes : EAllowShrinking::No);
    }
    void SetNumZeroed(int32 NewNum, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
    {
        SetNum(NewNum, AllowShrinking);
    }
    void SetNumUninitialized(int32 NewNum, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
    {
        SetNum(NewNum, AllowShrinking);
    }
    void Init(const ElementType& Element, int32 Number)
    {
        // Element may sit in this array, whose contents assign replaces, so its value is saved
        // first.
        const ElementType Copy = Element;
        Storage.assign(size_t(Number), StorageType(Copy));
    }

    // --- Searching -------------------------------------------------------------------------------------------------
    int32 Find(const ElementType& Item) const
    {
        const ElementType* Data = GetData();
        for (int32 Index = 0; Index < Num(); ++Index)
        {
            if (Data[Index] == Item)
            {
                return Index;
            }
        }
        return INDEX_NONE;
    }
    // Index is written on a miss as well, with INDEX_NONE.
    bool Find(const ElementType& Item, int32& Index) const
    {
        Index = Find(Item);
        return Index != INDEX_NONE;
    }
    int32 FindLast(const ElementType& Item) const
    {
        const ElementType* Data = GetData();
        for (int32 Index = Num() - 1; Index >= 0; --Index)
        {
            if (Data[Index] == Item)
            {
                return Index;
            }
        }
        return INDEX_NONE;
    }
    bool FindLast(const ElementType& Item, int32& Index) const
    {
        Index = FindLast(Item);
        return Index != INDEX_NONE;
    }
    // Walks from the back and stops at the first hit, so the predicate is not called on elements
    // in front of it.
    template <typename PredicateType> int32 FindLastByPredicate(PredicateType Predicate) const
    {
        for (int32 Index = Num() - 1; Index >= 0; --Index)
        {
            if (Predicate(GetData()[Index]))
            {
                return Index;
            }
        }
        return INDEX_NONE;
    }
    // Key can be of any type an element can be compared with by ==, so a struct can be looked up
    // by an id without building a whole element.
    template <typename KeyType> int32 IndexOfByKey(const KeyType& Key) const
    {
        for (int32 Index = 0; Index < Num(); ++Index)
        {
            if (GetData()[Index] == Key)
            {
                return Index;
            }
        }
        return INDEX_NONE;
    }
    template <typename PredicateType> int32 IndexOfByPredicate(PredicateType Predicate) const
    {
        for (int32 Index = 0; Index < Num(); ++Index)
        {
            if (Predicate(GetData()[Index]))
            {
                return Index;
            }
        }
        return INDEX_NONE;
    }
    // The pointer leads into the array's own storage and goes stale once that reallocates or
    // shifts; null means no match.
    template <typename KeyType> ElementType* FindByKey(const KeyType& Key)
    {
        const int32 Index = IndexOfByKey(Key);
        return Index != INDEX_NONE ? GetData() + Index : nullptr;
    }
    template <typename KeyType> const ElementType* FindByKey(const KeyType& Key) const
    {
        // Casting const away only reuses the search above, which changes nothing; the result is
        // const again on return.
        return const_cast<TArray*>(this)->FindByKey(Key);
    }
    template <typename PredicateType> ElementType* FindByPredicate(PredicateType Predicate)
    {
        const int32 Index = IndexOfByPredicate(Predicate);
        return Index != INDEX_NONE ? GetData() + Index : nullptr;
    }
    template <typename PredicateType> const ElementType* FindByPredicate(PredicateType Predicate) const
    {
        return const_cast<TArray*>(this)->FindByPredicate(Predicate);
    }
    template <typename PredicateType> TArray FilterByPredicate(PredicateType Predicate) const
    {
        TArray Result;
        // This walk uses the checked iterator, so a predicate that changes the size of this array
        // trips the check.
        for (const ElementType& Element : *this)
        {
            if (Predicate(Element))
            {
                Result.Add(Element);
            }
        }
        return Result;
    }
    template <typename ComparisonType> bool Contains(const ComparisonType& Item) const
    {
        return IndexOfByKey(Item) != INDEX_NONE;
    }
    template <typename PredicateType> bool ContainsByPredicate(PredicateType Predicate) const
    {
        return IndexOfByPredicate(Predicate) != INDEX_NONE;
    }

    // --- Ordering --------------------------------------------------------------------------------------------------
    /** Pointer elements are compared by what they point to, as the engine does. */
    void Sort() { Sort(TLess<>()); }
    template <typename PredicateType> void Sort(const PredicateType& Predicate)
    {
        // The predicate must be a strict ordering such as less-than; with less-than-or-equal
        // std::sort has undefined behaviour. Equal elements may change places here, while
        // StableSort keeps their relative order.
        TDereferenceWrapper<ElementType, PredicateType> Wrapper{Predicate};
        std::sort(GetData(), GetData() + Num(), Wrapper);
    }
    void StableSort() { StableSort(TLess<>()); }
    template <typename PredicateType> void StableSort(const PredicateType& Predicate)
    {
        TDereferenceWrapper<ElementType, PredicateType> Wrapper{Predicate};
        std::stable_sort(GetData(), GetData() + Num(), Wrapper);
    }
    void Swap(int32 FirstIndex, int32 SecondIndex)
    {
        RangeCheck(FirstIndex);
        RangeCheck(SecondIndex);
        std::swap(Storage[size_t(FirstIndex)], Storage[size_t(SecondIndex)]);
    }
    void SwapMemory(int32 FirstIndex, int32 SecondIndex) { Swap(FirstIndex, SecondIndex); }

    // --- Comparison ------------------------------------------------------------------------------------------------
    friend bool operator==(const TArray& A, const TArray& B) requires requires(const ElementType& X) { X == X; }
    {
        // Besides settling the unequal case early, this makes one index valid for both arrays in
        // the loop below.
        if (A.Num() != B.Num())
        {
            return false;
        }
        for (int32 Index = 0; Index < A.Num(); ++Index)
        {
            if (!(A.GetData()[Index] == B.GetData()[Index]))
            {
                return false;
            }
        }
        return true;
    }

    // --- Iteration -------------------------------------------------------------------------------------------------
    RangedForIteratorType begin() { return RangedForIteratorType(this, 0); }
    // A range-for evaluates this once, so the end stays at the count the loop started with.
    RangedForIteratorType end() { return RangedForIteratorType(this, Num()); }
    RangedForConstIteratorType begin() const { return RangedForConstIteratorType(this, 0); }
    RangedForConstIteratorType end() const { return RangedForConstIteratorType(this, Num()); }

    /** The engine's explicit iterator, which may remove the element it stands on. */
    template <bool bConst> class TIndexedIterator
    {
        using ArrayType = std::conditional_t<bConst, const TArray, TArray>;
        using ItemType = std::conditional_t<bConst, const ElementType, ElementType>;

    public:
        // Keeps no starting count, unlike the range-for iterator: each test asks the array for its
        // present size, so the array may change during the walk.
        explicit TIndexedIterator(ArrayType& InArray, int32 StartIndex = 0) : Array(InArray), Index(StartIndex) {}
        TIndexedIterator& operator++()
        {
            ++Index;
            return *this;
        }
        TIndexedIterator& operator--()
        {
            --Index;
            return *this;
        }
        // Also false at -1, so a loop that goes down with -- ends after index 0.
        explicit operator bool() const { return Array.IsValidIndex(Index); }
        ItemType& operator*() const { return Array[Index]; }
        ItemType* operator->() const { return &Array[Index]; }
        int32 GetIndex() const { return Index; }
        void Reset() { Index = 0; }
        // One past the last element: the iterator tests false until -- brings it onto the last
        // one.
        void SetToEnd() { Index = Array.Num(); }
        void RemoveCurrent() requires(!bConst)
        {
            Array.RemoveAt(Index);
            // Steps back so that the loop's ++ lands on the element that slid into the gap. After
            // removing index 2 the old element 3 is at 2, and the iterator goes to 1 and then to
            // 2.
            --Index;
        }
        void RemoveCurrentSwap() requires(!bConst)
        {
            Array.RemoveAtSwap(Index);
            // The former last element may now fill this slot and still has to be visited.
            --Index;
        }

    private:
        // Being a reference, it requires the array to outlive the iterator, and it keeps one
        // iterator from being assigned to another.
        ArrayType& Array;
        int32 Index;
    };
    using TIterator = TIndexedIterator<false>;
    using TConstIterator = TIndexedIterator<true>;
    TIterator CreateIterator() { return TIterator(*this); }
    TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

private:
    // Holds FArrayBool when the elements are bool, so code that hands elements out goes through
    // GetData, while code that only moves or erases them can use Storage directly.
    std::vector<StorageType> Storage;
};

// Also the answer for a const TArray or a reference to one, since only the exact type matches the
// specialisation; strip qualifiers before asking.
template <typename T> struct TIsTArray
{
    static constexpr bool Value = false;
};
template <typename T> struct TIsTArray<TArray<T>>
{
    static constexpr bool Value = true;
};
