// TSet: unique elements kept in insertion order, with an average O(1) lookup through GetTypeHash and operator==.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"

#include <initializer_list>
#include <unordered_map>

/** A position in a TSet; it stays valid until an element before it is removed. */
class FSetElementId
{
public:
    FSetElementId() = default;
    // INDEX_NONE passes through as an invalid id equal to a default-constructed one, so a failed
    // lookup needs no special case.
    static FSetElementId FromInteger(int32 Integer) { return FSetElementId(Integer); }
    // Tells a set id from an unset one. Whether the position exists in a particular set is
    // answered by TSet::IsValidId.
    bool IsValidId() const { return Index != INDEX_NONE; }
    int32 AsInteger() const { return Index; }
    bool operator==(const FSetElementId& Other) const { return Index == Other.Index; }

private:
    explicit FSetElementId(int32 InIndex) : Index(InIndex) {}
    int32 Index = INDEX_NONE;
};

namespace UE::Core::Private
{
/**
 * Dense elements in insertion order plus a multimap from hash to position. Shared by TSet and TMap; KeyOf
 * extracts the key from an element.
 */
template <typename ElementType, typename KeyType, typename KeyOf> class THashedElements
{
public:
    int32 Num() const { return Elements.Num(); }
    ElementType* GetData() { return Elements.GetData(); }
    const ElementType* GetData() const { return Elements.GetData(); }
    TArray<ElementType>& GetElements() { return Elements; }
    const TArray<ElementType>& GetElements() const { return Elements; }

    // Distinct keys may share a 32-bit hash, so the hash merely narrows the search and operator==
    // decides. If positions 2 and 5 are both filed under the same hash, both elements are compared
    // until one matches. A ComparableKey of another type must hash exactly as the stored key does,
    // or the search looks in the wrong range.
    template <typename ComparableKey> int32 IndexOf(const ComparableKey& Key) const
    {
        const uint32 Hash = GetTypeHash(Key);
        auto [First, Last] = Index.equal_range(Hash);
        for (auto It = First; It != Last; ++It)
        {
            if (KeyOf::Get(Elements.GetData()[It->second]) == Key)
            {
                return It->second;
            }
        }
        return INDEX_NONE;
    }

    // Appends without looking for a duplicate. The caller must have had INDEX_NONE from IndexOf
    // for this key, as TSet::Emplace and TMap::Emplace do.
    template <typename... ArgTypes> int32 AddNew(ArgTypes&&... Args)
    {
        const int32 NewIndex = Elements.Emplace(std::forward<ArgTypes>(Args)...);
        // The hash is taken from the stored element because the arguments may already have been
        // moved into it.
        Index.emplace(GetTypeHash(KeyOf::Get(Elements.GetData()[NewIndex])), NewIndex);
        return NewIndex;
    }

    /** Keeps the order of the remaining elements; the ones after Position move down by one. */
    void RemoveAt(int32 Position)
    {
        // The index entry has to go first: its hash is computed from the element, which must still
        // be in the array. Position must be valid, as it is used here without a check.
        auto [First, Last] = Index.equal_range(GetTypeHash(KeyOf::Get(Elements.GetData()[Position])));
        for (auto It = First; It != Last; ++It)
        {
            // Other keys with the same hash sit in this range too, so the entry is recognised by
            // its position.
            if (It->second == Position)
            {
                Index.erase(It);
                break;
            }
        }
        Elements.RemoveAt(Position);
        // Nothing has to be renumbered when the last element was the one removed, which spares the
        // walk over the whole index.
        if (Position < Elements.Num())
        {
            for (auto& Entry : Index)
            {
                // Entries behind the gap follow their elements: after removing position 1 of four,
                // positions 2 and 3 become 1 and 2, while 0 stays.
                Entry.second -= Entry.second > Position ? 1 : 0;
            }
        }
    }

    // Removes in bulk and rebuilds the index once, where repeated RemoveAt calls would walk the
    // index for each element. Returns the number removed.
    template <typename PredicateType> int32 RemoveAll(PredicateType Predicate)
    {
        const int32 Removed = Elements.RemoveAll(Predicate);
        if (Removed > 0)
        {
            Reindex();
        }
        return Removed;
    }

    void Empty(int32 Slack)
    {
        Elements.Empty(Slack);
        Index.clear();
        Index.reserve(size_t(Slack));
    }
    // Drops the contents but keeps the array's allocation for refilling, whereas Empty sets the
    // capacity anew from Slack.
    void Reset()
    {
        Elements.Reset();
        Index.clear();
    }
    void Reserve(int32 Number)
    {
        Elements.Reserve(Number);
        Index.reserve(size_t(Number));
    }

    /** After the elements were reordered or their keys replaced in place. */
    void Reindex()
    {
        // Old entries have to go before the new ones are added; the multimap accepts duplicates
        // and would otherwise keep stale positions beside the right ones. Keys are not checked for
        // uniqueness here, so whoever edits them in place must keep them distinct.
        Index.clear();
        Index.reserve(size_t(Elements.Num()));
        for (int32 Position = 0; Position < Elements.Num(); ++Position)
        {
            Index.emplace(GetTypeHash(KeyOf::Get(Elements.GetData()[Position])), Position);
        }
    }

private:
    // An element's place in this array is the position that Index stores and that IndexOf returns.
    // Code that reorders it or changes keys through GetElements must call Reindex afterwards.
    TArray<ElementType> Elements;
    // Holds exactly one entry per element, from the hash of its key to its position. It is a
    // multimap because different keys can have the same hash.
    std::unordered_multimap<uint32, int32> Index;
};

// In a set the whole element is the key, so all of it takes part in hashing and comparison.
template <typename T> struct TIdentityKey
{
    static const T& Get(const T& Element) { return Element; }
};
} // namespace UE::Core::Private

// A thin layer over THashedElements: it adds uniqueness by looking up before AddNew, and presents
// array positions as FSetElementId. Sorting and removal shift positions, and a growing array moves
// elements, so ids and pointers should not be held across such changes.
template <typename InElementType> class TSet
{
    using FElements = UE::Core::Private::THashedElements<InElementType, InElementType,
                                                         UE::Core::Private::TIdentityKey<InElementType>>;

public:
    using ElementType = InElementType;

    TSet() = default;
    TSet(std::initializer_list<ElementType> InitList) { Append(InitList); }
    // Duplicates collapse onto the first occurrence: 3, 5, 3 gives a set of two elements in the
    // order 3, 5.
    explicit TSet(const TArray<ElementType>& InArray) { Append(InArray); }

    int32 Num() const { return Elements.Num(); }
    bool IsEmpty() const { return Num() == 0; }
    void Empty(int32 ExpectedNumElements = 0) { Elements.Empty(ExpectedNumElements); }
    void Reset() { Elements.Reset(); }
    void Reserve(int32 Number) { Elements.Reserve(Number); }

    /** An element equal to an existing one replaces it in place. */
    FSetElementId Add(const ElementType& Element, bool* bIsAlreadyInSetPtr = nullptr)
    {
        return Emplace(Element, bIsAlreadyInSetPtr);
    }
    FSetElementId Add(ElementType&& Element, bool* bIsAlreadyInSetPtr = nullptr)
    {
        return Emplace(MoveTemp(Element), bIsAlreadyInSetPtr);
    }
    // An equal element is overwritten with the new one, so with FString, adding "foo" after "Foo"
    // leaves "foo" at the old position. TMap::Emplace differs in that it keeps the old key.
    template <typename ArgType> FSetElementId Emplace(ArgType&& Arg, bool* bIsAlreadyInSetPtr = nullptr)
    {
        ElementType Element(std::forward<ArgType>(Arg));
        const int32 Existing = Elements.IndexOf(Element);
        if (bIsAlreadyInSetPtr)
        {
            *bIsAlreadyInSetPtr = Existing != INDEX_NONE;
        }
        if (Existing != INDEX_NONE)
        {
            // The index needs no update, because equal elements must have equal hashes and the
            // position is unchanged.
            Elements.GetData()[Existing] = MoveTemp(Element);
            return FSetElementId::FromInteger(Existing);
        }
        return FSetElementId::FromInteger(Elements.AddNew(MoveTemp(Element)));
    }

    void Append(const TArray<ElementType>& InElements)
    {
        for (const ElementType& Element : InElements)
        {
            Add(Element);
        }
    }
    void Append(const TSet& Other)
    {
        // Adding a set to itself would change nothing, so the loop is skipped and the set is not
        // modified while being iterated.
        if (&Other != this)
        {
            for (const ElementType& Element : Other)
            {
                Add(Element);
            }
        }
    }
    void Append(std::initializer_list<ElementType> InitList)
    {
        for (const ElementType& Element : InitList)
        {
            Add(Element);
        }
    }

    int32 Remove(const ElementType& Key)
    {
        const int32 Position = Elements.IndexOf(Key);
        if (Position == INDEX_NONE)
        {
            return 0;
        }
        Elements.RemoveAt(Position);
        return 1;
    }
    // Removes by position without a lookup. Ids of later elements then refer to the next element
    // along, so removing several collected ids has to go from the highest to the lowest.
    void Remove(FSetElementId Id)
    {
        checkf(IsValidId(Id), TEXT("Invalid set element id"));
        Elements.RemoveAt(Id.AsInteger());
    }

    bool Contains(const ElementType& Key) const { return Elements.IndexOf(Key) != INDEX_NONE; }
    FSetElementId FindId(const ElementType& Key) const { return FSetElementId::FromInteger(Elements.IndexOf(Key)); }
    // The element may be changed through the pointer only in parts that affect neither its hash
    // nor operator==, because the index is not updated.
    ElementType* Find(const ElementType& Key)
    {
        const int32 Position = Elements.IndexOf(Key);
        return Position != INDEX_NONE ? Elements.GetData() + Position : nullptr;
    }
    const ElementType* Find(const ElementType& Key) const { return const_cast<TSet*>(this)->Find(Key); }
    // This is a range check. It rejects INDEX_NONE and positions past the end, but an old id whose
    // position now holds another element still passes.
    bool IsValidId(FSetElementId Id) const { return Id.AsInteger() >= 0 && Id.AsInteger() < Num(); }
    ElementType& operator[](FSetElementId Id)
    {
        checkf(IsValidId(Id), TEXT("Invalid set element id"));
        return Elements.GetData()[Id.AsInteger()];
    }
    const ElementType& operator[](FSetElementId Id) const { return (*const_cast<TSet*>(this))[Id]; }

    // Returns a copy in the set's order, so changing it does not affect the set.
    TArray<ElementType> Array() const { return Elements.GetElements(); }

    // Order and element objects come from this set; Other is used just for the membership test.
    TSet Intersect(const TSet& Other) const
    {
        TSet Result;
        for (const ElementType& Element : *this)
        {
            if (Other.Contains(Element))
            {
                Result.Add(Element);
            }
        }
        return Result;
    }
    // This set's elements keep their places and the new ones from Other follow: {1, 2} and {2, 3}
    // give 1, 2, 3. Where both hold an equal element, the copy from Other ends up in the result,
    // since Add replaces.
    TSet Union(const TSet& Other) const
    {
        TSet Result = *this;
        Result.Append(Other);
        return Result;
    }
    // Keeps what Other lacks, so the result depends on which set is called: {1, 2, 3} against {2}
    // gives {1, 3}, the reverse call gives an empty set.
    TSet Difference(const TSet& Other) const
    {
        TSet Result;
        for (const ElementType& Element : *this)
        {
            if (!Other.Contains(Element))
            {
                Result.Add(Element);
            }
        }
        return Result;
    }
    // True when Other is a subset of this set, which includes an empty Other.
    bool Includes(const TSet& Other) const
    {
        for (const ElementType& Element : Other)
        {
            if (!Contains(Element))
            {
                return false;
            }
        }
        return true;
    }

    // Elements with no order between them may end up in either order; StableSort keeps their
    // present one. Both must reindex because the positions in the index no longer match.
    template <typename PredicateType> void Sort(const PredicateType& Predicate)
    {
        Elements.GetElements().Sort(Predicate);
        Elements.Reindex();
    }
    template <typename PredicateType> void StableSort(const PredicateType& Predicate)
    {
        Elements.GetElements().StableSort(Predicate);
        Elements.Reindex();
    }

    /** Equal when both hold the same elements, in any order. */
    friend bool operator==(const TSet& A, const TSet& B) requires requires(const ElementType& X) { X == X; }
    {
        // Elements are unique, so equal counts and inclusion in one direction already prove the
        // sets equal.
        return A.Num() == B.Num() && A.Includes(B);
    }

    auto begin() { return Elements.GetElements().begin(); }
    auto end() { return Elements.GetElements().end(); }
    auto begin() const { return Elements.GetElements().begin(); }
    auto end() const { return Elements.GetElements().end(); }

    class TIterator
    {
    public:
        explicit TIterator(TSet& InSet) : Set(InSet) {}
        TIterator& operator++()
        {
            ++Index;
            return *this;
        }
        explicit operator bool() const { return Index >= 0 && Index < Set.Num(); }
        ElementType& operator*() const { return Set.Elements.GetData()[Index]; }
        ElementType* operator->() const { return Set.Elements.GetData() + Index; }
        FSetElementId GetId() const { return FSetElementId::FromInteger(Index); }
        // The element after the removed one moves into this slot, so Index steps back and the
        // following ++ reaches it. Removing the first element leaves -1, which is why operator
        // bool also tests the lower bound. Do not dereference between this call and the next ++.
        void RemoveCurrent()
        {
            Set.Elements.RemoveAt(Index);
            --Index;
        }

    private:
        TSet& Set;
        int32 Index = 0;
    };
    // Read-only counterpart of TIterator, usable on a const set and without RemoveCurrent.
    class TConstIterator
    {
    public:
        explicit TConstIterator(const TSet& InSet) : Set(InSet) {}
        TConstIterator& operator++()
        {
            ++Index;
            return *this;
        }
        explicit operator bool() const { return Index >= 0 && Index < Set.Num(); }
        const ElementType& operator*() const { return Set.Elements.GetData()[Index]; }
        const ElementType* operator->() const { return Set.Elements.GetData() + Index; }
        FSetElementId GetId() const { return FSetElementId::FromInteger(Index); }

    private:
        const TSet& Set;
        int32 Index = 0;
    };
    TIterator CreateIterator() { return TIterator(*this); }
    TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

private:
    FElements Elements;
};
