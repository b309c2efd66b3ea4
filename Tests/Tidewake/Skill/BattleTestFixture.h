// A battle on a level of the battle game mode: two pawns, skill assets and bags made in memory, a manager with
// the world as its outer. Everything made is rooted for the test and released after it.
#pragma once

#include "DataAsset/BagConfigAsset.h"
#include "DataAsset/SkillAsset.h"
#include "PawnWithSkill.h"
#include "Settings/GameConfigSettings.h"
#include "Skill/Skill.h"
#include "Skill/SkillEffect.h"
#include "Skill/SkillManager.h"
#include "TestSupport/EngineTestFixture.h"
#include "TidewakeGameMode.h"

#include <initializer_list>

// Sets up a small battle for each test and offers builders for what happens in it. SetUp opens the
// level, spawns two equal pawns and makes the manager; a test then describes skills with the Make
// helpers, hands them to a pawn through AddSide and ticks to the start with OpenGate. Assets, bags
// and the manager pass through Keep, which roots them against garbage collection until TearDown
// lets them go. A derived fixture that overrides SetUp or TearDown has to call these versions.
class FBattleTest : public FEngineTestFixture
{
protected:
    void SetUp() override
    {
        FEngineTestFixture::SetUp();
        // Set before the level opens, so that whatever starts with the level finds the shorter
        // wait.
        GetMutableDefault<UGameConfigSettings>()->BattaleWatingTime = 0.5f;
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with the pawn
        // and manager pointers still null.
        ASSERT_TRUE(OpenLevel(MakeLevel(TEXT("Battle"), ATidewakeGameMode::StaticClass())));
        Player = SpawnPawn(TEXT("Player"), 100.f, 10.f);
        Fish = SpawnPawn(TEXT("Fish"), 100.f, 10.f);
        Manager = Keep(NewObject<USkillManager>(GetWorld()));
        // What opening the level logged (the game mode's Blueprint lookups) is not the battle's.
        Log().Clear();
    }

    void TearDown() override
    {
        // Unrooting comes before the base class's TearDown, so the objects are no longer held when
        // the engine side is taken down.
        for (UObject* Object : Kept)
        {
            Object->RemoveFromRoot();
        }
        Kept.Empty();
        FEngineTestFixture::TearDown();
    }

    // Returns its argument, so it can wrap NewObject in place. The object must not be null, as it
    // is dereferenced at once.
    template <typename T> T* Keep(T* Object)
    {
        Object->AddToRoot();
        Kept.Add(Object);
        return Object;
    }

    APawnWithSkill* SpawnPawn(const TCHAR* Label, float Endurance, float Tenacity)
    {
        APawnWithSkill* Pawn = SpawnActor<APawnWithSkill>();
        // Current and maximum start equal, so the pawn begins at full endurance, and with the next
        // line at full tenacity.
        Pawn->MaxEndurance = Pawn->CurrentEndurance = Endurance;
        Pawn->MaxTenacity = Pawn->CurrentTenacity = Tenacity;
        Pawn->SetActorLabel(Label);
        return Pawn;
    }

    static FSkillEffectData Effect(ESkillEffectType Type, float Value,
                                   EEffectTargetType Selecter = EEffectTargetType::Target, FString Param = FString())
    {
        FSkillEffectData Data;
        Data.EffectType = Type;
        Data.EffectValue = Value;
        Data.ParamAddition = MoveTemp(Param);
        Data.SkillSelecter.SelecterType = Selecter;
        return Data;
    }

    // Leaves triggerType at the asset's default; MakePassive and MakeAura build on this and then
    // overwrite it.
    USkillAsset* MakeActive(const TCHAR* Name, float CD, int32 Endurance,
                            std::initializer_list<FSkillEffectData> Effects = {})
    {
        USkillAsset* Asset = Keep(NewObject<USkillAsset>());
        Asset->SkillName = FText::FromString(Name);
        Asset->CD = CD;
        Asset->Endurance = Endurance;
        Asset->SkillEffects = TArray<FSkillEffectData>(Effects);
        return Asset;
    }

    USkillAsset* MakePassive(const TCHAR* Name, EPassiveTriggerCondition Condition, EEffectTargetType Watch,
                             std::initializer_list<FSkillEffectData> Effects = {})
    {
        // Cooldown and endurance cost are 0, which leaves the condition as the thing under test.
        USkillAsset* Asset = MakeActive(Name, 0.f, 0, Effects);
        Asset->triggerType = ESkillTriggerType::PassiveSkill;
        Asset->PassiveTriggerConfig.Condition = Condition;
        Asset->PassiveTriggerConfig.Target.SelecterType = Watch;
        return Asset;
    }

    USkillAsset* MakeAura(const TCHAR* Name, EAuraTriggerCondition Condition, EEffectTargetType Watch,
                          std::initializer_list<FSkillEffectData> Effects = {})
    {
        USkillAsset* Asset = MakeActive(Name, 0.f, 0, Effects);
        Asset->triggerType = ESkillTriggerType::AuraSkill;
        Asset->AuraTriggerConfig.Condition = Condition;
        // The aura config takes the selector type directly, whereas the passive one holds it
        // inside a target selector.
        Asset->AuraTriggerConfig.Target = Watch;
        return Asset;
    }

    UBagConfigAsset* MakeBag(std::initializer_list<FPlacedSkillInfo> Placements)
    {
        UBagConfigAsset* Bag = Keep(NewObject<UBagConfigAsset>());
        Bag->PlacedSkills = TArray<FPlacedSkillInfo>(Placements);
        return Bag;
    }

    /** Registers the pawn with a bag of the given size and adds the bag; the skills made for it. */
    TArray<USkill*> AddSide(APawnWithSkill* Pawn, std::initializer_list<FPlacedSkillInfo> Placements,
                            FIntPoint BagSize = FIntPoint(8, 4))
    {
        // The pawn is registered with its bag size before skills are placed for it.
        Manager->AddPawn(Pawn, BagSize);
        TArray<USkill*> Made;
        // Filled by the call but not returned; callers get the skills alone.
        TArray<FIntPoint> Positions;
        Manager->AddBagWithSkills(MakeBag(Placements), Pawn, Made, Positions);
        return Made;
    }

    /** Ticks frames until the game mode's start gate is open. */
    void OpenGate()
    {
        const ATidewakeGameMode* GameMode = GetGameMode<ATidewakeGameMode>();
        // The limit of 600 frames ends the loop if the gate stays shut. The ASSERT after it leaves
        // just this helper, so the calling test goes on after the failure.
        for (int32 Frame = 0; Frame < 600 && !GameMode->IsBattleStarted(); ++Frame)
        {
            Tick();
        }
        ASSERT_TRUE(GameMode->IsBattleStarted());
    }

    int32 CountLines(const FString& Substring) const
    {
        int32 Count = 0;
        // The cast is needed because Log() is not callable on a const fixture. A line that holds
        // the text twice counts once.
        for (const FString& Line : const_cast<FBattleTest*>(this)->Log().Lines())
        {
            Count += Line.Contains(Substring) ? 1 : 0;
        }
        return Count;
    }

    APawnWithSkill* Player = nullptr;
    APawnWithSkill* Fish = nullptr;
    USkillManager* Manager = nullptr;

private:
    TArray<UObject*> Kept;
};
