// The bytes a save writes: the engine's GVAS layout, checked against hand-written expectations.
#include "SaveGameTestFixture.h"

#include "GameFramework/SaveGame.h"
#include "Kismet/GameplayStatics.h"
#include "TestSaveGame.h"

#include <functional>

namespace
{
using FBytes = FSaveGameTest::FBytes;

// Gives the complete file image without touching the disk: reflection turns the object into a tree
// and the format turns the tree into bytes.
std::vector<uint8> WriteObject(const USaveGame& Object)
{
    return FSaveGameTest::ToVector(FSaveGameFormat::Write(FSaveGameReflection::Capture(Object)));
}

// Type trees are stored parent first, each node as a name and its child count. A structure is
// therefore StructProperty with one child, the structure's name with one child, and the package
// with none.
FBytes StructType(const std::string& Name, const std::string& Package)
{
    FBytes Type;
    return Type.Node("StructProperty", 1).Node(Name, 1).Node(Package, 0);
}

// A complete tagged name property, used as a member inside structure bodies. In the file a tag
// runs name, type, value size, flags, value, although the flags are passed to Tag ahead of the
// value.
FBytes NameValue(const std::string& Property, const std::string& Value)
{
    FBytes Type;
    Type.Node("NameProperty", 0);
    FBytes Bytes;
    return FSaveGameTest::Tag(Property, Type, 0x00, Bytes.Str(Value));
}

// Builds the body of a primary asset id without its outer tag, so the same bytes serve a single
// property and an array element. The asset type is itself a structure with one Name member, hence
// two None terminators: one closes the inner structure, the other the id.
FBytes PrimaryAssetIdValue(const std::string& Type, const std::string& Name)
{
    FBytes AssetType;
    AssetType.Append(NameValue("Name", Type)).Str("None");
    FBytes Value;
    Value.Append(
        FSaveGameTest::Tag("PrimaryAssetType", StructType("PrimaryAssetType", "/Script/CoreUObject"), 0x00, AssetType));
    return Value.Append(NameValue("PrimaryAssetName", Name)).Str("None");
}
} // namespace

class SaveGameFile : public FSaveGameTest
{
};

TEST_F(SaveGameFile, ObjectWithoutPropertiesIsHeaderControlByteNoneAndNoGuid)
{
    UTestEmptySaveGame* Object = NewObject<UTestEmptySaveGame>();
    FBytes Expected = Header("/Script/TidewakeTests.TestEmptySaveGame");
    // The closing int32 of 0 follows the None that ends the property list and says that no GUID
    // comes after it.
    Expected.Byte(0x00).Str("None").Int32(0);

    EXPECT_EQ(WriteObject(*Object), Expected.Data);
}

TEST_F(SaveGameFile, IntPropertyIsWrittenAsTheEngineWritesCoins42)
{
    UTestCoinsSaveGame* Object = NewObject<UTestCoinsSaveGame>();
    Object->Coins = 42;
    // Goes through the slot instead of WriteObject, so the bytes that reach the disk are what is
    // compared.
    ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Object, TEXT("Coins"), 0));

    FBytes Expected = Header("/Script/TidewakeTests.TestCoinsSaveGame");
    Expected.Byte(0x00);
    // Spelled out in hex so that a mistake in the tag helpers cannot hide here: length 6 and Coins
    // with its terminator, length 12 and IntProperty with its terminator, 0 children, size 4,
    // flags 0, then 2A, which is 42.
    Expected.Hex("06000000 436F696E7300 0C000000 496E7450726F706572747900 00000000 04000000 00 2A000000");
    Expected.Str("None").Int32(0);
    EXPECT_EQ(ReadBytes(SlotPath("Coins")), Expected.Data);
}

TEST_F(SaveGameFile, BoolLivesInTheTagFlagsWithoutValueBytes)
{
    // One of the two values must equal the property's default, so this also shows that a default
    // value is still written.
    for (const bool bValue : {true, false})
    {
        SCOPED_TRACE(bValue);
        UTestFlagSaveGame* Object = NewObject<UTestFlagSaveGame>();
        Object->bFlag = bValue;

        FBytes Expected = Header("/Script/TidewakeTests.TestFlagSaveGame");
        // The size is 0 because flag bit 0x10 is the value itself; a reader that expected a value
        // byte would lose its place.
        Expected.Byte(0x00).Str("bFlag").Node("BoolProperty", 0).Int32(0).Byte(bValue ? 0x10 : 0x00);
        Expected.Str("None").Int32(0);
        EXPECT_EQ(WriteObject(*Object), Expected.Data);
    }
}

TEST_F(SaveGameFile, EveryKindIsTaggedAsTheEngineTagsIt)
{
    struct FCase
    {
        const char* What;
        std::function<void(UTestEverythingSaveGame&)> Set;
        // The property's tag and value, without the header or the neighbouring properties.
        FBytes Expected;
    };
    const std::string Tests = "/Script/TidewakeTests";
    FBytes Type;
    FBytes Value;
    // The builders append, so this has to run before each case or the bytes of the previous one
    // would stay in front. Tag has already combined both into the case's own bytes by then.
    const auto Reset = [&]()
    {
        Type = FBytes();
        Value = FBytes();
    };
    std::vector<FCase> Cases;

    Reset();
    Type.Node("StrProperty", 0);
    // Length 5: four letters and the terminator.
    Value.Str("Fish");
    Cases.push_back({"an ASCII string has a positive length with its terminator",
                     [](UTestEverythingSaveGame& O) { O.Title = TEXT("Fish"); }, Tag("Title", Type, 0x00, Value)});

    Reset();
    Type.Node("StrProperty", 0);
    // Two UTF-16 units and a terminator make 3; the minus sign marks the wide form. Each unit is
    // stored low byte first, so U+9C7C becomes 7C 9C.
    Value.Int32(-3).Hex("7C9C 4667 0000"); // 鱼杆
    Cases.push_back({"a Chinese string is UTF-16 with a negative length",
                     [](UTestEverythingSaveGame& O) { O.Title = TEXT("鱼杆"); }, Tag("Title", Type, 0x00, Value)});

    Reset();
    Type.Node("NameProperty", 0);
    Value.Str("Harbour");
    Cases.push_back({"a name is a string", [](UTestEverythingSaveGame& O) { O.Tag = FName(TEXT("Harbour")); },
                     Tag("Tag", Type, 0x00, Value)});

    Reset();
    Type.Node("ByteProperty", 0);
    Value.Byte(7);
    Cases.push_back({"a byte without an enumeration is one byte", [](UTestEverythingSaveGame& O) { O.Level = 7; },
                     Tag("Level", Type, 0x00, Value)});

    Reset();
    // Two children: the enumeration, which has its package as a child of its own, and then the
    // underlying ByteProperty. The nodes are listed depth first, so the package comes before
    // ByteProperty.
    Type.Node("EnumProperty", 2).Node("ETestSaveMood", 1).Node(Tests, 0).Node("ByteProperty", 0);
    Value.Str("ETestSaveMood::Stormy");
    Cases.push_back({"an enum class is its enumerator's full name",
                     [](UTestEverythingSaveGame& O) { O.Mood = ETestSaveMood::Stormy; },
                     Tag("Mood", Type, 0x00, Value)});

    Reset();
    // The same ByteProperty as a plain byte, but with one child naming the enumeration. That child
    // is what tells a reader to expect a string and not a single byte.
    Type.Node("ByteProperty", 1).Node("ETestSaveLegacy", 1).Node(Tests, 0);
    Value.Str("ETestSaveLegacy::Second");
    Cases.push_back({"a TEnumAsByte is a byte property naming its enumeration",
                     [](UTestEverythingSaveGame& O) { O.Legacy = ETestSaveLegacy::Second; },
                     Tag("Legacy", Type, 0x00, Value)});

    Reset();
    Value.Append(PrimaryAssetIdValue("ShapeAsset", "Hull3"));
    Cases.push_back({"a primary asset id is a tagged structure holding a tagged type structure",
                     [](UTestEverythingSaveGame& O)
                     { O.ShipAssetID = FPrimaryAssetId(TEXT("ShapeAsset"), TEXT("Hull3")); },
                     Tag("ShipAssetID", StructType("PrimaryAssetId", "/Script/CoreUObject"), 0x00, Value)});

    Reset();
    // Sixteen bytes with no member names and no None; flag 0x08 is the sign that the body is not a
    // list of tags.
    Value.Int32(1).Int32(2).Int32(3).Int32(4);
    Cases.push_back({"a GUID is native: raw bytes and flag 0x08",
                     [](UTestEverythingSaveGame& O) { O.Guid = FGuid(1, 2, 3, 4); },
                     Tag("Guid", StructType("Guid", "/Script/CoreUObject"), 0x08, Value)});

    Reset();
    // The literals have to stay doubles: a float suffix would make Raw write four bytes instead of
    // eight.
    Value.Raw(1.5).Raw(-2.0).Raw(0.25);
    Cases.push_back({"a vector is three raw doubles",
                     [](UTestEverythingSaveGame& O) { O.Location = FVector(1.5, -2.0, 0.25); },
                     Tag("Location", StructType("Vector", "/Script/CoreUObject"), 0x08, Value)});

    Reset();
    Type.Node("ArrayProperty", 1).Node("IntProperty", 0);
    // The count is part of the value, so the tag's size is 4 + 2 * 4 = 12.
    Value.Int32(2).Int32(7).Int32(-1);
    Cases.push_back({"an int array is a count and packed values",
                     [](UTestEverythingSaveGame& O) {
                         O.Numbers = {7, -1};
                     },
                     Tag("Numbers", Type, 0x00, Value)});

    Reset();
    Type.Node("ArrayProperty", 1).Node("BoolProperty", 0);
    // Elements have no tag whose flags could hold them, so here a bool does take a byte: 4 + 3 = 7
    // in total.
    Value.Int32(3).Byte(1).Byte(0).Byte(1);
    Cases.push_back({"a bool array is a count and one byte per element",
                     [](UTestEverythingSaveGame& O) {
                         O.Flags = {true, false, true};
                     },
                     Tag("Flags", Type, 0x00, Value)});

    Reset();
    Type.Node("ArrayProperty", 1).Append(StructType("PrimaryAssetId", "/Script/CoreUObject"));
    // Nothing but its own closing None separates one element from the next.
    Value.Int32(2).Append(PrimaryAssetIdValue("ShapeAsset", "A")).Append(PrimaryAssetIdValue("FishAsset", "B"));
    Cases.push_back({"a structure array is a count and tagged bodies without an inner tag",
                     [](UTestEverythingSaveGame& O) {
                         O.AssetIds = {FPrimaryAssetId(TEXT("ShapeAsset"), TEXT("A")),
                                       FPrimaryAssetId(TEXT("FishAsset"), TEXT("B"))};
                     },
                     Tag("AssetIds", Type, 0x00, Value)});

    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.What);
        UTestEverythingSaveGame* Object = NewObject<UTestEverythingSaveGame>();
        Case.Set(*Object);
        // The object writes its other properties as well, so the expected tag is searched for in
        // the file and not compared with the whole of it.
        EXPECT_TRUE(Contains(WriteObject(*Object), Case.Expected.Data));
    }
}

// The SaveGame mark decides at the top level of the object alone. Once a structure is saved its
// members go along, so Note is in the tree although NotSaved is not.
TEST_F(SaveGameFile, StructureMembersAreWrittenWhetherOrNotMarkedSaveGame)
{
    UTestEverythingSaveGame* Object = NewObject<UTestEverythingSaveGame>();
    Object->NotSaved = 5;
    Object->Record.Note = TEXT("kept");

    const FSaveGameData Data = FSaveGameReflection::Capture(*Object);
    EXPECT_EQ(Data.FindProperty(TEXT("NotSaved")), nullptr);
    const FSaveGameProperty* Record = Data.FindProperty(TEXT("Record"));
    // Asserted because the next line dereferences it.
    ASSERT_NE(Record, nullptr);
    const FSaveGameProperty* Note = Record->Value.FindField(TEXT("Note"));
    ASSERT_NE(Note, nullptr);
    EXPECT_EQ(Note->Value.String, TEXT("kept"));
}
