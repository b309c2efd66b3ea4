// The registry and the clock of one battle:
// - the pawns with their bag sizes, in registration order, and per pawn a grid from bag cell to skill index;
// - the runtime skills built from the pawns' bags, in creation order (a skill's position is its skill index);
// - the battle loop: every frame behind the game mode's start gate, unpaused and until bGameEnd, each skill ticks;
// - the target selection of effects and triggers.
#pragma once

#include "CoreMinimal.h"
#include "Definations.h"
#include "Tickable.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtr.h"
#include "SkillManager.generated.h"

class APawnWithSkill;
class ATidewakeGameMode;
class UBagConfigAsset;
class USkill;

UCLASS(BlueprintType)
class TIDEWAKE_API USkillManager : public UObject, public FTickableGameObject
{
    GENERATED_BODY()

public:
    ~USkillManager() override;

    UFUNCTION(BlueprintCallable)
    void AddPawn(APawnWithSkill* Pawn, FIntPoint BagSize);

    UFUNCTION(BlueprintCallable)
    void AddBagWithSkills(UBagConfigAsset* Bag, APawnWithSkill* Pawn, TArray<USkill*>& SkillObjects,
                          TArray<FIntPoint>& BagPositions);

    UFUNCTION(BlueprintCallable)
    void OnAllSkillAdded();

    UFUNCTION(BlueprintCallable)
    void RemoveSkill(USkill* Skill);

    UFUNCTION(BlueprintCallable)
    TArray<APawnWithSkill*> GetAllPawns();

    UFUNCTION(BlueprintPure)
    TArray<USkill*> GetAllSkills();

    UFUNCTION(BlueprintPure)
    int32 GetSkillCount() const;

    UFUNCTION(BlueprintCallable)
    APawnWithSkill* GetEnemyPawn(const APawnWithSkill* SelfPawn);

    UFUNCTION(BlueprintPure)
    TArray<USkill*> GetSkillsByOwner(APawnWithSkill* Pawn);

    UFUNCTION(BlueprintPure)
    TArray<USkill*> GetSkillsByOwnerAndID(APawnWithSkill* Pawn, FGuid SkillID);

    UFUNCTION(BlueprintPure)
    TArray<USkill*> GetSkillsByType(ESkillType SkillType) const;

    UFUNCTION(BlueprintPure)
    TArray<USkill*> GetSkillsAround(USkill* TargetSkill);

    /** The position of the first occurrence in Skills, or -1. */
    int32 GetSkillIndex(const USkill* Skill) const;

    /** The targets of a selector for the selecting skill: pawns for Target and Self, skills for the others. */
    TArray<UObject*> GetTargetsBySelector(USkill* Skill, FTargetSelector Selector);
    /** The same into a list the caller keeps, so a firing allocates nothing once the list has grown. */
    void GetTargetsBySelector(USkill* Skill, const FTargetSelector& Selector, TArray<UObject*>& OutTargets);

    /** The bag grid of a registered pawn (cell to skill index, -1 empty); null for a pawn not registered. */
    const TMap<FIntPoint, int32>* GetBagGrid(const APawnWithSkill* Pawn) const;
    bool IsGameEnd() const { return bGameEnd; }
    void SetGameEnd(bool bInGameEnd) { bGameEnd = bInGameEnd; }

    // FTickableGameObject
    void Tick(float DeltaTime) override;
    bool IsTickable() const override;
    TStatId GetStatId() const override;

protected:
    UPROPERTY(BlueprintReadWrite, Category = "SkillManager")
    TArray<TObjectPtr<USkill>> Skills;

    UPROPERTY(BlueprintReadWrite, Category = "SkillManager")
    TMap<TObjectPtr<APawnWithSkill>, FIntPoint> PawnInfo;

    UPROPERTY(BlueprintReadWrite, Category = "SkillManager")
    bool bGameEnd = false;

private:
    /** Appends the skills of one side; with bIncludeSelf false the selecting skill is left out. */
    void CollectSkillsOf(const APawnWithSkill* Pawn, TArray<UObject*>& OutSkills) const;
    void CollectSkillsAround(USkill* TargetSkill, TArray<UObject*>& OutSkills) const;
    /** Points the cells of removed skills at nothing and the later skills' cells at their new indices. */
    void RemapBagGrids(const TArray<int32>& RemovedIndices);

    TMap<TObjectPtr<APawnWithSkill>, TMap<FIntPoint, int32>> BagGrids;
    // Weak: a game mode that goes with its level reads as null and closes the gate.
    TWeakObjectPtr<ATidewakeGameMode> CachedGameMode;
    // The skill being ticked; RemoveSkill during a tick moves it so no skill is skipped or read out of range.
    int32 TickCursor = INDEX_NONE;
    TArray<UObject*> CandidateScratch;
};
