// The controller of a human player: bound to a local player, pauses the game, shows the mouse cursor.
#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Controller.h"
#include "GenericPlatform/ICursor.h"
#include "Templates/EnumAsByte.h"
#include "PlayerController.generated.h"

class UPlayer;
class ULocalPlayer;

UCLASS(BlueprintType, Blueprintable)
class ENGINE_API APlayerController : public AController
{
    GENERATED_BODY()

public:
    APlayerController();

    UPROPERTY()
    TObjectPtr<UPlayer> Player;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MouseInterface")
    bool bShowMouseCursor = false;

    TEnumAsByte<EMouseCursor::Type> DefaultMouseCursor = EMouseCursor::Default;

    /** Binds this controller to InPlayer and, for a local player, sets up input. */
    virtual void SetPlayer(UPlayer* InPlayer);
    ULocalPlayer* GetLocalPlayer() const;
    bool IsLocalController() const override;

    virtual void InitInputSystem();
    /** Makes the controller's input component when it has none; subclasses bind their actions here. */
    virtual void SetupInputComponent();

    void SetShowMouseCursor(bool bShow) { bShowMouseCursor = bShow; }
    bool ShouldShowMouseCursor() const { return bShowMouseCursor; }

    /** Through the game mode; false when nothing changes (already in that state, or no game mode). */
    virtual bool SetPause(bool bPause, FCanUnpause CanUnpauseDelegate = FCanUnpause());
    virtual bool IsPaused() const;

    APawn* GetPawnOrSpectator() const { return GetPawn(); }

    void Destroyed() override;

protected:
    void OnPossess(APawn* InPawn) override;
};
