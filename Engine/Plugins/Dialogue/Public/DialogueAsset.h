// The dialogue plugin's asset, as far as the game uses it: an ordered list of lines and the parameterless event
// raised each time a dialogue of the asset ends. Headless, a dialogue is "played" by stepping through its lines;
// each shown line is logged so that the host and tests can follow it.
#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "DialogueAsset.generated.h"

#ifndef DIALOGUE_API
#define DIALOGUE_API
#endif

DIALOGUE_API DECLARE_LOG_CATEGORY_EXTERN(LogDialogue, Log, All);

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnDialogueFinished);

USTRUCT(BlueprintType)
struct FDialogueLine
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Dialogue")
    FText Speaker;

    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Dialogue", meta = (MultiLine = true))
    FText Text;
};

UCLASS(BlueprintType)
class DIALOGUE_API UDialogueAsset : public UDataAsset
{
    GENERATED_BODY()

public:
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Dialogue")
    TArray<FDialogueLine> Lines;

    UPROPERTY(BlueprintAssignable, Category = "Dialogue")
    FOnDialogueFinished OnDialogueFinished;

    /** Shows the first line; a dialogue without lines ends at once. Restarts one that is playing. */
    UFUNCTION(BlueprintCallable, Category = "Dialogue")
    void StartDialogue();

    /** Shows the next line, or ends the dialogue after its last one. Returns whether it is still playing. */
    UFUNCTION(BlueprintCallable, Category = "Dialogue")
    bool AdvanceDialogue();

    /** Ends the dialogue now (skipping its remaining lines) and raises OnDialogueFinished once. */
    UFUNCTION(BlueprintCallable, Category = "Dialogue")
    void FinishDialogue();

    /** Plays every line and ends: what a player clicking through the whole dialogue does. */
    UFUNCTION(BlueprintCallable, Category = "Dialogue")
    void PlayToEnd();

    UFUNCTION(BlueprintPure, Category = "Dialogue")
    bool IsPlaying() const { return CurrentLineIndex != INDEX_NONE; }

    /** The line being shown; INDEX_NONE while not playing. */
    UFUNCTION(BlueprintPure, Category = "Dialogue")
    int32 GetCurrentLineIndex() const { return CurrentLineIndex; }

    /** How many times a dialogue of this asset has ended. */
    UFUNCTION(BlueprintPure, Category = "Dialogue")
    int32 GetFinishCount() const { return FinishCount; }

private:
    void ShowCurrentLine() const;

    int32 CurrentLineIndex = INDEX_NONE;
    int32 FinishCount = 0;
};
