// The battle level's script, as the level Blueprint does it: it spawns both pawns; once both have begun play it
// creates and keeps the skill manager, registers both pawns and their bags and wires the triggers; it ends the
// battle (bGameEnd) when a pawn's endurance reaches 0 or the time limit passes.
#pragma once

#include "CoreMinimal.h"
#include "DataAsset/BagConfigAsset.h"
#include "GameFramework/Actor.h"
#include "PawnWithSkill.h"
#include "Skill/SkillManager.h"
#include "Templates/SubclassOf.h"
#include "UObject/SoftObjectPath.h"
#include "DoreveScript.generated.h"

class UFishInfoConfigAsset;

UCLASS(BlueprintStandIn = "/Game/Maps/BP_DoreveScript")
class ABP_DoreveScript_C : public AActor
{
    GENERATED_BODY()

public:
    ABP_DoreveScript_C();

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Battle")
    TSubclassOf<APawnWithSkill> PlayerPawnClass;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Battle")
    TSubclassOf<APawnWithSkill> FishPawnClass;

    /** The fish when the level is opened without the enemyConfig option. */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Battle")
    FSoftObjectPath DefaultFishConfig;

    /** Seconds after which the battle ends whatever the endurances. */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Battle")
    float TimeLimit = 180.f;

    /** The script in the world, or null. */
    static ABP_DoreveScript_C* Find(const UWorld* World);

    USkillManager* GetSkillManager() const { return SkillManager; }
    APawnWithSkill* GetPlayerPawn() const { return PlayerPawn; }
    APawnWithSkill* GetFishPawn() const { return FishPawn; }
    bool IsBattleOver() const { return bBattleOver; }
    /** Null while the battle runs. */
    APawnWithSkill* GetWinner() const { return Winner; }
    /** Seconds since the battle began, frozen when it ends. */
    double GetBattleSeconds() const;
    /** What kept the battle from being set up; empty when it was. */
    const FString& GetSetupError() const { return SetupError; }

    void Tick(float DeltaSeconds) override;

protected:
    void BeginPlay() override;

private:
    /** Loads the fish and spawns both pawns; false with SetupError when it cannot. */
    bool SetUpBattle();
    /** Creates the manager, registers both pawns and bags and wires the triggers. */
    void SetUpSkills();
    UFishInfoConfigAsset* LoadFishConfig();
    /** The rod's bag when it holds skills, otherwise the backpack the player collected on the map. */
    UBagConfigAsset* ChoosePlayerBag() const;
    void RegisterSide(APawnWithSkill* Pawn, UBagConfigAsset* Bag);
    void EndBattle(APawnWithSkill* InWinner, const TCHAR* Reason);

    UPROPERTY()
    TObjectPtr<USkillManager> SkillManager;

    UPROPERTY()
    TObjectPtr<APawnWithSkill> PlayerPawn;

    UPROPERTY()
    TObjectPtr<APawnWithSkill> FishPawn;

    UPROPERTY()
    TObjectPtr<APawnWithSkill> Winner;

    UPROPERTY()
    TObjectPtr<UBagConfigAsset> FishBag;

    FString SetupError;
    double StartSeconds = 0.0;
    double EndSeconds = -1.0;
    bool bBattleOver = false;
};
