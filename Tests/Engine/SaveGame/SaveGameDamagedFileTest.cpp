// Damaged slot files: each loads as no object with an error line and is kept aside, never overwritten.
#include "SaveGameTestFixture.h"

#include "GameFramework/SaveGame.h"
#include "Kismet/GameplayStatics.h"
#include "TestSaveGame.h"

#include <cstring>
#include <functional>

class SaveGameDamagedFile : public FSaveGameTest
{
protected:
    /** A file with a bit of every kind, so that cuts land inside every sort of field. */
    std::vector<uint8> GoodFile()
    {
        UTestEverythingSaveGame* Object = NewObject<UTestEverythingSaveGame>();
        Object->Coins = 5;
        Object->Title = TEXT("鱼");
        Object->Mood = ETestSaveMood::Foggy;
        Object->Guid = FGuid(1, 2, 3, 4);
        Object->Numbers = {1, 2};
        Object->Flags = {true};
        FTestSaveRecord Record;
        Record.AssetId = FPrimaryAssetId(TEXT("ShapeAsset"), TEXT("Hull"));
        Record.Progress = {3};
        Object->Records = {Record};
        // Captured and written in memory, so building the sample leaves no slot file behind.
        return ToVector(FSaveGameFormat::Write(FSaveGameReflection::Capture(*Object)));
    }

    /** Loads Bytes from a slot and checks the whole damaged-file behaviour; returns the error line. */
    std::string ExpectRejectedAndKeptAside(const std::vector<uint8>& Bytes,
                                           const std::string& KeptAs = "Slot.sav.damaged")
    {
        WriteBytes(SlotPath("Slot"), Bytes);
        // Cleared before the load because callers run this in loops, and the single error expected
        // below must belong to this file alone.
        Log.Clear();
        EXPECT_EQ(UGameplayStatics::LoadGameFromSlot(TEXT("Slot"), 0), nullptr);
        EXPECT_EQ(NumErrors(), 1);
        EXPECT_TRUE(Log.Contains(TEXT("Slot.sav")));
        // The slot has to be gone after the load: the damaged file is moved to its new name, not
        // copied.
        EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist(TEXT("Slot"), 0));
        EXPECT_EQ(ReadBytes(SaveGamesDir() / KeptAs), Bytes);
        // The load's error is taken to be the last line logged; an empty log gives an empty string
        // instead of reading past the end.
        return Log.Lines().IsEmpty() ? std::string() : Log.Lines().Last().ToStdString();
    }
};

TEST_F(SaveGameDamagedFile, FileCutAtAnyByteIsRejected)
{
    const std::vector<uint8> Good = GoodFile();
    TArray<uint8> Truncated(Good.data(), int32(Good.size()));
    while (!Truncated.IsEmpty())
    {
        // Shrinks by one byte per pass, from one short of the full size down to an empty array, so
        // every proper prefix is read once. The asserts stop at the first bad cut instead of
        // repeating the failure for the rest.
        Truncated.RemoveAt(Truncated.Num() - 1);
        FSaveGameData Data;
        FString Error;
        ASSERT_FALSE(FSaveGameFormat::Read(Truncated, Data, Error)) << "cut at " << Truncated.Num();
        ASSERT_TRUE(Error.Contains(TEXT("truncated"))) << "cut at " << Truncated.Num() << ": " << *Error;
    }
    // The slot side does not depend on where the cut is; a few cuts go through it.
    for (const size_t Cut : {size_t(0), size_t(10), Good.size() / 2, Good.size() - 1})
    {
        SCOPED_TRACE(Cut);
        // Cut 0 writes an empty file, which has to count as damaged and not as a missing slot.
        ExpectRejectedAndKeptAside(std::vector<uint8>(Good.begin(), Good.begin() + std::ptrdiff_t(Cut)));
        // Without this the next cut would be kept as Slot.sav.damaged-1, and the comparison under
        // the default name would fail.
        std::filesystem::remove(SaveGamesDir() / "Slot.sav.damaged");
    }
}

TEST_F(SaveGameDamagedFile, EachDamageIsNamedInTheErrorLine)
{
    const std::vector<uint8> Good = GoodFile();
    // Returns a copy of the good file with the four bytes at Offset replaced, so one case cannot
    // leak into the next. Offset + 4 must not pass the end of the file; memcpy allows offsets that
    // are not aligned.
    const auto Patched = [&Good](size_t Offset, int32 Value)
    {
        std::vector<uint8> Bytes = Good;
        std::memcpy(&Bytes[Offset], &Value, sizeof(Value));
        return Bytes;
    };
    // A well-formed file without properties, so that the class path is the one thing the loader
    // can object to.
    const auto OtherClass = [](const FString& ClassPath)
    {
        FSaveGameData Data;
        Data.Header.SaveGameClassName = ClassPath;
        return ToVector(FSaveGameFormat::Write(Data));
    };
    std::vector<uint8> Trailing = Good;
    Trailing.push_back(0);
    std::vector<uint8> HugeString = Good;
    // The first property name's length, right after the class name and the control byte.
    const size_t FirstName = Header("/Script/TidewakeTests.TestEverythingSaveGame").Data.size() + 1;
    // As a little-endian length this is 2147483647, the largest int32. The reader has to check a
    // length against the bytes that remain before it uses it.
    std::memcpy(&HugeString[FirstName], "\xFF\xFF\xFF\x7F", 4);
    // Coins, the first property: its name and type tree take 30 bytes before the size.
    const size_t CoinsSize = FirstName + 30;

    struct FCase
    {
        const char* What;
        std::vector<uint8> Bytes;
        // Looked up as a substring of the logged line, so the rest of the wording may change
        // freely.
        const char* Expected;
    };
    // Offsets 4, 8 and 12 are the header's version fields; 1014 is one above the 1013 that a save
    // carries. CoinsSize follows from the layout: the name takes 4 + 6 bytes, the type name 4 + 12
    // and its child count 4, together 30. An int needs a size of 4, so 3 is one byte short and 5
    // is one byte over.
    const FCase Cases[] = {
        {"wrong file type tag", Patched(0, 0x53415648), "GVAS"},
        {"save game file version 2", Patched(4, 2), "save game file version 2"},
        {"a newer package version", Patched(12, 1014), "1014"},
        {"a package version before type-name tags", Patched(12, 1011), "1011"},
        {"an older UE4 package version", Patched(8, 518), "518"},
        {"unknown class", OtherClass(TEXT("/Script/TidewakeTests.NoSuchSaveGame")), "NoSuchSaveGame"},
        {"a class that is no save game", OtherClass(TEXT("/Script/CoreUObject.Package")),
         "/Script/CoreUObject.Package"},
        {"the abstract base class", OtherClass(TEXT("/Script/Engine.SaveGame")), "/Script/Engine.SaveGame"},
        {"trailing garbage", Trailing, "trailing"},
        {"a string longer than the file", HugeString, "truncated"},
        {"a value shorter than its type", Patched(CoinsSize, 3), "Coins"},
        {"a value longer than its type", Patched(CoinsSize, 5), "1 bytes longer"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.What);
        const std::string Line = ExpectRejectedAndKeptAside(Case.Bytes);
        EXPECT_NE(Line.find(Case.Expected), std::string::npos) << Line;
        std::filesystem::remove(SaveGamesDir() / "Slot.sav.damaged");
    }
}

TEST_F(SaveGameDamagedFile, LaterDamagedFilesAreKeptBesideEarlierOnes)
{
    const std::vector<uint8> First = {1, 2, 3};
    const std::vector<uint8> Second = {4, 5};
    const std::vector<uint8> Third = {6};
    ExpectRejectedAndKeptAside(First, "Slot.sav.damaged");
    ExpectRejectedAndKeptAside(Second, "Slot.sav.damaged-1");
    ExpectRejectedAndKeptAside(Third, "Slot.sav.damaged-2");
    // Read again after the third load, to show that keeping later files did not replace the
    // earlier ones.
    EXPECT_EQ(ReadBytes(SaveGamesDir() / "Slot.sav.damaged"), First);
    EXPECT_EQ(ReadBytes(SaveGamesDir() / "Slot.sav.damaged-1"), Second);
}

TEST_F(SaveGameDamagedFile, SavingAfterwardsLeavesTheDamagedCopyAlone)
{
    const std::vector<uint8> Damaged = {'G', 'V', 'A', 'S'};
    ExpectRejectedAndKeptAside(Damaged);

    UTestCoinsSaveGame* Object = NewObject<UTestCoinsSaveGame>();
    Object->Coins = 3;
    ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Object, TEXT("Slot"), 0));
    EXPECT_EQ(ReadBytes(SaveGamesDir() / "Slot.sav.damaged"), Damaged);
    // The list is exact, so a leftover temporary file would fail here too.
    EXPECT_EQ(ListSaveGames(), (std::vector<std::string>{"Slot.sav", "Slot.sav.damaged"}));
}
