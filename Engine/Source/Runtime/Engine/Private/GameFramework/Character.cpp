/*
 * Builds a character from a collision capsule as root and a movement component that moves it, and
 * turns launch requests into a velocity for that component.
 */
#include "GameFramework/Character.h"

#include "Components/CapsuleComponent.h"
#include "Engine/CollisionProfile.h"
#include "GameFramework/CharacterMovementComponent.h"

const FName ACharacter::CapsuleComponentName(TEXT("CollisionCylinder"));
const FName ACharacter::CharacterMovementComponentName(TEXT("CharMoveComp"));

ACharacter::ACharacter()
{
    CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(CapsuleComponentName);
    // Radius and half height: the capsule is 68 wide and 176 tall.
    CapsuleComponent->SetCapsuleSize(34.f, 88.f);
    CapsuleComponent->SetCollisionProfileName(UCollisionProfile::Pawn_ProfileName);
    RootComponent = CapsuleComponent.Get();

    CharacterMovement = CreateDefaultSubobject<UCharacterMovementComponent>(CharacterMovementComponentName);
    CharacterMovement->SetUpdatedComponent(CapsuleComponent);

    bUseControllerRotationYaw = true;
}

UPawnMovementComponent* ACharacter::GetMovementComponent() const
{
    return CharacterMovement;
}

// Axes that are not overridden add to the current velocity: moving at X 200, a launch of X 300
// gives 500, or 300 with bXYOverride. The movement component applies it at its next update.
void ACharacter::LaunchCharacter(FVector LaunchVelocity, bool bXYOverride, bool bZOverride)
{
    if (!CharacterMovement)
    {
        return;
    }
    FVector FinalVel = LaunchVelocity;
    const FVector Velocity = CharacterMovement->Velocity;
    if (!bXYOverride)
    {
        FinalVel.X += Velocity.X;
        FinalVel.Y += Velocity.Y;
    }
    if (!bZOverride)
    {
        FinalVel.Z += Velocity.Z;
    }
    CharacterMovement->Launch(FinalVel);
}
