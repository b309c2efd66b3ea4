/*
 * Pins down how names and display texts compare, print and convert. Names ignore case when
 * compared but print the casing that was registered first, and that table of names is shared by
 * the whole process, so several tests use spellings of their own to avoid meeting an entry made
 * elsewhere. Texts compare by content or by identity, and for localised texts identity follows
 * namespace and key. Printed results are mostly checked as std::string, which makes the comparison
 * case-sensitive.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

TEST(FName, EqualityIgnoresCaseAndTheFirstCasingIsPrinted)
{
    // Spellings unique to this test, so no other test registered them first.
    const FName First(TEXT("NameTestHarpoon"));
    const FName Second(TEXT("NAMETESTHARPOON"));
    EXPECT_EQ(First, Second);
    // Equal names need equal hashes, or a hashed container could miss an entry that was looked up
    // in another casing.
    EXPECT_EQ(GetTypeHash(First), GetTypeHash(Second));
    EXPECT_EQ(Second.ToString().ToStdString(), "NameTestHarpoon");
    EXPECT_TRUE(First == TEXT("nametestharpoon"));
    EXPECT_FALSE(First == TEXT("NameTestHarpoons"));
    EXPECT_NE(First, FName(TEXT("NameTestNet")));
}

TEST(FName, EmptyTextAndNoneInAnyCaseAreNameNone)
{
    const TCHAR* const NoneSpellings[] = {TEXT(""), TEXT("None"), TEXT("none"), TEXT("NONE")};
    for (const TCHAR* Spelling : NoneSpellings)
    {
        const FName Name(Spelling);
        EXPECT_TRUE(Name.IsNone()) << '"' << Spelling << '"';
        EXPECT_EQ(Name, NAME_None);
        EXPECT_EQ(Name.ToString().ToStdString(), "None");
    }
    EXPECT_TRUE(FName().IsNone());
    // The cast gives the null a character pointer type, so the constructor that takes text is the
    // one tested.
    EXPECT_TRUE(FName(static_cast<const TCHAR*>(nullptr)).IsNone());
    EXPECT_TRUE(NAME_None == TEXT(""));
    // Only the complete word counts as none; a longer word starting with it is an ordinary name.
    EXPECT_FALSE(FName(TEXT("Nonesuch")).IsNone());
}

TEST(FName, TheWholeTextIsTheName)
{
    // No number suffix is split off: these are three different names.
    EXPECT_NE(FName(TEXT("Actor_1")), FName(TEXT("Actor_2")));
    EXPECT_NE(FName(TEXT("Actor_1")), FName(TEXT("Actor")));
    EXPECT_EQ(FName(TEXT("Actor_1")).ToString().ToStdString(), "Actor_1");
    EXPECT_EQ(FName(TEXT("Actor_1")).GetNumber(), 0);
}

TEST(FName, FindDoesNotRegisterNewNames)
{
    // The size is taken before the failed lookup, so an entry added by FNAME_Find would show up as
    // growth.
    const int32 Before = FName::GetNameTableSize();
    EXPECT_TRUE(FName(TEXT("NameTestNeverRegistered"), FNAME_Find).IsNone());
    EXPECT_EQ(FName::GetNameTableSize(), Before);
    const FName Added(TEXT("NameTestRegistered"));
    EXPECT_EQ(FName(TEXT("nametestregistered"), FNAME_Find), Added);
}

TEST(FName, LexicalOrderIgnoresCase)
{
    // The lower-case entry matters: in plain byte order 'n' (0x6E) follows 'N' (0x4E), so
    // "nametestalpha" would come last instead of first.
    TArray<FName> Names = {FName(TEXT("NameTestZed")), FName(TEXT("nametestalpha")), FName(TEXT("NameTestMid"))};
    Names.Sort(FNameLexicalLess());
    EXPECT_EQ(Names,
              (TArray<FName>{FName(TEXT("NameTestAlpha")), FName(TEXT("NameTestMid")), FName(TEXT("NameTestZed"))}));
    EXPECT_EQ(FName(TEXT("a")).Compare(FName(TEXT("A"))), 0);
    const FName Low(TEXT("NameTestFastA"));
    const FName High(TEXT("NameTestFastB"));
    EXPECT_TRUE(Low.FastLess(High));
}

TEST(FText, StringsNamesAndNumbers)
{
    const FText Text = FText::FromString(TEXT("Hello"));
    EXPECT_EQ(Text.ToString().ToStdString(), "Hello");
    EXPECT_FALSE(Text.IsEmpty());
    EXPECT_TRUE(FText::GetEmpty().IsEmpty());
    EXPECT_TRUE(FText().IsEmpty());
    EXPECT_EQ(FText::FromName(FName(TEXT("NameTestShip"))).ToString().ToStdString(), "NameTestShip");
    EXPECT_TRUE(FText::FromString(TEXT("  ")).IsEmptyOrWhitespace());

    struct FCase
    {
        FText Number;
        const TCHAR* Expected;
    };
    // Thousands are grouped with commas and at most three fractional digits are kept, so 1234.5678
    // rounds to "1,234.568". Trailing zeros go, as 3.0 shows, and -0.0001 rounds to zero and loses
    // its sign as well.
    const FCase Cases[] = {
        {FText::AsNumber(0), TEXT("0")},        {FText::AsNumber(999), TEXT("999")},
        {FText::AsNumber(1234), TEXT("1,234")}, {FText::AsNumber(-1234567), TEXT("-1,234,567")},
        {FText::AsNumber(2.5f), TEXT("2.5")},   {FText::AsNumber(1234.5678), TEXT("1,234.568")},
        {FText::AsNumber(3.0), TEXT("3")},      {FText::AsNumber(-0.0001), TEXT("0")},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(Case.Number.ToString().ToStdString(), Case.Expected);
    }
}

TEST(FText, EqualToComparesTheTextIdenticalToTheInstance)
{
    const FText A = FText::FromString(TEXT("Cod"));
    const FText B = FText::FromString(TEXT("Cod"));
    const FText Copy = A;
    EXPECT_TRUE(A.EqualTo(B));
    // A and B hold the same characters but were created separately, so they are equal without
    // being identical. Copy shares A's identity.
    EXPECT_FALSE(A.IdenticalTo(B));
    EXPECT_TRUE(A.IdenticalTo(Copy));
    EXPECT_FALSE(A.EqualTo(FText::FromString(TEXT("cod"))));
    EXPECT_TRUE(A.EqualToCaseIgnored(FText::FromString(TEXT("cod"))));
    EXPECT_TRUE(FText().IdenticalTo(FText::GetEmpty()));
}

// LOCTEXT takes its namespace from this macro, so it must be defined before the first use.
#define LOCTEXT_NAMESPACE "CoreTests"
TEST(FText, LocalisedTextsShowTheirSourceAndKeepTheirKey)
{
    const FText Loc = LOCTEXT("Greeting", "Ahoy");
    const FText NsLoc = NSLOCTEXT("Other", "Greeting", "Ahoy");
    EXPECT_EQ(Loc.ToString().ToStdString(), "Ahoy");
    EXPECT_EQ(FTextInspector::GetNamespace(Loc).ToStdString(), "CoreTests");
    EXPECT_EQ(FTextInspector::GetKey(Loc).ToStdString(), "Greeting");
    EXPECT_TRUE(Loc.IdenticalTo(LOCTEXT("Greeting", "Ahoy")));
    // Same key and same source, but the namespaces "CoreTests" and "Other" differ, which is enough
    // to make the identities differ.
    EXPECT_FALSE(Loc.IdenticalTo(NsLoc));
    EXPECT_TRUE(Loc.EqualTo(NsLoc));
}
#undef LOCTEXT_NAMESPACE
