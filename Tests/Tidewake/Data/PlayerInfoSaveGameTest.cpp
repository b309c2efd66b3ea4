// The save object: its defaults and the ship-hold update, which saves through the manager and then tells its
// listeners.
#include "Tidewake/Gameplay/GameInfoTestFixture.h"

#include "UObject/Package.h"

namespace
{
class PlayerInfoSaveGame : public FGameInfoTest
{
protected:
    // The listener is created inside the game instance, so the tests call StartGame before this.
    UShipContainerListener* Listen(UPlayerInfoSaveGame* SaveGame)
    {
        UShipContainerListener* Listener = NewObject<UShipContainerListener>(GetGameInstance());
        SaveGame->OnShipContainerUpdate.AddDynamic(Listener, &UShipContainerListener::OnShipContainerUpdate);
        return Listener;
    }

    // The first record has a turn other than Zero, so a record that comes back from the slot with
    // default values can be told apart.
    const TArray<FContainerItemSaveData> NewItems = {MakeRecord(2, 1, EItemDegreeType::OneEighty, TEXT("Perch")),
                                                     MakeRecord(0, 0, EItemDegreeType::Zero, TEXT("Crab"))};
};
} // namespace

TEST_F(PlayerInfoSaveGame, NewObjectStartsInTutorialModeWithEverythingElseEmpty)
{
    // Created outside any game, so the values seen are the class defaults.
    const UPlayerInfoSaveGame* SaveGame = NewObject<UPlayerInfoSaveGame>(GetTransientPackage());
    EXPECT_TRUE(SaveGame->TutorialMode);
    EXPECT_FALSE(SaveGame->ShipAssetID.IsValid());
    EXPECT_FALSE(SaveGame->ShipContainerShapeID.IsValid());
    EXPECT_FALSE(SaveGame->PlayerContainerAssetID.IsValid());
    EXPECT_FALSE(SaveGame->PlayerContainerShapeID.IsValid());
    EXPECT_EQ(SaveGame->ShipLevel, 0);
    EXPECT_EQ(SaveGame->PlayerContainerLevel, 0);
    EXPECT_TRUE(SaveGame->ShipContainerItems.IsEmpty());
    EXPECT_TRUE(SaveGame->PlayerContainerItems.IsEmpty());
    EXPECT_TRUE(SaveGame->QuestSaveData.IsEmpty());
    EXPECT_TRUE(SaveGame->Fish_defeated_IDS.IsEmpty());
}

TEST_F(PlayerInfoSaveGame, ShipHoldListenersFindTheNewItemsStoredAndTheSlotWritten)
{
    StartGame();
    // Tutorial mode is on by default. Switching it off gives the save object a second changed
    // value, which the listener looks for in the slot to see that more than the items was written.
    GameInfo()->SetTutorialMode(false);
    UPlayerInfoSaveGame* SaveGame = PlayerInfo();
    UShipContainerListener* Listener = Listen(SaveGame);
    // The checks run inside the broadcast, the one moment that shows the order: items stored, slot
    // written, listeners told. A fatal assertion here leaves only the lambda, and the count of 1
    // below proves that it ran at all.
    Listener->OnHeard = [&]
    {
        EXPECT_EQ(SaveGame->ShipContainerItems.Num(), 2);
        UPlayerInfoSaveGame* Slot = ReadSlot();
        ASSERT_NE(Slot, nullptr) << "the slot is written before the listeners run";
        ASSERT_EQ(Slot->ShipContainerItems.Num(), 2);
        EXPECT_EQ(Slot->ShipContainerItems[0].DegreeType, EItemDegreeType::OneEighty);
        EXPECT_FALSE(Slot->TutorialMode) << "the whole save object is written";
    };

    FShipContainerAccess::Call(SaveGame, NewItems);

    EXPECT_EQ(Listener->HeardCount, 1);
    EXPECT_TRUE(Log().Contains(TEXT("存档保存成功")));
}

TEST_F(PlayerInfoSaveGame, ShipHoldUpdateOfADroppedSaveObjectWritesTheCurrentOneAndStillTellsItsListeners)
{
    WriteShape("Hold", 3, 3);
    StartGame();
    // Marks the old save object. If the update wrote that object instead of the current one, this
    // fish would turn up in the slot.
    GameInfo()->AddDefeatedFish(1);
    UPlayerInfoSaveGame* Dropped = PlayerInfo();
    UShipContainerListener* Listener = Listen(Dropped);
    UShapeAsset* Hold = LoadAsset<UShapeAsset>("Shapes", "Hold");
    // Puts a new save object in place while the test still holds the old one with its listener.
    GameInfo()->CreateGameInfoAndSave(Hold, Hold);
    ASSERT_NE(PlayerInfo(), Dropped);

    FShipContainerAccess::Call(Dropped, NewItems);

    EXPECT_EQ(Dropped->ShipContainerItems.Num(), 2);
    EXPECT_EQ(Listener->HeardCount, 1);
    UPlayerInfoSaveGame* Slot = ReadSlot();
    ASSERT_NE(Slot, nullptr);
    // The slot holds the current object, which has neither the new items nor the fish. The items
    // went to the dropped object alone.
    EXPECT_TRUE(Slot->ShipContainerItems.IsEmpty());
    EXPECT_TRUE(Slot->Fish_defeated_IDS.IsEmpty());
}

TEST_F(PlayerInfoSaveGame, ShipHoldUpdateOutsideAnyGameKeepsTheItemsWarnsAndStillTellsItsListeners)
{
    StartGame();
    // Its outer is the transient package, so there is no game to be reached from it and nothing to
    // save through.
    UPlayerInfoSaveGame* Loose = NewObject<UPlayerInfoSaveGame>(GetTransientPackage());
    UShipContainerListener* Listener = Listen(Loose);
    // Cleared so that the message found below must come from the update and not from starting the
    // game.
    Log().Clear();

    FShipContainerAccess::Call(Loose, NewItems);

    EXPECT_EQ(Loose->ShipContainerItems.Num(), 2);
    EXPECT_EQ(Listener->HeardCount, 1);
    EXPECT_TRUE(Log().Contains(TEXT("存档未写入")));
    EXPECT_FALSE(SlotExists());
}
