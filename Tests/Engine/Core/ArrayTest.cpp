/*
 * Pins down how TArray behaves, one group of operations per test: the returned indices and counts,
 * the resulting order, the storage kept, and the checks that stop the program on misuse. Every
 * test builds its own small array, so they can run in any order.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

TEST(TArray, AddReturnsIndexAndAddUniqueReturnsTheExistingOne)
{
    TArray<int32> Values;
    EXPECT_EQ(Values.Add(7), 0);
    EXPECT_EQ(Values.Add(8), 1);
    EXPECT_EQ(Values.AddUnique(7), 0);
    EXPECT_EQ(Values.AddUnique(9), 2);
    EXPECT_EQ(Values, (TArray<int32>{7, 8, 9}));
    // Returns the index of the first new element; the array is then 7, 8, 9, 0, 0.
    EXPECT_EQ(Values.AddDefaulted(2), 3);
    EXPECT_EQ(Values.Num(), 5);
    EXPECT_EQ(Values[4], 0);
}

TEST(TArray, RemoveTakesEveryEqualElementRemoveSingleOnlyTheFirst)
{
    TArray<int32> Values = {1, 2, 1, 3, 1};
    EXPECT_EQ(Values.RemoveSingle(1), 1);
    EXPECT_EQ(Values, (TArray<int32>{2, 1, 3, 1}));
    EXPECT_EQ(Values.Remove(1), 2);
    EXPECT_EQ(Values, (TArray<int32>{2, 3}));
    EXPECT_EQ(Values.Remove(42), 0);
    EXPECT_EQ(Values.RemoveSingle(42), 0);
}

TEST(TArray, RemoveOfAnElementOfTheSameArrayComparesAgainstItsValue)
{
    // The argument refers into the array, whose elements move while removing.
    TArray<FString> Values = {TEXT("a"), TEXT("b"), TEXT("a"), TEXT("c")};
    // Values[0] is a reference to slot 0, which receives "b" once the first "a" is gone. Comparing
    // against the live slot would then remove the wrong elements.
    EXPECT_EQ(Values.Remove(Values[0]), 2);
    EXPECT_EQ(Values, (TArray<FString>{TEXT("b"), TEXT("c")}));
}

TEST(TArray, RemoveAtKeepsOrderRemoveAtSwapFillsFromTheEnd)
{
    struct FCase
    {
        int32 Index;
        int32 Count;
        TArray<int32> Kept;
        TArray<int32> Swapped;
    };
    // Swapping fills the gap with elements from the end. Removing two at index 1 moves 4 and 5
    // into the gap and gives 0, 4, 5, 3. With two removed at index 3 only the 5 lies behind the
    // gap, so both methods give the same result.
    const FCase Cases[] = {
        {0, 1, {1, 2, 3, 4, 5}, {5, 1, 2, 3, 4}}, {1, 2, {0, 3, 4, 5}, {0, 4, 5, 3}},
        {4, 2, {0, 1, 2, 3}, {0, 1, 2, 3}},       {3, 2, {0, 1, 2, 5}, {0, 1, 2, 5}},
        {5, 1, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}}, {0, 6, {}, {}},
    };
    for (const FCase& Case : Cases)
    {
        TArray<int32> Kept = {0, 1, 2, 3, 4, 5};
        TArray<int32> Swapped = Kept;
        Kept.RemoveAt(Case.Index, Case.Count);
        Swapped.RemoveAtSwap(Case.Index, Case.Count);
        EXPECT_EQ(Kept, Case.Kept) << "RemoveAt(" << Case.Index << ", " << Case.Count << ")";
        EXPECT_EQ(Swapped, Case.Swapped) << "RemoveAtSwap(" << Case.Index << ", " << Case.Count << ")";
    }
}

TEST(TArray, RemoveAllReturnsHowManyMatched)
{
    TArray<int32> Values = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(Values.RemoveAll([](int32 Value) { return Value % 2 == 0; }), 3);
    EXPECT_EQ(Values, (TArray<int32>{1, 3, 5}));
}

TEST(TArray, SearchesGiveIndexNoneOrNullWhenNothingMatches)
{
    const TArray<FString> Names = {TEXT("Cod"), TEXT("Eel"), TEXT("Cod")};
    EXPECT_EQ(Names.Find(TEXT("Cod")), 0);
    EXPECT_EQ(Names.FindLast(TEXT("Cod")), 2);
    EXPECT_EQ(Names.Find(TEXT("Pike")), INDEX_NONE);
    // Starts at a value no search returns, which shows that a failed Find overwrites it.
    int32 Index = 99;
    EXPECT_FALSE(Names.Find(TEXT("Pike"), Index));
    EXPECT_EQ(Index, INDEX_NONE);
    EXPECT_EQ(Names.IndexOfByKey(TEXT("Eel")), 1);
    EXPECT_EQ(Names.IndexOfByPredicate([](const FString& Name) { return Name.StartsWith(TEXT("E")); }), 1);
    EXPECT_EQ(Names.FindByPredicate([](const FString& Name) { return Name.Len() > 3; }), nullptr);
    const FString* Found = Names.FindByKey(TEXT("Eel"));
    ASSERT_NE(Found, nullptr);
    // The pointer refers to the element inside the array, not to a copy.
    EXPECT_EQ(Found, &Names[1]);
    // FString's == ignores case, so "eel" matches "Eel".
    EXPECT_TRUE(Names.ContainsByPredicate([](const FString& Name) { return Name == TEXT("eel"); }));
    EXPECT_EQ(Names.FilterByPredicate([](const FString& Name) { return Name == TEXT("Cod"); }).Num(), 2);
}

TEST(TArray, InsertAndAppendPlaceElementsWhereAsked)
{
    TArray<int32> Values = {1, 4};
    Values.Insert(0, 0);
    Values.Insert({2, 3}, 2);
    Values.Append({5, 6});
    // The source is the array itself: its seven elements must be counted before it grows and must
    // still be readable if the storage moves.
    Values.Append(Values);
    EXPECT_EQ(Values, (TArray<int32>{0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6}));
}

TEST(TArray, EmptyReleasesStorageResetKeepsIt)
{
    TArray<int32> Values;
    Values.Init(3, 100);
    EXPECT_EQ(Values.Num(), 100);
    const int32 Capacity = Values.Max();
    Values.Reset();
    EXPECT_TRUE(Values.IsEmpty());
    EXPECT_EQ(Values.Max(), Capacity);
    Values.Add(1);
    Values.Empty();
    EXPECT_EQ(Values.Max(), 0);
    Values.Empty(16);
    // The argument is a minimum to reserve, so a larger capacity is acceptable.
    EXPECT_GE(Values.Max(), 16);
}

// std::vector<bool> packs its elements into bits and cannot hand out a bool& or bool*.
// TArray<bool> must, since code takes references and raw data pointers.
TEST(TArray, BoolArrayHoldsAddressableBools)
{
    TArray<bool> Flags;
    Flags.Init(false, 3);
    bool& Second = Flags[1];
    Second = true;
    bool* Data = Flags.GetData();
    Data[2] = true;
    EXPECT_EQ(Flags, (TArray<bool>{false, true, true}));
    int32 Count = 0;
    for (bool& Flag : Flags)
    {
        Flag = !Flag;
        ++Count;
    }
    EXPECT_EQ(Count, 3);
    EXPECT_EQ(Flags, (TArray<bool>{true, false, false}));
    EXPECT_EQ(Flags.Find(false), 1);
}

TEST(TArray, SortingPointersComparesWhatTheyPointTo)
{
    int32 A = 3, B = 1, C = 2;
    TArray<int32*> Pointers = {&A, &B, &C};
    Pointers.Sort();
    EXPECT_EQ(Pointers, (TArray<int32*>{&B, &C, &A}));
    // The predicate also receives the pointed-to values, not the pointers.
    Pointers.Sort([](const int32& X, const int32& Y) { return X > Y; });
    EXPECT_EQ(Pointers, (TArray<int32*>{&A, &C, &B}));
}

TEST(TArray, StableSortKeepsTheOrderOfEqualElements)
{
    // Each Value is the pair's starting position. Key 1 sits at positions 1 and 3 and key 2 at 0,
    // 2 and 4, so a stable sort gives 1, 3, 0, 2, 4.
    TArray<TPair<int32, int32>> Pairs = {{2, 0}, {1, 1}, {2, 2}, {1, 3}, {2, 4}};
    Pairs.StableSort([](const TPair<int32, int32>& X, const TPair<int32, int32>& Y) { return X.Key < Y.Key; });
    TArray<int32> Order;
    for (const auto& [Key, Value] : Pairs)
    {
        Order.Add(Value);
    }
    EXPECT_EQ(Order, (TArray<int32>{1, 3, 0, 2, 4}));
}

TEST(TArray, LastTopAndPopReadFromTheEnd)
{
    TArray<FString> Stack;
    Stack.Push(TEXT("a"));
    Stack.Push(TEXT("b"));
    Stack.Push(TEXT("c"));
    EXPECT_EQ(Stack.Last(), TEXT("c"));
    // The argument counts back from the end, with 0 as the last element.
    EXPECT_EQ(Stack.Last(2), TEXT("a"));
    EXPECT_EQ(Stack.Top(), TEXT("c"));
    EXPECT_EQ(Stack.Pop(), TEXT("c"));
    EXPECT_EQ(Stack.Num(), 2);
}

TEST(TArray, SetNumGrowsWithDefaultsAndShrinks)
{
    TArray<FString> Values = {TEXT("a")};
    Values.SetNum(3);
    EXPECT_EQ(Values, (TArray<FString>{TEXT("a"), TEXT(""), TEXT("")}));
    Values.SetNum(1);
    EXPECT_EQ(Values, (TArray<FString>{TEXT("a")}));
}

TEST(TArray, IteratorRemoveCurrentVisitsEveryElementOnce)
{
    TArray<int32> Values = {1, 2, 2, 3, 2};
    TArray<int32> Visited;
    for (auto It = Values.CreateIterator(); It; ++It)
    {
        Visited.Add(*It);
        if (*It == 2)
        {
            // Removal moves the next element into the current slot, so the iterator steps back and
            // ++It lands on that element. Otherwise the second of the two adjacent 2s would be
            // skipped.
            It.RemoveCurrent();
        }
    }
    EXPECT_EQ(Visited, (TArray<int32>{1, 2, 2, 3, 2}));
    EXPECT_EQ(Values, (TArray<int32>{1, 3}));
}

TEST(TArray, MoveOnlyElementsAreSupported)
{
    TArray<TUniquePtr<int32>> Owners;
    Owners.Add(MakeUnique<int32>(5));
    Owners.Emplace(new int32(6));
    TArray<TUniquePtr<int32>> Moved = MoveTemp(Owners);
    ASSERT_EQ(Moved.Num(), 2);
    EXPECT_EQ(*Moved[1], 6);
    // Destroys the owner of 5 and moves the owner of 6 down to index 0, which must work without
    // copying.
    Moved.RemoveAt(0);
    EXPECT_EQ(*Moved[0], 6);
}

TEST(TArrayDeathTest, IndexOutOfBoundsFailsCheck)
{
    TArray<int32> Values = {1, 2};
    EXPECT_DEATH((void)Values[2], "Array index out of bounds: 2 into an array of size 2");
    // Indices are signed, so the lower bound has to be checked as well.
    EXPECT_DEATH((void)Values[-1], "Array index out of bounds");
}

TEST(TArrayDeathTest, AddingDuringRangeForFailsCheck)
{
    TArray<int32> Values = {1, 2};
    // The lambda gives the death test a single expression to run. Adding inside the loop could
    // move the storage the loop is walking, so the loop checks for a changed size.
    auto AddWhileIterating = [&Values]
    {
        for (int32 Value : Values)
        {
            Values.Add(Value);
        }
    };
    EXPECT_DEATH(AddWhileIterating(), "Array has changed during ranged-for iteration");
}
