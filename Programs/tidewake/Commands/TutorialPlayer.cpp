/*
 * Plays the part of the user in the tutorial: React looks at the shown tip once per frame, waits a
 * second's worth of frames, then clicks, stows a catch or opens the next level. The three actions
 * raise a shared flag that the caller collects through TakeActed to know that the screen may have
 * changed. Stowing works on a ship's hold that is created on first use, kept until the player is
 * destroyed and written to the save game after each catch.
 */
#include "TutorialPlayer.h"

#include "Blueprints/TutorialTips.h"
#include "Data/ContainerInfo.h"
#include "Data/PlayerInfoSaveGame.h"
#include "DataAsset/FishingRewardDataAsset.h"
#include "DataAsset/ShapeAsset.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Framework/Application/SlateApplication.h"
#include "Gameplay/Subsystem/GameInfoManager.h"
#include "HostEngine.h"
#include "InputCoreTypes.h"
#include "Kismet/GameplayStatics.h"
#include "UObject/Package.h"

#include <ostream>

namespace
{
const TCHAR* const DefaultShipHoldShape = TEXT("/Game/Data/Shapes/Hull1.Hull1");
// StowNextCatch picks one of these at random; the range follows the array's size, so entries can
// be added freely.
const TCHAR* const CatchRewards[] = {
    TEXT("/Game/Data/Rewards/Sardine.Sardine"),
    TEXT("/Game/Data/Rewards/Perch.Perch"),
    TEXT("/Game/Data/Rewards/Crab.Crab"),
};
const TCHAR* const SailingDestination = TEXT("Doreve");

/** The ship-hold widget's call, reachable from Blueprints but protected in native code. */
struct FShipHoldAccess : UPlayerInfoSaveGame
{
    using UPlayerInfoSaveGame::SetShipContainerItems;

    // Naming the member through the derived struct passes the protected check, while the resulting
    // pointer belongs to the base class. It can thus be called on a plain UPlayerInfoSaveGame
    // without casting the object.
    static void Store(UPlayerInfoSaveGame& SaveGame, const TArray<FContainerItemSaveData>& Items)
    {
        (SaveGame.*(&FShipHoldAccess::SetShipContainerItems))(Items);
    }
};
} // namespace

FTutorialPlayer::FTutorialPlayer(FHostEngine& InEngine, std::ostream& InOut) : Engine(InEngine), Out(InOut)
{
}

FTutorialPlayer::~FTutorialPlayer()
{
    // The hold is null if no catch was ever attempted; otherwise its root must be released here or
    // it would never be collected.
    if (ShipHold)
    {
        ShipHold->RemoveFromRoot();
    }
}

void FTutorialPlayer::React()
{
    UHostTutorialTip* Tip = UHostTutorialTip::GetShownTip();
    // The weak pointer reads as null once the old tip is destroyed. A different tip, or none,
    // restarts the wait and allows one new action.
    if (Tip != CurrentTip.Get())
    {
        CurrentTip = Tip;
        TipFrames = 0;
        bActed = false;
    }
    // The counter advances only while a tip is shown. At 60 fps the first 59 frames return here
    // and the 60th acts.
    if (!Tip || ++TipFrames < Engine.GetFps())
    {
        return;
    }
    switch (Tip->Action)
    {
    case ETutorialTipAction::ClickToContinue:
        // The tip can stay up after the action, so bActed limits it to one click per tip.
        if (!bActed)
        {
            bActed = true;
            ClickToContinue();
        }
        break;
    case ETutorialTipAction::StowCatches:
        // Repeats for as long as the tip is shown: at 60 fps on frames 60, 120, 180 and so on.
        if (TipFrames % Engine.GetFps() == 0)
        {
            StowNextCatch();
        }
        break;
    case ETutorialTipAction::SetSail:
        if (!bActed)
        {
            bActed = true;
            SetSail();
        }
        break;
    }
}

void FTutorialPlayer::ClickToContinue()
{
    bActedSinceAsked = true;
    Out << "Player: clicks to continue\n";
    const FVector2D Position(640, 360);
    FSlateApplication::Get().ProcessMouseButtonDownEvent(
        FPointerEvent(0, Position, Position, TSet<FKey>{EKeys::LeftMouseButton}, EKeys::LeftMouseButton, 0.f));
}

void FTutorialPlayer::StowNextCatch()
{
    bActedSinceAsked = true;
    UGameInfoManager* GameInfo = UGameInstance::GetSubsystem<UGameInfoManager>(Engine.GetGameInstance());
    UPlayerInfoSaveGame* SaveGame = GameInfo ? GameInfo->GetPlayerInfo() : nullptr;
    UContainerInfo* Hold = GetShipHold();
    if (!SaveGame || !Hold || !Hold->ContainerShape)
    {
        Out << "Player: there is no save game or ship's hold to stow a catch in\n";
        return;
    }
    // RandRange includes both ends, so three rewards need the range 0 to 2.
    const int32 Pick = FMath::RandRange(0, int32(UE_ARRAY_COUNT(CatchRewards)) - 1);
    UFishingRewardDataAsset* Reward = LoadObject<UFishingRewardDataAsset>(nullptr, CatchRewards[Pick]);
    if (!Reward)
    {
        Out << "Player: the catch " << *FString(CatchRewards[Pick]) << " did not load\n";
        return;
    }
    FContainerItem Item;
    Item.RewardItem = Reward;
    // Tries each cell as the start position, going down a column before moving right: (0, 0), (0,
    // 1), then (1, 0) in a hold two cells high. AddContainerItem refuses a position with
    // INDEX_NONE, and the first one accepted wins.
    for (int32 X = 0; X < Hold->ContainerShape->ShapeWidth; ++X)
    {
        for (int32 Y = 0; Y < Hold->ContainerShape->ShapeHeight; ++Y)
        {
            Item.ContainerStartPos = FIntPoint(X, Y);
            if (Hold->AddContainerItem(Item) == INDEX_NONE)
            {
                continue;
            }
            const TArray<FContainerItemSaveData> Records = Hold->GetSaveData();
            Out << "Player: stows " << *Reward->GetName() << " at (" << X << ", " << Y
                << ") in the ship's hold, which now holds " << Records.Num()
                << (Records.Num() == 1 ? " catch\n" : " catches\n");
            // The records cover the whole hold and not just the new catch, so the save game
            // matches it after each stow.
            FShipHoldAccess::Store(*SaveGame, Records);
            return;
        }
    }
    Out << "Player: the ship's hold has no room for " << *Reward->GetName() << "\n";
}

void FTutorialPlayer::SetSail()
{
    bActedSinceAsked = true;
    Out << "Player: sets sail for " << *FString(SailingDestination) << "\n";
    UGameplayStatics::OpenLevel(Engine.GetWorld(), FName(SailingDestination));
}

UContainerInfo* FTutorialPlayer::GetShipHold()
{
    // Later calls reuse the same object, which already contains the catches stowed so far.
    if (ShipHold)
    {
        return ShipHold;
    }
    const UGameInfoManager* GameInfo = UGameInstance::GetSubsystem<UGameInfoManager>(Engine.GetGameInstance());
    const UPlayerInfoSaveGame* SaveGame = GameInfo ? GameInfo->GetPlayerInfo() : nullptr;
    ShipHold = NewObject<UContainerInfo>(GetTransientPackage());
    // ShipHold is a plain pointer that the garbage collector does not follow, so the object is
    // rooted at once.
    ShipHold->AddToRoot();
    // The hold the save knows, else the first hull's.
    if (!SaveGame || !SaveGame->ShipContainerShapeID.IsValid() ||
        !ShipHold->LoadFromSaveData(SaveGame->ShipContainerShapeID, SaveGame->ShipContainerItems))
    {
        ShipHold->InitContainerByShape(LoadObject<UShapeAsset>(nullptr, DefaultShipHoldShape));
    }
    return ShipHold;
}
