// Saving and loading through the slot functions: every kind comes back, missing and unknown properties are
// tolerated, and the slot functions keep to their files.
#include "SaveGameTestFixture.h"

#include "GameFramework/SaveGame.h"
#include "Kismet/GameplayStatics.h"
#include "TestSaveGame.h"
#include "UObject/Package.h"

namespace
{
// Count drives the other varying fields, so two records with different counts differ in several
// places. Count 3 gives bDone true and Progress {3, 4}; count 2 gives false and {2, 3}.
FTestSaveRecord MakeRecord(int32 Count, const TCHAR* AssetName)
{
    FTestSaveRecord Record;
    Record.Count = Count;
    Record.bDone = Count % 2 == 1;
    Record.Mood = ETestSaveMood::Foggy;
    Record.AssetId = FPrimaryAssetId(TEXT("ShapeAsset"), AssetName);
    Record.Progress = {Count, Count + 1};
    Record.Completed = {true, false};
    Record.Note = TEXT("备注");
    return Record;
}

void ExpectSameRecord(const FTestSaveRecord& Actual, const FTestSaveRecord& Expected)
{
    EXPECT_EQ(Actual.Count, Expected.Count);
    EXPECT_EQ(Actual.bDone, Expected.bDone);
    EXPECT_EQ(Actual.Mood, Expected.Mood);
    EXPECT_EQ(Actual.AssetId, Expected.AssetId);
    EXPECT_EQ(Actual.Progress, Expected.Progress);
    EXPECT_EQ(Actual.Completed, Expected.Completed);
    // The == of FString ignores case, so the exact text needs Equals.
    EXPECT_TRUE(Actual.Note.Equals(Expected.Note, ESearchCase::CaseSensitive));
}

/** Writes a hand-made tree as the slot, as an older or newer build of the game might have left it. */
void WriteSlot(const FString& Slot, const FSaveGameData& Data)
{
    FString Error;
    // A failed assert leaves this helper but not the calling test, which goes on to its load and
    // stops at the null check there.
    ASSERT_TRUE(FSaveGameSlots::WriteSlot(Slot, FSaveGameFormat::Write(Data), Error)) << *Error;
}

// Builds an int leaf for hand-made trees. Kind and Type have to agree, because Kind says which
// member of Value is filled, here Int.
FSaveGameProperty IntProperty(const TCHAR* Name, int64 Value)
{
    FSaveGameProperty Property;
    Property.Name = Name;
    Property.Type = FSaveGameTypeName(TEXT("IntProperty"));
    Property.Value.Kind = ESaveGameValueKind::Int;
    Property.Value.Int = Value;
    return Property;
}
} // namespace

class SaveGameRoundTrip : public FSaveGameTest
{
};

TEST_F(SaveGameRoundTrip, EveryKindComesBackAsSaved)
{
    UTestEverythingSaveGame* Saved = NewObject<UTestEverythingSaveGame>();
    Saved->Coins = -42;
    Saved->bTutorial = false;
    // The integers from here on sit where a wrong width or sign would show: 200 does not fit a
    // signed byte, 65000 does not fit int16, 4000000000 does not fit int32, and -(1 << 40) needs
    // more than 32 bits.
    Saved->Level = 200;
    Saved->SmallSigned = -100;
    Saved->MediumSigned = -30000;
    Saved->LargeSigned = -(int64(1) << 40);
    Saved->MediumUnsigned = 65000;
    Saved->UnsignedValue = 4000000000u;
    Saved->LargeUnsigned = ~uint64(0);
    Saved->Weight = 2.75f;
    Saved->Distance = 1234.5678;
    Saved->Mood = ETestSaveMood::Foggy;
    Saved->Legacy = ETestSaveLegacy::Third;
    Saved->Tag = FName(TEXT("船舱"));
    Saved->Title = TEXT("开启教程模式 Tutorial");
    Saved->ShipAssetID = FPrimaryAssetId(TEXT("ShipAsset"), TEXT("小船"));
    // Two parts have the top bit set, so treating them as signed on the way would be noticed.
    Saved->Guid = FGuid(0xDEADBEEF, 1, 2, 0x80000000);
    Saved->Location = FVector(1.25, -3.5, 1e10);
    Saved->Cell = FIntPoint(-4, 9);
    Saved->Record = MakeRecord(3, TEXT("Hull3"));
    Saved->Records = {MakeRecord(1, TEXT("船体")), MakeRecord(2, TEXT("Hull2"))};
    Saved->Numbers = {0, -1, 2147483647};
    Saved->Flags = {false, true, true};
    Saved->Bytes = {0, 255, 128};
    Saved->Weights = {0.5f, -8.f};
    // The empty string sits in the middle, so dropping it would shift the element after it and
    // change the count.
    Saved->Titles = {TEXT("鱼"), TEXT(""), TEXT("plain")};
    Saved->Tags = {FName(TEXT("A")), FName(TEXT("渔港"))};
    Saved->Moods = {ETestSaveMood::Stormy, ETestSaveMood::Calm};
    // The second id is default-constructed: an unset id must keep its place in the array too.
    Saved->AssetIds = {FPrimaryAssetId(TEXT("ShapeAsset"), TEXT("S1")), FPrimaryAssetId()};
    Saved->Cells = {FIntPoint(1, 2), FIntPoint(-3, 4)};
    Saved->NotSaved = 99;

    ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Saved, TEXT("GameInfo"), 0));
    USaveGame* LoadedObject = UGameplayStatics::LoadGameFromSlot(TEXT("GameInfo"), 0);
    ASSERT_NE(LoadedObject, nullptr);
    EXPECT_EQ(NumErrors(), 0);
    // A file written by the same class has nothing to skip, so a warning here means that some
    // property did not match itself.
    EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 0);
    // The class comes from the name in the file's header. It is asserted because the static_cast
    // below relies on it.
    ASSERT_EQ(LoadedObject->GetClass(), UTestEverythingSaveGame::StaticClass());
    EXPECT_EQ(LoadedObject->GetOuter(), GetTransientPackage());
    const UTestEverythingSaveGame& Loaded = *static_cast<UTestEverythingSaveGame*>(LoadedObject);

    EXPECT_EQ(Loaded.Coins, -42);
    EXPECT_FALSE(Loaded.bTutorial);
    EXPECT_EQ(Loaded.Level, 200);
    EXPECT_EQ(Loaded.SmallSigned, -100);
    EXPECT_EQ(Loaded.MediumSigned, -30000);
    EXPECT_EQ(Loaded.LargeSigned, -(int64(1) << 40));
    EXPECT_EQ(Loaded.MediumUnsigned, 65000);
    EXPECT_EQ(Loaded.UnsignedValue, 4000000000u);
    EXPECT_EQ(Loaded.LargeUnsigned, ~uint64(0));
    EXPECT_EQ(Loaded.Weight, 2.75f);
    EXPECT_EQ(Loaded.Distance, 1234.5678);
    EXPECT_EQ(Loaded.Mood, ETestSaveMood::Foggy);
    EXPECT_EQ(Loaded.Legacy, ETestSaveLegacy::Third);
    EXPECT_EQ(Loaded.Tag.ToString(), TEXT("船舱"));
    EXPECT_TRUE(Loaded.Title.Equals(TEXT("开启教程模式 Tutorial"), ESearchCase::CaseSensitive));
    EXPECT_EQ(Loaded.ShipAssetID, FPrimaryAssetId(TEXT("ShipAsset"), TEXT("小船")));
    EXPECT_EQ(Loaded.Guid, FGuid(0xDEADBEEF, 1, 2, 0x80000000));
    EXPECT_EQ(Loaded.Location, FVector(1.25, -3.5, 1e10));
    EXPECT_EQ(Loaded.Cell, FIntPoint(-4, 9));
    ExpectSameRecord(Loaded.Record, Saved->Record);
    ASSERT_EQ(Loaded.Records.Num(), 2);
    ExpectSameRecord(Loaded.Records[0], Saved->Records[0]);
    ExpectSameRecord(Loaded.Records[1], Saved->Records[1]);
    EXPECT_EQ(Loaded.Numbers, Saved->Numbers);
    EXPECT_EQ(Loaded.Flags, Saved->Flags);
    EXPECT_EQ(Loaded.Bytes, Saved->Bytes);
    EXPECT_EQ(Loaded.Weights, Saved->Weights);
    ASSERT_EQ(Loaded.Titles.Num(), 3);
    EXPECT_TRUE(Loaded.Titles[0].Equals(TEXT("鱼"), ESearchCase::CaseSensitive));
    EXPECT_TRUE(Loaded.Titles[1].IsEmpty());
    EXPECT_EQ(Loaded.Tags, Saved->Tags);
    EXPECT_EQ(Loaded.Moods, Saved->Moods);
    EXPECT_EQ(Loaded.AssetIds, Saved->AssetIds);
    EXPECT_EQ(Loaded.Cells, Saved->Cells);
    // Back at its default and not 99, since the property is left out of the file.
    EXPECT_EQ(Loaded.NotSaved, 0);
}

TEST_F(SaveGameRoundTrip, MissingPropertiesKeepTheirDefaults)
{
    FSaveGameData Data;
    // The path is taken from the class itself so that the loader finds it; the other header fields
    // keep their defaults.
    Data.Header.SaveGameClassName = UTestEverythingSaveGame::StaticClass()->GetPathName();
    Data.Properties.Add(IntProperty(TEXT("Coins"), 17));
    WriteSlot(TEXT("Partial"), Data);

    UTestEverythingSaveGame* Loaded =
        Cast<UTestEverythingSaveGame>(UGameplayStatics::LoadGameFromSlot(TEXT("Partial"), 0));
    ASSERT_NE(Loaded, nullptr);
    EXPECT_EQ(Loaded->Coins, 17);
    // The default is true, so a loader that cleared absent properties to zero would be caught
    // here.
    EXPECT_TRUE(Loaded->bTutorial);
    EXPECT_EQ(Loaded->Mood, ETestSaveMood::Calm);
    EXPECT_TRUE(Loaded->Records.IsEmpty());
    // An absent property is normal for an older save and is passed over without a warning, unlike
    // one the class does not know.
    EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 0);
    EXPECT_EQ(NumErrors(), 0);
}

TEST_F(SaveGameRoundTrip, UnknownAndRetypedPropertiesAreSkippedWithAWarningNamingThem)
{
    UTestEverythingSaveGame* Source = NewObject<UTestEverythingSaveGame>();
    Source->Title = TEXT("kept");
    Source->Record.Count = 8;
    // Starts from a complete, valid tree and then edits it, so the oddities below sit among
    // properties that must still load.
    FSaveGameData Data = FSaveGameReflection::Capture(*Source);

    // A property an older build had, with a structure of its own that no longer exists.
    FSaveGameProperty Removed;
    Removed.Name = TEXT("RemovedStructure");
    Removed.Type = FSaveGameTypeName(
        TEXT("StructProperty"), {FSaveGameTypeName(TEXT("GoneRecord"), {FSaveGameTypeName(TEXT("/Script/Tidewake"))})});
    Removed.Value.Kind = ESaveGameValueKind::Struct;
    Removed.Value.Fields.Add(IntProperty(TEXT("Inner"), 5));
    // Placed at the front: the reader has to step over the unknown structure exactly, or whatever
    // follows it would be misread.
    Data.Properties.Insert(Removed, 0);
    // A type this reader does not decode at all, skipped by its size.
    FSaveGameProperty Map;
    Map.Name = TEXT("SomeMap");
    Map.Type = FSaveGameTypeName(TEXT("MapProperty"),
                                 {FSaveGameTypeName(TEXT("IntProperty")), FSaveGameTypeName(TEXT("IntProperty"))});
    // Raw stands for a value kept as plain bytes, with no decoded form.
    Map.Value.Kind = ESaveGameValueKind::Raw;
    Map.Value.Bytes = {0, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0};
    Data.Properties.Insert(Map, 1);
    // Coins stored as a string by some other build: its type no longer matches.
    FSaveGameProperty Coins;
    Coins.Name = TEXT("Coins");
    Coins.Type = FSaveGameTypeName(TEXT("StrProperty"));
    Coins.Value.Kind = ESaveGameValueKind::String;
    Coins.Value.String = TEXT("12");
    for (FSaveGameProperty& Property : Data.Properties)
    {
        if (Property.Name == TEXT("Coins"))
        {
            // Replaced in place, so Coins keeps its position and differs in type and value alone.
            Property = Coins;
        }
        if (Property.Name == TEXT("Record"))
        {
            // An unknown member inside a known structure. The warning is expected to give its full
            // path, Record.ExtraMember, and the rest of the structure must load.
            Property.Value.Fields.Add(IntProperty(TEXT("ExtraMember"), 1));
        }
    }
    // The class does have this property, but it takes no part in saving, so a file must not be
    // able to set it.
    Data.Properties.Add(IntProperty(TEXT("NotSaved"), 3));
    WriteSlot(TEXT("Old"), Data);

    UTestEverythingSaveGame* Loaded = Cast<UTestEverythingSaveGame>(UGameplayStatics::LoadGameFromSlot(TEXT("Old"), 0));
    ASSERT_NE(Loaded, nullptr);
    EXPECT_EQ(NumErrors(), 0);
    // Stays at its default: the string 12 is not converted to a number.
    EXPECT_EQ(Loaded->Coins, 0);
    EXPECT_EQ(Loaded->NotSaved, 0);
    EXPECT_TRUE(Loaded->Title.Equals(TEXT("kept"), ESearchCase::CaseSensitive));
    EXPECT_EQ(Loaded->Record.Count, 8);
    for (const TCHAR* Name :
         {TEXT("RemovedStructure"), TEXT("SomeMap"), TEXT("Coins"), TEXT("Record.ExtraMember"), TEXT("NotSaved")})
    {
        EXPECT_TRUE(Log.Contains(Name)) << Name;
    }
    // One warning for each of the five names. The Inner member of the removed structure gets none
    // of its own, because the structure is skipped as a whole.
    EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 5);
}

TEST_F(SaveGameRoundTrip, EnumeratorThatNoLongerExistsKeepsTheDefault)
{
    UTestEverythingSaveGame* Source = NewObject<UTestEverythingSaveGame>();
    Source->Mood = ETestSaveMood::Stormy;
    FSaveGameData Data = FSaveGameReflection::Capture(*Source);
    for (FSaveGameProperty& Property : Data.Properties)
    {
        if (Property.Name == TEXT("Mood"))
        {
            // The type is left alone, so the property still matches and only its enumerator is
            // unknown. Loading has to fall back to the class default Calm, not to the Stormy set
            // above or to a guess.
            Property.Value.String = TEXT("ETestSaveMood::Hurricane");
        }
    }
    WriteSlot(TEXT("Enum"), Data);

    UTestEverythingSaveGame* Loaded =
        Cast<UTestEverythingSaveGame>(UGameplayStatics::LoadGameFromSlot(TEXT("Enum"), 0));
    ASSERT_NE(Loaded, nullptr);
    EXPECT_EQ(Loaded->Mood, ETestSaveMood::Calm);
    EXPECT_TRUE(Log.Contains(TEXT("ETestSaveMood::Hurricane")));
}

TEST_F(SaveGameRoundTrip, SaveReplacesTheSlotAndLeavesNoTemporaryFile)
{
    UTestCoinsSaveGame* Object = NewObject<UTestCoinsSaveGame>();
    Object->Coins = 1;
    ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Object, TEXT("Slot"), 0));
    Object->Coins = 2;
    ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Object, TEXT("Slot"), 0));

    // The list is compared in full, so neither a temporary file nor a backup of the first save may
    // remain.
    EXPECT_EQ(ListSaveGames(), std::vector<std::string>{"Slot.sav"});
    UTestCoinsSaveGame* Loaded = Cast<UTestCoinsSaveGame>(UGameplayStatics::LoadGameFromSlot(TEXT("Slot"), 0));
    ASSERT_NE(Loaded, nullptr);
    // The second save has to win; a 1 here would mean that the existing file had been kept.
    EXPECT_EQ(Loaded->Coins, 2);
}
