// The game-information manager on real slot files: the first start, load and save round trips, a new save, the
// container snapshots, a new game, defeated fish, the tutorial flag and damaged or unwritable slots.
#include "Tidewake/Gameplay/GameInfoTestFixture.h"

#include <fstream>

namespace
{
// Adds nothing to the shared fixture and only gives these tests their own suite name. The unnamed
// namespace keeps the class local, so another test source may use the same name.
class GameInfoManager : public FGameInfoTest
{
};
} // namespace

// Both quests are acceptable, but quest 2 names quest 1 and quest 1 is merely in progress, so one
// record is expected in the slot. Accepting quest 1 is what writes the file, while the load that
// found nothing has not yet logged its warning.
TEST_F(GameInfoManager, FirstStartWritesTheSlotFromTheAcceptedQuestsBeforeWarningOfTheMissingSave)
{
    WriteQuest(1);
    WriteQuest(2, true, "1");
    StartGame();

    ASSERT_TRUE(SlotExists());
    UPlayerInfoSaveGame* Slot = ReadSlot();
    ASSERT_NE(Slot, nullptr);
    EXPECT_TRUE(Slot->TutorialMode);
    ASSERT_EQ(Slot->QuestSaveData.Num(), 1);
    EXPECT_EQ(Slot->QuestSaveData[0].QuestID, 1);
    EXPECT_EQ(Slot->QuestSaveData[0].QuestState, EQuestState::InProgress);

    // FindLogLine gives INDEX_NONE, which is -1, for a line it cannot find. Both results are
    // asserted first, because a missing save line would otherwise count as earlier than the
    // warning and pass the comparison.
    const int32 Saved = FindLogLine(TEXT("存档保存成功"));
    const int32 Missing = FindLogLine(TEXT("本地存档不存在加载失败"));
    ASSERT_NE(Saved, INDEX_NONE);
    ASSERT_NE(Missing, INDEX_NONE);
    EXPECT_LT(Saved, Missing);
    // A fresh object made while saving belongs to the game instance, not to the manager.
    ASSERT_NE(PlayerInfo(), nullptr);
    EXPECT_EQ(PlayerInfo()->GetOuter(), GetGameInstance());
}

// With no quest to accept, nothing triggers a save, so there is neither a file nor a save object.
// The queries must then answer from defaults: tutorial on, no fish defeated.
TEST_F(GameInfoManager, FirstStartWithoutAcceptableQuestWritesNothingAndAnswersTheDefaults)
{
    WriteQuest(1, false);
    StartGame();

    EXPECT_FALSE(SlotExists());
    EXPECT_EQ(PlayerInfo(), nullptr);
    EXPECT_TRUE(GameInfo()->IsTutorialMode());
    // Besides an ordinary id, this tries 0 and -1, which a default or a "not found" result could
    // match by mistake.
    for (const int32 FishID : {0, 7, -1})
    {
        EXPECT_FALSE(GameInfo()->IsFishDefeated(FishID)) << FishID;
    }
    // Asked a second time on purpose: the first check came before the queries, and this one fails
    // if a query quietly makes the object it reads from.
    EXPECT_EQ(PlayerInfo(), nullptr) << "the queries create no save object";
    EXPECT_TRUE(Log().Contains(TEXT("本地存档不存在加载失败")));
}

// Sets values that differ from the defaults, saves, restarts and compares the loaded object with
// the old one. Info is read again after the restart, so the old save object has to stay alive
// until the end of the test.
TEST_F(GameInfoManager, SavedGameComesBackWholeAfterARestart)
{
    WriteQuest(1);
    WriteQuest(2, false);
    StartGame();
    // Two units leave quest 1 in progress, so the restart has to bring back a half-done objective
    // and not just a finished id.
    Quests()->UpdateObjectiveByTargetID(FGameplayTag::RequestGameplayTag(TEXT("Quest.Target.Fish.Sardine")), 2);
    UPlayerInfoSaveGame* Info = PlayerInfo();
    ASSERT_NE(Info, nullptr);
    Info->TutorialMode = false;
    Info->ShipAssetID = FPrimaryAssetId(TEXT("ShipAsset"), TEXT("Sloop"));
    Info->ShipLevel = 2;
    Info->ShipContainerShapeID = FPrimaryAssetId(TEXT("ShapeAsset"), TEXT("Hold"));
    // The ship gets one record and the warehouse two, with different positions and rotations, so
    // swapped lists would show up in the counts below.
    Info->ShipContainerItems = {MakeRecord(1, 2, EItemDegreeType::Ninety, TEXT("Perch"))};
    Info->PlayerContainerAssetID = FPrimaryAssetId(TEXT("ContainerAsset"), TEXT("Shed"));
    Info->PlayerContainerLevel = 3;
    Info->PlayerContainerShapeID = FPrimaryAssetId(TEXT("ShapeAsset"), TEXT("Shed"));
    Info->PlayerContainerItems = {MakeRecord(0, 0, EItemDegreeType::Zero, TEXT("Crab")),
                                  MakeRecord(3, 1, EItemDegreeType::TwentySeven, TEXT("Sardine"))};
    Info->Fish_defeated_IDS = {4, 9};
    // The assignments above change memory only; this call carries them, together with the quest
    // progress, into the file.
    GameInfo()->SaveGameInfo();

    RestartGame();
    UPlayerInfoSaveGame* Loaded = PlayerInfo();
    ASSERT_NE(Loaded, nullptr);
    // A different object shows that the values below came out of the slot and are not the first
    // game's object seen again.
    EXPECT_NE(Loaded, Info);
    EXPECT_EQ(Loaded->GetOuter(), GameInfo()) << "a loaded save object belongs to the manager";
    EXPECT_FALSE(Loaded->TutorialMode);
    EXPECT_FALSE(GameInfo()->IsTutorialMode());
    EXPECT_EQ(Loaded->ShipAssetID, Info->ShipAssetID);
    EXPECT_EQ(Loaded->ShipLevel, 2);
    EXPECT_EQ(Loaded->ShipContainerShapeID, Info->ShipContainerShapeID);
    EXPECT_EQ(Loaded->PlayerContainerAssetID, Info->PlayerContainerAssetID);
    EXPECT_EQ(Loaded->PlayerContainerLevel, 3);
    EXPECT_EQ(Loaded->PlayerContainerShapeID, Info->PlayerContainerShapeID);
    ASSERT_EQ(Loaded->ShipContainerItems.Num(), 1);
    EXPECT_EQ(Loaded->ShipContainerItems[0].PosX, 1);
    EXPECT_EQ(Loaded->ShipContainerItems[0].PosY, 2);
    EXPECT_EQ(Loaded->ShipContainerItems[0].DegreeType, EItemDegreeType::Ninety);
    EXPECT_EQ(Loaded->ShipContainerItems[0].RewardItemAssetId, Info->ShipContainerItems[0].RewardItemAssetId);
    ASSERT_EQ(Loaded->PlayerContainerItems.Num(), 2);
    // Looks at the second record, so the order inside the list has to survive as well as its
    // length.
    EXPECT_EQ(Loaded->PlayerContainerItems[1].DegreeType, EItemDegreeType::TwentySeven);
    EXPECT_EQ(Loaded->PlayerContainerItems[1].RewardItemAssetId.PrimaryAssetName, FName(TEXT("Sardine")));
    EXPECT_EQ(Loaded->Fish_defeated_IDS, (TArray<int32>{4, 9}));
    EXPECT_TRUE(GameInfo()->IsFishDefeated(9));

    // The quest records went through the file and rebuilt the quest manager.
    TArray<FQuestProgress> Progress;
    ASSERT_TRUE(Quests()->GetQuestProgress(1, Progress));
    ASSERT_EQ(Progress.Num(), 1);
    EXPECT_EQ(Progress[0].CurrentProgress, 2);
    EXPECT_EQ(Quests()->GetQuestState(1), EQuestState::InProgress);
    EXPECT_EQ(Quests()->GetQuestState(2), EQuestState::NotStarted);
    EXPECT_FALSE(Log().Contains(TEXT("存档保存失败")));
}

// Reads the slot as raw bytes and parses it with the save format reader instead of the manager, so
// a mistake shared by the manager's own saving and loading cannot hide here.
TEST_F(GameInfoManager, SlotIsTheEngineSaveGameFileOfThePlayerInfoClass)
{
    // No quest is written, so the start saves nothing and the file read below comes from the
    // defeated fish.
    StartGame();
    GameInfo()->AddDefeatedFish(3);

    TArray<uint8> Bytes;
    {
        // Opened as binary and read with get, which skips no whitespace, so each byte arrives
        // unchanged. The inner scope closes the file before parsing, and the cast to uint8 maps a
        // negative char to its value from 128 to 255.
        std::ifstream File(SlotPath(), std::ios::binary);
        for (char Byte; File.get(Byte);)
        {
            Bytes.Add(uint8(Byte));
        }
    }
    FSaveGameData Data;
    FString Error;
    ASSERT_TRUE(FSaveGameFormat::Read(Bytes, Data, Error)) << *Error;
    EXPECT_EQ(Data.Header.SaveGameClassName, TEXT("/Script/Tidewake.PlayerInfoSaveGame"));
    // ShipLevel and the container fields were not touched in this test, so properties still at
    // their defaults have to be present in the file too.
    for (const TCHAR* Name : {TEXT("TutorialMode"), TEXT("ShipAssetID"), TEXT("ShipLevel"),
                              TEXT("ShipContainerShapeID"), TEXT("ShipContainerItems"), TEXT("PlayerContainerAssetID"),
                              TEXT("PlayerContainerLevel"), TEXT("PlayerContainerShapeID"),
                              TEXT("PlayerContainerItems"), TEXT("QuestSaveData"), TEXT("Fish_defeated_IDS")})
    {
        EXPECT_NE(Data.FindProperty(Name), nullptr) << *FString(Name);
    }
    // The delegate is a property of the same class but carries runtime bindings, so it must stay
    // out of the file.
    EXPECT_EQ(Data.FindProperty(TEXT("OnShipContainerUpdate")), nullptr);
}

// The list records defeats, not distinct fish: two defeats of fish 7 give {7, 7}. No SaveGameInfo
// call follows, so finding both in the slot proves that AddDefeatedFish saves by itself.
TEST_F(GameInfoManager, DefeatedFishAreStoredAsOftenAsDefeatedAndSavedEachTime)
{
    StartGame();
    GameInfo()->AddDefeatedFish(7);
    ASSERT_TRUE(SlotExists());
    GameInfo()->AddDefeatedFish(7);

    EXPECT_EQ(PlayerInfo()->Fish_defeated_IDS, (TArray<int32>{7, 7}));
    EXPECT_TRUE(GameInfo()->IsFishDefeated(7));
    EXPECT_FALSE(GameInfo()->IsFishDefeated(8));
    EXPECT_EQ(ReadSlot()->Fish_defeated_IDS, (TArray<int32>{7, 7}));
}

// Deleting the slot leaves the save object and the quests in memory alone. Saving afterwards
// therefore writes the old state again, with fish 7 and quest 1, and does not begin a blank game.
TEST_F(GameInfoManager, NewSaveGameDeletesOnlyTheFileAndTheNextSaveWritesTheStateAgain)
{
    WriteQuest(1);
    StartGame();
    GameInfo()->AddDefeatedFish(7);
    GameInfo()->NewSaveGame();

    EXPECT_FALSE(SlotExists());
    EXPECT_TRUE(GameInfo()->IsFishDefeated(7));
    EXPECT_EQ(Quests()->GetQuestState(1), EQuestState::InProgress);

    GameInfo()->SaveGameInfo();
    ASSERT_TRUE(SlotExists());
    UPlayerInfoSaveGame* Slot = ReadSlot();
    EXPECT_EQ(Slot->Fish_defeated_IDS, (TArray<int32>{7}));
    ASSERT_EQ(Slot->QuestSaveData.Num(), 1);
    EXPECT_EQ(Slot->QuestSaveData[0].QuestID, 1);

    // Deleting a slot that is not there changes nothing.
    GameInfo()->NewSaveGame();
    // The call before this one removed the file that SaveGameInfo had written; this one finds none
    // and must still go through.
    GameInfo()->NewSaveGame();
    EXPECT_FALSE(SlotExists());
}

// The counterpart of the test above: without a save between the deletion and the restart, the old
// state is gone. It also needs quitting not to save, or fish 7 would come back.
TEST_F(GameInfoManager, NewSaveGameThenQuittingStartsTheNextGameFromTheDefaults)
{
    StartGame();
    GameInfo()->AddDefeatedFish(7);
    GameInfo()->SetTutorialMode(false);
    GameInfo()->NewSaveGame();

    RestartGame();
    EXPECT_EQ(PlayerInfo(), nullptr);
    EXPECT_TRUE(GameInfo()->IsTutorialMode());
    EXPECT_FALSE(GameInfo()->IsFishDefeated(7));
}

// SetTutorialMode changes the object in memory and writes nothing. The flag is followed through a
// change lost at a restart and then the same change kept by an explicit save.
TEST_F(GameInfoManager, TutorialFlagReachesTheSlotOnlyWithTheNextSave)
{
    StartGame();
    // The start made no save object because there is no quest, so this save creates one and stores
    // the default flag, true. Without a slot, the check on the stored flag below would have
    // nothing to read.
    GameInfo()->SaveGameInfo();
    GameInfo()->SetTutorialMode(false);
    EXPECT_FALSE(GameInfo()->IsTutorialMode());
    EXPECT_TRUE(ReadSlot()->TutorialMode);

    RestartGame();
    EXPECT_TRUE(GameInfo()->IsTutorialMode()) << "the unsaved change is lost at the restart";

    GameInfo()->SetTutorialMode(false);
    GameInfo()->SaveGameInfo();
    RestartGame();
    EXPECT_FALSE(GameInfo()->IsTutorialMode());
}

// Reading the flag creates no object, but setting it needs somewhere to keep the value. The new
// object goes under the game instance, as one made by a save does, and no file appears.
TEST_F(GameInfoManager, SetTutorialModeWithoutSaveObjectCreatesOneOwnedByTheGameInstance)
{
    StartGame();
    ASSERT_EQ(PlayerInfo(), nullptr);
    GameInfo()->SetTutorialMode(false);
    ASSERT_NE(PlayerInfo(), nullptr);
    EXPECT_EQ(PlayerInfo()->GetOuter(), GetGameInstance());
    EXPECT_FALSE(GameInfo()->IsTutorialMode());
    EXPECT_FALSE(SlotExists());
}

// AddDefeatedFish has stored {1} with the tutorial on; fish 2 and the cleared flag exist only in
// memory. Loading must swap in a new object holding the stored values and must not merge the two.
TEST_F(GameInfoManager, LoadingTheSlotReplacesTheSaveObjectAndDropsUnsavedChanges)
{
    StartGame();
    GameInfo()->AddDefeatedFish(1);
    // Kept for comparing addresses after the load, which is how the test tells a replaced object
    // from one refilled in place.
    UPlayerInfoSaveGame* Before = PlayerInfo();
    Before->Fish_defeated_IDS.Add(2);
    Before->TutorialMode = false;

    ASSERT_TRUE(GameInfo()->LoadGameInfo());
    ASSERT_NE(PlayerInfo(), nullptr);
    EXPECT_NE(PlayerInfo(), Before);
    EXPECT_EQ(PlayerInfo()->Fish_defeated_IDS, (TArray<int32>{1}));
    EXPECT_TRUE(GameInfo()->IsTutorialMode());

    // A second load in the same game moves its object under the manager as well.
    UPlayerInfoSaveGame* FirstLoaded = PlayerInfo();
    ASSERT_TRUE(GameInfo()->LoadGameInfo());
    EXPECT_NE(PlayerInfo(), FirstLoaded);
    EXPECT_EQ(PlayerInfo()->GetOuter(), GameInfo());
}

// The two halves of a load are independent: the missing file makes it return false and leaves the
// save object as it was, yet the quest manager is still rebuilt from an empty list of records.
TEST_F(GameInfoManager, LoadingWithoutSlotKeepsTheSaveObjectAndStillRebuildsTheQuests)
{
    WriteQuest(1);
    StartGame();
    GameInfo()->AddDefeatedFish(1);
    UPlayerInfoSaveGame* Before = PlayerInfo();
    // The file goes first and the quest second, which works because abandoning does not save. If
    // it did, the slot would be back and the load below would succeed.
    GameInfo()->NewSaveGame();
    Quests()->AbandonQuest(1);
    ASSERT_EQ(Quests()->GetQuestState(1), EQuestState::NotStarted);

    EXPECT_FALSE(GameInfo()->LoadGameInfo());
    EXPECT_EQ(PlayerInfo(), Before);
    // The empty rebuild accepted the quest again, and that acceptance saved.
    EXPECT_EQ(Quests()->GetQuestState(1), EQuestState::InProgress);
    EXPECT_TRUE(SlotExists());
}

// An unreadable slot is handled like a missing one, but its bytes are moved out of the way first,
// since accepting quest 1 during the same start writes a new file to the same path.
TEST_F(GameInfoManager, DamagedSlotCountsAsNoSaveIsKeptAsideAndTheQuestsStillLoad)
{
    WriteQuest(1);
    // Seven bytes that start with the GVAS tag of an Unreal save file and then break off, so
    // checking the tag alone is not enough to reject them.
    const std::vector<char> Garbage = {'G', 'V', 'A', 'S', 1, 2, 3};
    // An output stream does not create folders, and no save has made this one yet.
    std::filesystem::create_directories(SlotPath().parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // StartGame opens the file.
    std::ofstream(SlotPath(), std::ios::binary).write(Garbage.data(), std::streamsize(Garbage.size()));

    StartGame();

    EXPECT_TRUE(Log().Contains(TEXT("本地存档无法读取")));
    EXPECT_TRUE(Log().Contains(TEXT("本地存档不存在加载失败")));
    EXPECT_EQ(Quests()->GetQuestState(1), EQuestState::InProgress);
    // The damaged bytes are kept; the accepted quest wrote a new, readable slot.
    std::filesystem::path Aside = SlotPath();
    // Appending with += adds to the file name without a separator, which puts the kept copy beside
    // the slot; the / operator would make it a path below the slot.
    Aside += ".damaged";
    ASSERT_TRUE(std::filesystem::exists(Aside));
    EXPECT_EQ(std::filesystem::file_size(Aside), Garbage.size());
    UPlayerInfoSaveGame* Slot = ReadSlot();
    ASSERT_NE(Slot, nullptr);
    EXPECT_TRUE(Slot->TutorialMode);
    EXPECT_EQ(Slot->QuestSaveData.Num(), 1);
}

// A failed write must not undo the change in memory: fish 5 stays defeated although no file could
// be written.
TEST_F(GameInfoManager, FailedWriteIsLoggedAndTheStateStaysInMemory)
{
    // Without quests this start saves nothing, so the save folder does not exist yet and its path
    // is free for the plain file put there below.
    StartGame();
    // A file where the save folder should be makes every write fail.
    std::filesystem::create_directories(SlotPath().parent_path().parent_path());
    // Takes the folder's own path, one level above the slot, with a one-byte file. Its parent
    // folder had to be created first for this to open.
    std::ofstream(SlotPath().parent_path(), std::ios::binary) << 'x';

    GameInfo()->AddDefeatedFish(5);

    EXPECT_TRUE(Log().Contains(TEXT("存档保存失败")));
    // The start wrote nothing either, so no earlier success line can be in the log.
    EXPECT_FALSE(Log().Contains(TEXT("存档保存成功")));
    EXPECT_TRUE(GameInfo()->IsFishDefeated(5));
}

namespace
{
/** Containers of the test's own content, so that their shape ids and item records load again. */
class GameInfoContainers : public FGameInfoTest
{
protected:
    // Content is written before StartGame and loaded after it. Perch uses the two-cell Domino
    // shape, so its rotation matters when it is placed, and accepting quest 1 saves, so a save
    // object exists when each test begins.
    void SetUp() override
    {
        FGameInfoTest::SetUp();
        WriteShape("Hold", 4, 3);
        WriteShape("Shed", 5, 5);
        WriteShape("Domino", 2, 1);
        WriteReward("Perch", "Domino");
        WriteQuest(1);
        StartGame();
        Hold = LoadAsset<UShapeAsset>("Shapes", "Hold");
        Shed = LoadAsset<UShapeAsset>("Shapes", "Shed");
        Perch = LoadAsset<UFishingRewardDataAsset>("Rewards", "Perch");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // three pointers without checking them.
        ASSERT_TRUE(Hold && Shed && Perch);
    }

    // Returns a new, empty container with the given shape on each call, so no test sees items
    // placed by another.
    UContainerInfo* MakeContainer(UShapeAsset* Shape)
    {
        UContainerInfo* Container = NewObject<UContainerInfo>(GetGameInstance());
        Container->InitContainerByShape(Shape);
        return Container;
    }

    // Passes on the result of AddContainerItem, which the snapshot test expects to be the new
    // item's index: 0 for the first item in a container and 1 for the second.
    int32 AddPerch(UContainerInfo* Container, int32 X, int32 Y, EItemDegreeType Degree)
    {
        FContainerItem Item;
        Item.ContainerStartPos = FIntPoint(X, Y);
        Item.DegreeType = Degree;
        Item.RewardItem = Perch;
        return Container->AddContainerItem(Item);
    }

    /** Play that touched everything a snapshot or a new game may or may not reset. */
    void PlayABit()
    {
        // Adding the fish goes through the manager and saves. The fields set below are plain
        // assignments, so they reach the slot only with a later save, such as the one a snapshot
        // makes.
        GameInfo()->AddDefeatedFish(11);
        UPlayerInfoSaveGame* Info = PlayerInfo();
        Info->TutorialMode = false;
        Info->ShipAssetID = FPrimaryAssetId(TEXT("ShipAsset"), TEXT("Sloop"));
        Info->ShipLevel = 2;
        Info->PlayerContainerAssetID = FPrimaryAssetId(TEXT("ContainerAsset"), TEXT("Shed"));
        Info->PlayerContainerLevel = 4;
        Quests()->UpdateObjectiveByTargetID(FGameplayTag::RequestGameplayTag(TEXT("Quest.Target.Fish.Sardine")), 1);
    }

    // Loaded once in SetUp. The snapshot test compares reloaded containers with these pointers
    // after a restart, so the asset objects have to stay the same ones throughout.
    UShapeAsset* Hold = nullptr;
    UShapeAsset* Shed = nullptr;
    UFishingRewardDataAsset* Perch = nullptr;
};
} // namespace

// The restart follows CreateGameInfo directly, so the snapshot itself has to write the slot. The
// test then checks three things: the containers were stored, everything else was left as it was,
// and the stored records are enough to rebuild equal containers.
TEST_F(GameInfoContainers, SnapshotStoresBothContainersAndLoadsBackIntoNewContainers)
{
    PlayABit();
    UContainerInfo* Ship = MakeContainer(Hold);
    ASSERT_EQ(AddPerch(Ship, 0, 0, EItemDegreeType::Zero), 0);
    // Hold is 4 wide, so column 3 is its last. The two-cell Perch would reach past it lying flat
    // and fits only when turned upright, so the rotation has to be stored correctly too.
    ASSERT_EQ(AddPerch(Ship, 3, 1, EItemDegreeType::Ninety), 1);
    UContainerInfo* Warehouse = MakeContainer(Shed);
    // Row 4 is the last row of the 5 by 5 Shed; a half turn keeps the two cells side by side, so
    // the item still fits.
    ASSERT_EQ(AddPerch(Warehouse, 2, 4, EItemDegreeType::OneEighty), 0);

    GameInfo()->CreateGameInfo(Ship, Warehouse);

    RestartGame();
    UPlayerInfoSaveGame* Info = PlayerInfo();
    ASSERT_NE(Info, nullptr);
    EXPECT_EQ(Info->ShipContainerShapeID, FPrimaryAssetId(TEXT("ShapeAsset"), TEXT("Hold")));
    EXPECT_EQ(Info->PlayerContainerShapeID, FPrimaryAssetId(TEXT("ShapeAsset"), TEXT("Shed")));
    // Everything else kept the values from before the snapshot.
    EXPECT_FALSE(Info->TutorialMode);
    EXPECT_EQ(Info->Fish_defeated_IDS, (TArray<int32>{11}));
    EXPECT_EQ(Info->ShipAssetID, FPrimaryAssetId(TEXT("ShipAsset"), TEXT("Sloop")));
    EXPECT_EQ(Info->ShipLevel, 2);
    EXPECT_EQ(Info->PlayerContainerLevel, 4);
    TArray<FQuestProgress> Progress;
    ASSERT_TRUE(Quests()->GetQuestProgress(1, Progress));
    EXPECT_EQ(Progress[0].CurrentProgress, 1);

    UContainerInfo* ShipAgain = NewObject<UContainerInfo>(GetGameInstance());
    // Rebuilds from just the stored shape id and records, in a container that was never given a
    // shape.
    ASSERT_TRUE(ShipAgain->LoadFromSaveData(Info->ShipContainerShapeID, Info->ShipContainerItems));
    // Comparing pointers shows that the id led back to the Hold asset itself, not merely to a
    // shape of the same size.
    EXPECT_EQ(ShipAgain->ContainerShape, Hold);
    ASSERT_EQ(ShipAgain->Items.Num(), 2);
    EXPECT_EQ(ShipAgain->Items[1].ContainerStartPos, FIntPoint(3, 1));
    EXPECT_EQ(ShipAgain->Items[1].DegreeType, EItemDegreeType::Ninety);
    EXPECT_EQ(ShipAgain->Items[1].RewardItem, Perch);
    UContainerInfo* WarehouseAgain = NewObject<UContainerInfo>(GetGameInstance());
    ASSERT_TRUE(WarehouseAgain->LoadFromSaveData(Info->PlayerContainerShapeID, Info->PlayerContainerItems));
    ASSERT_EQ(WarehouseAgain->Items.Num(), 1);
    EXPECT_EQ(WarehouseAgain->Items[0].ContainerStartPos, FIntPoint(2, 4));
}

// Takes a snapshot first, so that the slot is full of old values, then starts a new game over it.
// Unlike a snapshot, this replaces the save object; the quests live in their own manager, so they
// are written out again with their progress.
TEST_F(GameInfoContainers, NewGameResetsEverythingButTheQuests)
{
    PlayABit();
    UContainerInfo* Ship = MakeContainer(Hold);
    // Puts one item in the stored ship list; with an empty list the check that it was cleared
    // would prove nothing.
    AddPerch(Ship, 0, 0, EItemDegreeType::Zero);
    GameInfo()->CreateGameInfo(Ship, MakeContainer(Shed));
    UPlayerInfoSaveGame* Before = PlayerInfo();

    // The shapes are swapped compared with the snapshot, ship in Shed and warehouse in Hold, so
    // shape ids left over from it cannot pass for new ones.
    GameInfo()->CreateGameInfoAndSave(Shed, Hold);

    EXPECT_NE(PlayerInfo(), Before);
    EXPECT_EQ(PlayerInfo()->GetOuter(), GetGameInstance());
    UPlayerInfoSaveGame* Slot = ReadSlot();
    ASSERT_NE(Slot, nullptr);
    EXPECT_TRUE(Slot->TutorialMode);
    EXPECT_TRUE(Slot->Fish_defeated_IDS.IsEmpty());
    EXPECT_TRUE(Slot->ShipContainerItems.IsEmpty());
    EXPECT_TRUE(Slot->PlayerContainerItems.IsEmpty());
    EXPECT_EQ(Slot->ShipContainerShapeID, FPrimaryAssetId(TEXT("ShapeAsset"), TEXT("Shed")));
    EXPECT_EQ(Slot->PlayerContainerShapeID, FPrimaryAssetId(TEXT("ShapeAsset"), TEXT("Hold")));
    EXPECT_FALSE(Slot->ShipAssetID.IsValid());
    EXPECT_FALSE(Slot->PlayerContainerAssetID.IsValid());
    // Back from 2, and the warehouse level below from 4, the values PlayABit had set.
    EXPECT_EQ(Slot->ShipLevel, 0);
    EXPECT_EQ(Slot->PlayerContainerLevel, 0);
    ASSERT_EQ(Slot->QuestSaveData.Num(), 1);
    ASSERT_EQ(Slot->QuestSaveData[0].ObjectiveProgress.Num(), 1);
    // The one unit of progress made in PlayABit, still there after the reset.
    EXPECT_EQ(Slot->QuestSaveData[0].ObjectiveProgress[0], 1);
}

// Each row leaves out one needed argument or passes a container without a shape. A refused call
// has to stop before it touches the save object or the file, and it has to say so once in the log.
TEST_F(GameInfoContainers, SnapshotsWithoutContainersOrShapesAreRefusedAndChangeNothing)
{
    GameInfo()->AddDefeatedFish(11);
    UPlayerInfoSaveGame* Before = PlayerInfo();
    // Never given a shape through InitContainerByShape, so there is no shape id to store for it.
    UContainerInfo* Shapeless = NewObject<UContainerInfo>(GetGameInstance());
    struct FCase
    {
        const char* Name;
        std::function<void()> Call;
    };
    const FCase Cases[] = {
        {"no ship container", [&] { GameInfo()->CreateGameInfo(nullptr, MakeContainer(Shed)); }},
        {"no warehouse", [&] { GameInfo()->CreateGameInfo(MakeContainer(Hold), nullptr); }},
        {"shapeless ship container", [&] { GameInfo()->CreateGameInfo(Shapeless, MakeContainer(Shed)); }},
        {"shapeless warehouse", [&] { GameInfo()->CreateGameInfo(MakeContainer(Hold), Shapeless); }},
        {"new game without ship shape", [&] { GameInfo()->CreateGameInfoAndSave(nullptr, Shed); }},
        {"new game without warehouse shape", [&] { GameInfo()->CreateGameInfoAndSave(Hold, nullptr); }},
    };
    for (const FCase& Case : Cases)
    {
        // Each case starts without a file and with an empty log, so a slot or a warning found
        // afterwards is its own doing. Removing a file that is already gone is no error, which is
        // the usual state from the second case on.
        std::filesystem::remove(SlotPath());
        Log().Clear();
        Case.Call();
        EXPECT_FALSE(SlotExists()) << Case.Name;
        // Counting exactly one warning catches a silent refusal as well as one reported twice.
        EXPECT_EQ(Log().Count(ELogVerbosity::Warning), 1) << Case.Name;
        EXPECT_EQ(PlayerInfo(), Before) << Case.Name;
        // No snapshot has succeeded in this test, so the id is still unset; a half-done refusal
        // would have filled it in.
        EXPECT_FALSE(PlayerInfo()->ShipContainerShapeID.IsValid()) << Case.Name;
        EXPECT_EQ(PlayerInfo()->Fish_defeated_IDS, (TArray<int32>{11})) << Case.Name;
    }
}

// Needs no fixture or running game, because it looks only at the class descriptions that the
// engine's reflection holds. It pins what Blueprints can read, write, bind and call.
TEST(GameInfoReflection, BlueprintsSeeTheSaveObjectAndManagerAsDeclared)
{
    // One expected property: all flags in Set must be present and none in Unset. A null ToolTip
    // stands for a property without one and is compared as an empty string.
    struct FPropertyCase
    {
        const UStruct* Type;
        const TCHAR* Property;
        EPropertyFlags Set;
        EPropertyFlags Unset;
        const TCHAR* ToolTip;
    };
    const UStruct* SaveGame = UPlayerInfoSaveGame::StaticClass();
    // ShipContainerItems is the one row that must be read-only for Blueprints; they change it
    // through SetShipContainerItems, which is checked further down.
    const FPropertyCase Properties[] = {
        {SaveGame, TEXT("TutorialMode"), CPF_SaveGame | CPF_BlueprintVisible, CPF_BlueprintReadOnly,
         TEXT("开启教程模式")},
        {SaveGame, TEXT("ShipContainerItems"), CPF_SaveGame | CPF_BlueprintVisible | CPF_BlueprintReadOnly, CPF_None,
         TEXT("船舱物品数据")},
        {SaveGame, TEXT("PlayerContainerItems"), CPF_SaveGame | CPF_BlueprintVisible, CPF_BlueprintReadOnly,
         TEXT("玩家仓库物品数据")},
        {SaveGame, TEXT("Fish_defeated_IDS"), CPF_SaveGame | CPF_BlueprintVisible, CPF_BlueprintReadOnly,
         TEXT("被击败的鱼")},
        {SaveGame, TEXT("OnShipContainerUpdate"), CPF_BlueprintAssignable, CPF_SaveGame, nullptr},
        {UGameInfoManager::StaticClass(), TEXT("PlayerInfo"), CPF_BlueprintVisible, CPF_BlueprintReadOnly, nullptr},
    };
    for (const FPropertyCase& Case : Properties)
    {
        const FProperty* Property = Case.Type->FindPropertyByName(Case.Property);
        ASSERT_NE(Property, nullptr) << *FString(Case.Property);
        EXPECT_TRUE(Property->HasAllPropertyFlags(Case.Set)) << *FString(Case.Property);
        // CPF_None has no bits, so a row that uses it forbids nothing here.
        EXPECT_FALSE(Property->HasAnyPropertyFlags(Case.Unset)) << *FString(Case.Property);
        EXPECT_EQ(Property->GetMetaData(TEXT("ToolTip")), FString(Case.ToolTip ? Case.ToolTip : TEXT("")))
            << *FString(Case.Property);
    }

    // The tutorial manager alone turns tutorial mode off; Blueprints only ask.
    const UFunction* SetTutorialMode = UGameInfoManager::StaticClass()->FindFunctionByName(TEXT("SetTutorialMode"));
    ASSERT_NE(SetTutorialMode, nullptr);
    // Either flag alone would let a Blueprint call the setter, so this checks that both are
    // absent.
    EXPECT_FALSE(SetTutorialMode->HasAnyFunctionFlags(FUNC_BlueprintCallable | FUNC_BlueprintPure));
    const UFunction* IsTutorialMode = UGameInfoManager::StaticClass()->FindFunctionByName(TEXT("IsTutorialMode"));
    ASSERT_NE(IsTutorialMode, nullptr);
    EXPECT_TRUE(IsTutorialMode->HasAnyFunctionFlags(FUNC_BlueprintPure));
    EXPECT_EQ(IsTutorialMode->GetMetaData(FName(TEXT("Category"))), TEXT("GameInfo"));
    const UFunction* SetItems = UPlayerInfoSaveGame::StaticClass()->FindFunctionByName(TEXT("SetShipContainerItems"));
    ASSERT_NE(SetItems, nullptr);
    EXPECT_TRUE(SetItems->HasAnyFunctionFlags(FUNC_BlueprintCallable));
    const UFunction* InitTutorialSteps =
        UFishGameInstance::StaticClass()->FindFunctionByName(TEXT("InitTutorialSteps"));
    ASSERT_NE(InitTutorialSteps, nullptr);
    EXPECT_TRUE(InitTutorialSteps->HasAnyFunctionFlags(FUNC_BlueprintEvent));
}
