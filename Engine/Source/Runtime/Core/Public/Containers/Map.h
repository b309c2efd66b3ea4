// TMap: key-value pairs in insertion order (a removal keeps the order of the rest), average O(1) lookup through
// GetTypeHash and operator== of the key.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Set.h"
#include "Misc/AssertionMacros.h"
#include "Templates/Tuple.h"
#include "Templates/TypeHash.h"

#include <initializer_list>

namespace UE::Core::Private
{
// Tells THashedElements which part of a pair to hash and compare. The value takes no part, so two
// pairs with equal keys count as the same entry whatever they hold.
template <typename KeyType, typename ValueType> struct TPairKey
{
    static const KeyType& Get(const TPair<KeyType, ValueType>& Pair) { return Pair.Key; }
};
} // namespace UE::Core::Private

// Lookups go through Pairs.IndexOf, which yields a position in a dense array of pairs or
// INDEX_NONE, and the methods then read or change the pair at that position. References and
// pointers to values point into that array, so they can be invalidated by an insertion that makes
// it grow or by a removal. Uniqueness of keys is kept here and not in THashedElements: a key must
// be looked up before AddNew is called.
template <typename InKeyType, typename InValueType> class TMap
{
public:
    using KeyType = InKeyType;
    using ValueType = InValueType;
    using ElementType = TPair<KeyType, ValueType>;

private:
    using FElements =
        UE::Core::Private::THashedElements<ElementType, KeyType, UE::Core::Private::TPairKey<KeyType, ValueType>>;

public:
    TMap() = default;
    // A key listed twice ends up once, at the place of its first occurrence and with the value of
    // its last: {A,1}, {B,2}, {A,3} gives A=3, B=2.
    TMap(std::initializer_list<ElementType> InitList)
    {
        for (const ElementType& Pair : InitList)
        {
            Add(Pair.Key, Pair.Value);
        }
    }

    int32 Num() const { return Pairs.Num(); }
    bool IsEmpty() const { return Num() == 0; }
    void Empty(int32 ExpectedNumElements = 0) { Pairs.Empty(ExpectedNumElements); }
    void Reset() { Pairs.Reset(); }
    void Reserve(int32 Number) { Pairs.Reserve(Number); }

    /** Replaces the value of an existing key, keeping its position. */
    ValueType& Add(const KeyType& Key, const ValueType& Value) { return Emplace(Key, Value); }
    ValueType& Add(const KeyType& Key, ValueType&& Value) { return Emplace(Key, MoveTemp(Value)); }
    ValueType& Add(KeyType&& Key, const ValueType& Value) { return Emplace(MoveTemp(Key), Value); }
    ValueType& Add(KeyType&& Key, ValueType&& Value) { return Emplace(MoveTemp(Key), MoveTemp(Value)); }
    // Without a value argument Emplace builds ValueType(), so this resets the value of a key that
    // is already present. FindOrAdd is the call that leaves an existing value alone.
    ValueType& Add(const KeyType& Key) { return Emplace(Key); }
    ValueType& Add(KeyType&& Key) { return Emplace(MoveTemp(Key)); }
    ValueType& Add(const ElementType& Pair) { return Emplace(Pair.Key, Pair.Value); }

    // The other insertion forms that overwrite end up here. An existing pair gets the new value
    // but keeps its old key object, which shows where equal keys can differ: with FString keys,
    // adding "Foo" and then "foo" leaves one pair spelled "Foo" with the second value.
    template <typename KeyArg, typename... ValueArgs> ValueType& Emplace(KeyArg&& InKey, ValueArgs&&... InValue)
    {
        // The key is built first because hashing and comparing need a KeyType, and InKey may be
        // another type or an rvalue that can be consumed just once.
        KeyType Key(std::forward<KeyArg>(InKey));
        const int32 Existing = Pairs.IndexOf(Key);
        if (Existing != INDEX_NONE)
        {
            ElementType& Pair = Pairs.GetData()[Existing];
            Pair.Value = ValueType(std::forward<ValueArgs>(InValue)...);
            return Pair.Value;
        }
        // Key is moved only after the lookup has finished with it. The value is a finished
        // temporary before AddNew runs, so InValue may refer to a value inside this map even if
        // the array then grows.
        const int32 NewIndex = Pairs.AddNew(MoveTemp(Key), ValueType(std::forward<ValueArgs>(InValue)...));
        return Pairs.GetData()[NewIndex].Value;
    }

    // Unlike Add, this leaves the value of an existing key untouched; a new key starts with
    // ValueType(), which is zero for numbers. That makes counting as simple as
    // ++Map.FindOrAdd(Key).
    ValueType& FindOrAdd(const KeyType& Key)
    {
        const int32 Existing = Pairs.IndexOf(Key);
        if (Existing != INDEX_NONE)
        {
            return Pairs.GetData()[Existing].Value;
        }
        const int32 NewIndex = Pairs.AddNew(Key, ValueType());
        return Pairs.GetData()[NewIndex].Value;
    }
    // Value is used just for a missing key. When the key exists, the argument is neither copied
    // nor moved from.
    template <typename ValueArg> ValueType& FindOrAdd(const KeyType& Key, ValueArg&& Value)
    {
        const int32 Existing = Pairs.IndexOf(Key);
        if (Existing != INDEX_NONE)
        {
            return Pairs.GetData()[Existing].Value;
        }
        const int32 NewIndex = Pairs.AddNew(Key, ValueType(std::forward<ValueArg>(Value)));
        return Pairs.GetData()[NewIndex].Value;
    }

    // Null means the key is missing. The pointer leads into the pair array, so do not keep it
    // across insertions or removals.
    ValueType* Find(const KeyType& Key)
    {
        const int32 Position = Pairs.IndexOf(Key);
        return Position != INDEX_NONE ? &Pairs.GetData()[Position].Value : nullptr;
    }
    const ValueType* Find(const KeyType& Key) const { return const_cast<TMap*>(this)->Find(Key); }
    // Returns a copy, with ValueType() standing in for a missing key. The caller cannot tell a
    // stored default from an absent key this way; use Find or Contains where that matters.
    ValueType FindRef(const KeyType& Key) const
    {
        const ValueType* Value = Find(Key);
        return Value ? *Value : ValueType();
    }
    // The key has to be present, and both forms of operator[] share that requirement because they
    // forward here. Indexing therefore does not insert, unlike std::map; use FindOrAdd for that.
    ValueType& FindChecked(const KeyType& Key)
    {
        ValueType* Value = Find(Key);
        checkf(Value, TEXT("TMap::FindChecked: the key is not in the map"));
        return *Value;
    }
    const ValueType& FindChecked(const KeyType& Key) const { return const_cast<TMap*>(this)->FindChecked(Key); }
    ValueType& operator[](const KeyType& Key) { return FindChecked(Key); }
    const ValueType& operator[](const KeyType& Key) const { return FindChecked(Key); }
    bool Contains(const KeyType& Key) const { return Pairs.IndexOf(Key) != INDEX_NONE; }

    /** The first key holding Value, or null. */
    const KeyType* FindKey(const ValueType& Value) const
    {
        // The hash index covers keys and not values, so this is a linear scan in pair order.
        for (const ElementType& Pair : Pairs.GetElements())
        {
            if (Pair.Value == Value)
            {
                return &Pair.Key;
            }
        }
        return nullptr;
    }

    // Returns the number of pairs removed, which is 0 or 1 because keys are unique. The cost grows
    // with the size of the map, since RemoveAt closes the gap and renumbers the index.
    int32 Remove(const KeyType& Key)
    {
        const int32 Position = Pairs.IndexOf(Key);
        if (Position == INDEX_NONE)
        {
            return 0;
        }
        Pairs.RemoveAt(Position);
        return 1;
    }
    // OutRemovedValue keeps its old content when the key is missing.
    bool RemoveAndCopyValue(const KeyType& Key, ValueType& OutRemovedValue)
    {
        const int32 Position = Pairs.IndexOf(Key);
        if (Position == INDEX_NONE)
        {
            return false;
        }
        // The value has to leave before RemoveAt destroys the pair. Moving it out is harmless to
        // the index, as RemoveAt hashes the key, which is still intact.
        OutRemovedValue = MoveTemp(Pairs.GetData()[Position].Value);
        Pairs.RemoveAt(Position);
        return true;
    }
    ValueType FindAndRemoveChecked(const KeyType& Key)
    {
        const int32 Position = Pairs.IndexOf(Key);
        checkf(Position != INDEX_NONE, TEXT("TMap::FindAndRemoveChecked: the key is not in the map"));
        ValueType Result = MoveTemp(Pairs.GetData()[Position].Value);
        Pairs.RemoveAt(Position);
        return Result;
    }

    int32 GetKeys(TArray<KeyType>& OutKeys) const
    {
        GenerateKeyArray(OutKeys);
        return OutKeys.Num();
    }
    int32 GetKeys(TSet<KeyType>& OutKeys) const
    {
        OutKeys.Reset();
        for (const ElementType& Pair : Pairs.GetElements())
        {
            OutKeys.Add(Pair.Key);
        }
        return OutKeys.Num();
    }
    // Keys come out in pair order, as values do in GenerateValueArray, so entry i of both arrays
    // belongs to the same pair as long as the map is not changed in between.
    void GenerateKeyArray(TArray<KeyType>& OutArray) const
    {
        OutArray.Reset(Num());
        for (const ElementType& Pair : Pairs.GetElements())
        {
            OutArray.Add(Pair.Key);
        }
    }
    void GenerateValueArray(TArray<ValueType>& OutArray) const
    {
        OutArray.Reset(Num());
        for (const ElementType& Pair : Pairs.GetElements())
        {
            OutArray.Add(Pair.Value);
        }
    }

    // Keys present in both maps take the value from Other but stay where they are, and new keys go
    // to the end: {A=1, B=2} with {B=5, C=3} appended becomes {A=1, B=5, C=3}.
    void Append(const TMap& Other)
    {
        if (&Other != this)
        {
            for (const ElementType& Pair : Other)
            {
                Add(Pair.Key, Pair.Value);
            }
        }
    }

    // The result is a separate map of copied pairs in their present relative order. Predicate
    // receives the whole pair, so it can test key and value together.
    template <typename PredicateType> TMap FilterByPredicate(PredicateType Predicate) const
    {
        TMap Result;
        for (const ElementType& Pair : *this)
        {
            if (Predicate(Pair))
            {
                Result.Add(Pair.Key, Pair.Value);
            }
        }
        return Result;
    }

    // Predicate(A, B) returns true when A belongs before B. The order is a one-time arrangement:
    // pairs added later go to the end and not to their sorted place.
    template <typename PredicateType> void KeySort(const PredicateType& Predicate)
    {
        Pairs.GetElements().StableSort([&Predicate](const ElementType& A, const ElementType& B)
                                       { return Predicate(A.Key, B.Key); });
        // Sorting moves the pairs behind the back of the index, which still holds the old
        // positions. Lookups would go wrong without this rebuild.
        Pairs.Reindex();
    }
    template <typename PredicateType> void ValueSort(const PredicateType& Predicate)
    {
        Pairs.GetElements().StableSort([&Predicate](const ElementType& A, const ElementType& B)
                                       { return Predicate(A.Value, B.Value); });
        Pairs.Reindex();
    }

    /** Equal when both hold the same keys with equal values, in any order. */
    friend bool operator==(const TMap& A, const TMap& B) requires requires(const KeyType& K, const ValueType& V)
    {
        K == K;
        V == V;
    }
    {
        // With equal counts and unique keys, finding every key of A in B is enough; B has no room
        // left for a key that A lacks.
        if (A.Num() != B.Num())
        {
            return false;
        }
        for (const ElementType& Pair : A)
        {
            const ValueType* Other = B.Find(Pair.Key);
            if (!Other || !(*Other == Pair.Value))
            {
                return false;
            }
        }
        return true;
    }

    // Values may be changed through these iterators, but a key must keep its hash and equality,
    // since the index is not told about the change.
    auto begin() { return Pairs.GetElements().begin(); }
    auto end() { return Pairs.GetElements().end(); }
    auto begin() const { return Pairs.GetElements().begin(); }
    auto end() const { return Pairs.GetElements().end(); }

    // Holds a position and not a pointer, which lets it carry on after RemoveCurrent. Test it with
    // operator bool before dereferencing; the accessors do no check of their own.
    template <bool bConst> class TBaseIterator
    {
        using MapType = std::conditional_t<bConst, const TMap, TMap>;
        using PairType = std::conditional_t<bConst, const ElementType, ElementType>;
        using ValueRef = std::conditional_t<bConst, const ValueType&, ValueType&>;

    public:
        explicit TBaseIterator(MapType& InMap) : Map(InMap) {}
        TBaseIterator& operator++()
        {
            ++Index;
            return *this;
        }
        explicit operator bool() const { return Index >= 0 && Index < Map.Num(); }
        PairType& operator*() const { return Map.Pairs.GetData()[Index]; }
        PairType* operator->() const { return Map.Pairs.GetData() + Index; }
        const KeyType& Key() const { return Map.Pairs.GetData()[Index].Key; }
        ValueRef Value() const { return Map.Pairs.GetData()[Index].Value; }
        // Later pairs move down by one, so stepping back makes the next ++ land on the pair that
        // filled the gap. With A, B, C and Index 1, removing B leaves A, C and Index 0, and ++
        // then reaches C. Removing the first pair leaves Index at -1, so advance before using the
        // iterator again.
        void RemoveCurrent() requires(!bConst)
        {
            Map.Pairs.RemoveAt(Index);
            --Index;
        }

    private:
        MapType& Map;
        int32 Index = 0;
    };
    using TIterator = TBaseIterator<false>;
    using TConstIterator = TBaseIterator<true>;
    TIterator CreateIterator() { return TIterator(*this); }
    TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

private:
    FElements Pairs;
};
