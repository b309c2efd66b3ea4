/*
 * Runs one battle from spawning to verdict. BeginPlay loads the fish and spawns both pawns; Tick
 * then waits for them to begin play, builds the skill manager, and from the next frame on checks
 * endurance and time. A null SkillManager marks the waiting phase, and bBattleOver stops all
 * further work. A failed setup goes straight to the over state, with SetupError filled and no
 * winner.
 */
#include "Blueprints/DoreveScript.h"

#include "DataAsset/BagConfigAsset.h"
#include "DataAsset/FishInfoConfigAsset.h"
#include "DataAsset/ShapeAsset.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/GameModeBase.h"
#include "Gameplay/Components/FishingRodComponent.h"
#include "Gameplay/Subsystem/FishingRodConfigSubsystem.h"
#include "Kismet/GameplayStatics.h"
#include "PawnWithSkill.h"
#include "Skill/Skill.h"
#include "Skill/SkillManager.h"

namespace
{
/** The bag's shape size; without a shape, the extent of its placements. */
FIntPoint BagSizeOf(const UBagConfigAsset* Bag)
{
    // A missing bag counts as 0 by 0.
    if (!Bag)
    {
        return FIntPoint(0, 0);
    }
    if (const UShapeAsset* Shape = Bag->BagShapeAsset)
    {
        return FIntPoint(Shape->ShapeWidth, Shape->ShapeHeight);
    }
    FIntPoint Size(0, 0);
    for (const FPlacedSkillInfo& Placement : Bag->PlacedSkills)
    {
        const FIntPoint Footprint =
            Placement.SkillAsset ? SkillSizeToFootprint(Placement.SkillAsset->SkillSize) : FIntPoint(0, 0);
        // Keeps the farthest edge reached: a skill at X 2 with a footprint 3 wide makes the bag at
        // least 5 wide.
        Size.X = FMath::Max(Size.X, Placement.PositionX + Footprint.X);
        Size.Y = FMath::Max(Size.Y, Placement.PositionY + Footprint.Y);
    }
    return Size;
}

float EnduranceFraction(const APawnWithSkill* Pawn)
{
    // A maximum of 0 yields 0 instead of a division by zero. Fractions make unequal pawns
    // comparable: 60 of 100 is 0.6 and loses to 30 of 40, which is 0.75.
    return Pawn->MaxEndurance > 0.f ? Pawn->CurrentEndurance / Pawn->MaxEndurance : 0.f;
}
} // namespace

ABP_DoreveScript_C::ABP_DoreveScript_C()
{
    // Skill setup and the end of the battle both happen in Tick, so without this the battle would
    // never get going.
    PrimaryActorTick.bCanEverTick = true;
}

ABP_DoreveScript_C* ABP_DoreveScript_C::Find(const UWorld* World)
{
    for (ABP_DoreveScript_C* Script : TActorRange<ABP_DoreveScript_C>(World))
    {
        // The first script found is taken; any further one is ignored.
        return Script;
    }
    return nullptr;
}

double ABP_DoreveScript_C::GetBattleSeconds() const
{
    // EndSeconds stays at -1 while the battle runs. Once set, it fixes the length: a start at 3
    // and an end at 15.5 give 12.5.
    if (EndSeconds >= 0.0)
    {
        return EndSeconds - StartSeconds;
    }
    const UWorld* World = GetWorld();
    return World ? World->GetTimeSeconds() - StartSeconds : 0.0;
}

void ABP_DoreveScript_C::BeginPlay()
{
    Super::BeginPlay();
    // Taken before the setup, so that a failed one can use it as its end too and report a length
    // of 0.
    StartSeconds = GetWorld()->GetTimeSeconds();
    if (!SetUpBattle())
    {
        UE_LOG(LogTemp, Error, TEXT("战斗关卡: %s"), *SetupError);
        // Also keeps Tick from touching pawns that were never spawned.
        bBattleOver = true;
        EndSeconds = StartSeconds;
    }
}

UFishInfoConfigAsset* ABP_DoreveScript_C::LoadFishConfig()
{
    const AGameModeBase* GameMode = UGameplayStatics::GetGameMode(this);
    // The enemyConfig option of the level's URL takes precedence over the default fish.
    FString Path = GameMode ? UGameplayStatics::ParseOption(GameMode->OptionsString, TEXT("enemyConfig")) : FString();
    if (Path.IsEmpty())
    {
        Path = DefaultFishConfig.ToString();
    }
    UFishInfoConfigAsset* Config = Path.IsEmpty() ? nullptr : LoadObject<UFishInfoConfigAsset>(nullptr, *Path);
    if (!Config)
    {
        SetupError = FString::Printf(TEXT("the fish configuration '%s' could not be loaded"), *Path);
    }
    return Config;
}

bool ABP_DoreveScript_C::SetUpBattle()
{
    // Configuration and pawn classes are checked before anything is spawned, so these failures
    // leave no pawn behind.
    UFishInfoConfigAsset* FishConfig = LoadFishConfig();
    if (!FishConfig)
    {
        return false;
    }
    if (!PlayerPawnClass || !FishPawnClass)
    {
        SetupError = TEXT("the level script names no pawn classes");
        return false;
    }

    UWorld* World = GetWorld();
    PlayerPawn = World->SpawnActor<APawnWithSkill>(PlayerPawnClass.Get());
    PlayerPawn->SetActorLabel(TEXT("玩家"));
    FishPawn = World->SpawnActor<APawnWithSkill>(FishPawnClass.Get());
    FishPawn->SetActorLabel(FishConfig->FishName.ToString());
    // What the fish's Blueprint graph does after spawning: the configured maxima, full at the start.
    FishPawn->MaxEndurance = FishPawn->CurrentEndurance = float(FishConfig->MaxEndurance);
    FishPawn->MaxTenacity = FishPawn->CurrentTenacity = float(FishConfig->MaxTenacity);
    FishPawn->TenacityStun_Time = float(FishConfig->StunTime);
    // Kept for SetUpSkills, which runs in a later frame.
    FishBag = FishConfig->BagConfigAsset;
    return true;
}

void ABP_DoreveScript_C::SetUpSkills()
{
    // Both pawns have begun play, so the rod has its row, its bag and its bonuses.
    SkillManager = NewObject<USkillManager>(this);
    UBagConfigAsset* PlayerBag = ChoosePlayerBag();
    // Both pawns are added with their grid sizes before either bag is registered, and
    // OnAllSkillAdded comes last, when the skills of both sides are known.
    SkillManager->AddPawn(PlayerPawn, BagSizeOf(PlayerBag));
    SkillManager->AddPawn(FishPawn, BagSizeOf(FishBag));
    RegisterSide(PlayerPawn, PlayerBag);
    RegisterSide(FishPawn, FishBag);
    SkillManager->OnAllSkillAdded();
}

UBagConfigAsset* ABP_DoreveScript_C::ChoosePlayerBag() const
{
    const UFishingRodComponent* Rod = PlayerPawn->FindComponentByClass<UFishingRodComponent>();
    UBagConfigAsset* RodBag = Rod ? Rod->FishRodData.BagConfig.Get() : nullptr;
    if (RodBag && !RodBag->PlacedSkills.IsEmpty())
    {
        return RodBag;
    }
    const UGameInstance* GameInstance = GetGameInstance();
    UFishingRodConfigSubsystem* RodConfig =
        GameInstance ? GameInstance->GetSubsystem<UFishingRodConfigSubsystem>() : nullptr;
    UBagConfigAsset* Backpack = RodConfig ? RodConfig->GetPlayerInventory() : nullptr;
    // Without a backpack the rod's own bag is returned even when empty, and the result can be
    // null.
    return Backpack ? Backpack : RodBag;
}

void ABP_DoreveScript_C::RegisterSide(APawnWithSkill* Pawn, UBagConfigAsset* Bag)
{
    // AddBagWithSkills fills these lists, but nothing here needs them.
    TArray<USkill*> Skills;
    TArray<FIntPoint> Positions;
    SkillManager->AddBagWithSkills(Bag, Pawn, Skills, Positions);
}

void ABP_DoreveScript_C::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    if (bBattleOver)
    {
        return;
    }
    // Pawns spawned while the level begins play begin theirs after this script; the skills wait for both.
    if (!SkillManager)
    {
        if (PlayerPawn->HasActorBegunPlay() && FishPawn->HasActorBegunPlay())
        {
            SetUpSkills();
        }
        // Endurance and time are first checked in the frame after the skills are set up.
        return;
    }
    // The fish is checked first, so the player wins when both run out in the same frame.
    if (FishPawn->CurrentEndurance <= 0.f)
    {
        EndBattle(PlayerPawn, TEXT("鱼的耐力耗尽"));
    }
    else if (PlayerPawn->CurrentEndurance <= 0.f)
    {
        EndBattle(FishPawn, TEXT("玩家的耐力耗尽"));
    }
    else if (GetBattleSeconds() >= double(TimeLimit))
    {
        // Out of time: the side holding more of its endurance wins; on a tie the fish gets away.
        EndBattle(EnduranceFraction(PlayerPawn) > EnduranceFraction(FishPawn) ? PlayerPawn.Get() : FishPawn.Get(),
                  TEXT("时间到"));
    }
}

void ABP_DoreveScript_C::EndBattle(APawnWithSkill* InWinner, const TCHAR* Reason)
{
    // Makes later ticks return early, so a battle ends only once. The winner must not be null, as
    // its label is logged below.
    bBattleOver = true;
    Winner = InWinner;
    EndSeconds = GetWorld()->GetTimeSeconds();
    SkillManager->SetGameEnd(true);
    UE_LOG(LogTemp, Display, TEXT("战斗结束: %s, 胜者 %s"), Reason, *Winner->GetActorLabel());
}
