/*
 * Tests the map and set containers, whose iteration follows insertion order even after removals.
 * That order is the central rule: replacing a value keeps the key's place, and a key that was
 * removed and added again goes to the end. A long mixed run compares the map with a plain vector
 * that follows the same rule by simple means. Other tests cover missing keys, removal while
 * iterating, and keys that are equal apart from case.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
// Uses the map's own iteration rather than GenerateKeyArray, so the order that a range-based loop
// sees is what gets tested.
template <typename K, typename V> TArray<K> KeysInOrder(const TMap<K, V>& Map)
{
    TArray<K> Keys;
    for (const auto& Pair : Map)
    {
        Keys.Add(Pair.Key);
    }
    return Keys;
}
} // namespace

TEST(TMap, IteratesInInsertionOrderThroughRemovalAndReplacement)
{
    TMap<FName, int32> Map;
    Map.Add(TEXT("C"), 1);
    Map.Add(TEXT("A"), 2);
    Map.Add(TEXT("B"), 3);
    Map.Add(TEXT("D"), 4);
    EXPECT_EQ(Map.Remove(TEXT("A")), 1);
    // Replacing keeps the key where it was; a new key goes to the end, not into the freed place.
    Map.Add(TEXT("B"), 30);
    Map.Add(TEXT("E"), 5);
    EXPECT_EQ(KeysInOrder(Map), (TArray<FName>{TEXT("C"), TEXT("B"), TEXT("D"), TEXT("E")}));
    EXPECT_EQ(Map.FindRef(TEXT("B")), 30);
    EXPECT_EQ(Map.Num(), 4);
}

TEST(TMap, AddReturnsTheStoredValue)
{
    TMap<int32, FString> Map;
    // The reference points at the stored value, so the append below changes what Find returns.
    FString& Value = Map.Add(1, TEXT("one"));
    Value += TEXT("!");
    EXPECT_EQ(*Map.Find(1), TEXT("one!"));
    EXPECT_EQ(Map.Add(1, TEXT("uno")), TEXT("uno"));
    EXPECT_EQ(Map.Num(), 1);
}

TEST(TMap, LookupsOfMissingKeys)
{
    TMap<FString, int32> Map;
    Map.Add(TEXT("Cod"), 3);
    EXPECT_EQ(Map.Find(TEXT("Pike")), nullptr);
    // A missing key yields a default value, here 0, and is not added; the Contains check after it
    // confirms that.
    EXPECT_EQ(Map.FindRef(TEXT("Pike")), 0);
    EXPECT_FALSE(Map.Contains(TEXT("Pike")));
    EXPECT_EQ(Map.Remove(TEXT("Pike")), 0);
    // This lookup does add the key, with a zeroed value that can be written through the reference.
    int32& Added = Map.FindOrAdd(TEXT("Pike"));
    EXPECT_EQ(Added, 0);
    Added = 9;
    EXPECT_EQ(Map.FindOrAdd(TEXT("Pike")), 9);
    // Searches by value. The result is a pointer, so it is checked before the next line
    // dereferences it.
    ASSERT_NE(Map.FindKey(9), nullptr);
    EXPECT_EQ(*Map.FindKey(9), TEXT("Pike"));
    EXPECT_EQ(Map.FindKey(42), nullptr);
}

TEST(TMap, StringKeysIgnoreCaseLikeStringEquality)
{
    TMap<FString, int32> Map;
    Map.Add(TEXT("Salmon"), 1);
    // Counts as the same key, so the value is replaced and no second entry appears.
    Map.Add(TEXT("SALMON"), 2);
    EXPECT_EQ(Map.Num(), 1);
    EXPECT_EQ(Map.FindRef(TEXT("salmon")), 2);
    // The first spelling stays the key.
    EXPECT_TRUE(KeysInOrder(Map)[0].Equals(TEXT("Salmon")));
}

TEST(TMap, StaysConsistentWithAReferenceThroughManyChanges)
{
    // Every removal shifts positions; lookups must follow them.
    TMap<int32, int32> Map;
    // Holds the expected pairs in insertion order. It is searched linearly, so it has no index
    // that could go wrong.
    std::vector<std::pair<int32, int32>> Reference;
    // A fixed seed makes each run repeat the same steps. The unsigned arithmetic wraps around
    // without harm, and the result, taken from the upper bits, lies between 0 and 63, so keys
    // recur often.
    uint32 State = 12345;
    auto Next = [&State]()
    {
        State = State * 1103515245u + 12345u;
        return int32((State >> 16) % 64);
    };
    for (int32 Step = 0; Step < 2000; ++Step)
    {
        const int32 Key = Next();
        auto Found = std::find_if(Reference.begin(), Reference.end(), [Key](const auto& P) { return P.first == Key; });
        // Steps 0, 3, 6 and so on remove, the others add or replace. Removal must report 1 or 0
        // depending on whether the reference had the key.
        if (Step % 3 == 0)
        {
            EXPECT_EQ(Map.Remove(Key), Found != Reference.end() ? 1 : 0);
            if (Found != Reference.end())
            {
                // erase closes the gap and keeps the order of the rest, as the map must.
                Reference.erase(Found);
            }
        }
        else
        {
            Map.Add(Key, Step);
            if (Found != Reference.end())
            {
                Found->second = Step;
            }
            else
            {
                Reference.emplace_back(Key, Step);
            }
        }
    }
    // Has to hold before the loop below, which indexes the reference by the map's position.
    ASSERT_EQ(Map.Num(), int32(Reference.size()));
    int32 Position = 0;
    for (const auto& [Key, Value] : Map)
    {
        EXPECT_EQ(Key, Reference[size_t(Position)].first);
        EXPECT_EQ(Value, Reference[size_t(Position)].second);
        ++Position;
    }
    // Walks through all keys the generator can produce, so absent ones are looked up too.
    for (int32 Key = 0; Key < 64; ++Key)
    {
        auto Found = std::find_if(Reference.begin(), Reference.end(), [Key](const auto& P) { return P.first == Key; });
        const int32* Value = Map.Find(Key);
        EXPECT_EQ(Value != nullptr, Found != Reference.end()) << Key;
        if (Value && Found != Reference.end())
        {
            EXPECT_EQ(*Value, Found->second);
        }
    }
}

TEST(TMap, IteratorRemoveCurrentAndKeyArrays)
{
    TMap<int32, int32> Map = {{1, 10}, {2, 20}, {3, 30}, {4, 40}};
    for (auto It = Map.CreateIterator(); It; ++It)
    {
        if (It.Value() % 20 == 0)
        {
            // Removing must not make the loop skip the next pair or run past the end: 20 is
            // followed by 30, and 40 is the last.
            It.RemoveCurrent();
        }
    }
    TArray<int32> Keys;
    TArray<int32> Values;
    Map.GenerateKeyArray(Keys);
    Map.GenerateValueArray(Values);
    EXPECT_EQ(Keys, (TArray<int32>{1, 3}));
    EXPECT_EQ(Values, (TArray<int32>{10, 30}));
    EXPECT_EQ(Map.FindChecked(3), 30);
}

TEST(TMap, EqualityIgnoresOrder)
{
    const TMap<int32, int32> A = {{1, 10}, {2, 20}};
    const TMap<int32, int32> B = {{2, 20}, {1, 10}};
    const TMap<int32, int32> C = {{1, 10}, {2, 21}};
    EXPECT_TRUE(A == B);
    EXPECT_FALSE(A == C);
}

TEST(TMap, KeySortReordersIteration)
{
    TMap<FString, int32> Map = {{TEXT("b"), 1}, {TEXT("C"), 2}, {TEXT("a"), 3}};
    // Engine string order ignores case, which puts "C" after "b". The lookup after the sort shows
    // that keys are still found at their new places.
    Map.KeySort([](const FString& X, const FString& Y) { return X < Y; });
    EXPECT_EQ(KeysInOrder(Map), (TArray<FString>{TEXT("a"), TEXT("b"), TEXT("C")}));
    EXPECT_EQ(Map.FindRef(TEXT("c")), 2);
}

TEST(TMapDeathTest, BracketsOnAMissingKeyFailCheck)
{
    TMap<int32, int32> Map;
    // Unlike std::map, brackets do not insert a missing key; they abort through the same check as
    // FindChecked.
    EXPECT_DEATH((void)Map[5], "FindChecked");
}

TEST(TSet, KeepsInsertionOrderAndUniqueElements)
{
    TSet<int32> Set;
    Set.Add(3);
    Set.Add(1);
    bool bAlreadyInSet = false;
    // The optional flag reports that the element was there before; 3 keeps its first place.
    Set.Add(3, &bAlreadyInSet);
    EXPECT_TRUE(bAlreadyInSet);
    Set.Add(2);
    EXPECT_EQ(Set.Remove(1), 1);
    EXPECT_EQ(Set.Remove(1), 0);
    // Added again after removal, 1 goes behind 2, which gives 3, 2, 1.
    Set.Add(1);
    EXPECT_EQ(Set.Array(), (TArray<int32>{3, 2, 1}));
    EXPECT_TRUE(Set.Contains(2));
    ASSERT_NE(Set.Find(2), nullptr);
    EXPECT_EQ(*Set.Find(2), 2);
    EXPECT_EQ(Set.Find(5), nullptr);
}

TEST(TSet, SetAlgebraKeepsTheLeftOperandsOrder)
{
    const TSet<int32> A = {5, 1, 3, 7};
    const TSet<int32> B = {3, 9, 5};
    // Intersect walks the left set, hence 5 before 3 although the right set has them the other way
    // round. Union appends what is new on the right, here 9.
    EXPECT_EQ(A.Intersect(B).Array(), (TArray<int32>{5, 3}));
    EXPECT_EQ(A.Union(B).Array(), (TArray<int32>{5, 1, 3, 7, 9}));
    EXPECT_EQ(A.Difference(B).Array(), (TArray<int32>{1, 7}));
    EXPECT_TRUE(A.Includes(TSet<int32>{1, 7}));
    EXPECT_TRUE((TSet<int32>{1, 2}) == (TSet<int32>{2, 1}));
}

TEST(TSet, NamesAreFoundIgnoringCase)
{
    TSet<FName> Tags;
    Tags.Add(FName(TEXT("Boss")));
    EXPECT_TRUE(Tags.Contains(FName(TEXT("BOSS"))));
    Tags.Add(FName(TEXT("boss")));
    EXPECT_EQ(Tags.Num(), 1);
}
