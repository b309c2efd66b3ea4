// A walking pawn: a capsule as its root and collision body, and a character movement component.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "Character.generated.h"

class UCapsuleComponent;
class UCharacterMovementComponent;

UCLASS(BlueprintType, Blueprintable)
class ENGINE_API ACharacter : public APawn
{
    GENERATED_BODY()

public:
    ACharacter();

    static const FName CapsuleComponentName;
    static const FName CharacterMovementComponentName;

    UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }
    UCharacterMovementComponent* GetCharacterMovement() const { return CharacterMovement; }
    UPawnMovementComponent* GetMovementComponent() const override;

    /** Adds LaunchVelocity to the velocity, or replaces its horizontal (XY) or vertical (Z) part; it takes effect at
     *  the next movement update. */
    UFUNCTION(BlueprintCallable, Category = "Character")
    virtual void LaunchCharacter(FVector LaunchVelocity, bool bXYOverride, bool bZOverride);

private:
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Character", meta = (AllowPrivateAccess = "true"))
    TObjectPtr<UCapsuleComponent> CapsuleComponent;

    UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Character", meta = (AllowPrivateAccess = "true"))
    TObjectPtr<UCharacterMovementComponent> CharacterMovement;
};
