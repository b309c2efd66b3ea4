// The player at this machine. Lives with the game instance across levels and owns its local-player subsystems.
#pragma once

#include "CoreMinimal.h"
#include "Engine/GameViewportClient.h"
#include "Engine/Player.h"
#include "Subsystems/LocalPlayerSubsystem.h"
#include "Subsystems/SubsystemCollection.h"
#include "LocalPlayer.generated.h"

class UGameInstance;
class FReferenceCollector;
class UGameViewportClient;

UCLASS(Transient)
class ENGINE_API ULocalPlayer : public UPlayer
{
    GENERATED_BODY()

public:
    /** The viewport this player looks through; null in a process without one. */
    UPROPERTY(Transient)
    TObjectPtr<UGameViewportClient> ViewportClient;

    UGameInstance* GetGameInstance() const;
    UWorld* GetWorld() const override;
    int32 GetControllerId() const { return ControllerId; }

    /** Starts the local-player subsystems; the game instance calls it when it adds the player. */
    virtual void PlayerAdded(int32 InControllerId);
    virtual void PlayerRemoved();

    template <typename TSubsystemClass> TSubsystemClass* GetSubsystem() const
    {
        return SubsystemCollection.GetSubsystem<TSubsystemClass>(TSubsystemClass::StaticClass());
    }
    template <typename TSubsystemClass> static TSubsystemClass* GetSubsystem(const ULocalPlayer* LocalPlayer)
    {
        return LocalPlayer ? LocalPlayer->GetSubsystem<TSubsystemClass>() : nullptr;
    }
    ULocalPlayerSubsystem* GetSubsystemBase(UClass* SubsystemClass) const
    {
        return SubsystemCollection.GetSubsystem<ULocalPlayerSubsystem>(SubsystemClass);
    }

    static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

private:
    FSubsystemCollection<ULocalPlayerSubsystem> SubsystemCollection;
    int32 ControllerId = 0;
};
