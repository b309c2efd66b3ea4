/*
 * Turns engine callbacks into data that tests can compare. Handlers on the test actors and the
 * input recorder write text lines to one shared journal, while the character also keeps the hits
 * of its own moves as structures. Component events arrive through delegates bound in the
 * constructors and actor events through overridden Notify methods, so both kinds land in one list
 * in the order they were raised. The list keeps its lines until it is reset, so a test has to
 * clear it before it compares.
 */
#include "GameplayTestTypes.h"

#include "Components/CapsuleComponent.h"
#include "Engine/CollisionProfile.h"

// The list is built on the first call and handed out by reference, so Add and Reset work on the
// same one.
TArray<FString>& FGameplayJournal::Lines()
{
    static TArray<FString> Journal;
    return Journal;
}

// The value is read as two numbers whatever the action's type, so an on/off action that is on
// prints as 1,0.
void UTestInputRecorder::Record(const TCHAR* Event, const FInputActionInstance& Instance)
{
    const FVector2D Value = Instance.GetValue().Get<FVector2D>();
    const FString ActionName = Instance.GetSourceAction() ? Instance.GetSourceAction()->GetName() : TEXT("None");
    FGameplayJournal::Add(FString::Printf(TEXT("%s:%s.%s=%g,%g"), *Label, *ActionName, Event, Value.X, Value.Y));
}

// No extent is set, and the tests' sums rely on the box's default half size of 32 cm.
ATestWallActor::ATestWallActor()
{
    Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
    Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
    RootComponent = Box.Get();
}

ATestOverlapVolume::ATestOverlapVolume()
{
    Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
    Box->SetCollisionProfileName(UCollisionProfile::OverlapAllDynamic_ProfileName);
    RootComponent = Box.Get();
    // AddDynamic finds the handler by name through reflection, so it has to stay a UFUNCTION.
    Box->OnComponentBeginOverlap.AddDynamic(this, &ATestOverlapVolume::OnBoxBeginOverlap);
    Box->OnComponentEndOverlap.AddDynamic(this, &ATestOverlapVolume::OnBoxEndOverlap);
}

void ATestOverlapVolume::OnBoxBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor,
                                           UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep,
                                           const FHitResult& SweepResult)
{
    FGameplayJournal::Add(FString::Printf(TEXT("%s.ComponentBeginOverlap(%s)"), *GetName(),
                                          OtherActor ? *OtherActor->GetName() : TEXT("None")));
}

void ATestOverlapVolume::OnBoxEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor,
                                         UPrimitiveComponent* OtherComp, int32 OtherBodyIndex)
{
    FGameplayJournal::Add(FString::Printf(TEXT("%s.ComponentEndOverlap(%s)"), *GetName(),
                                          OtherActor ? *OtherActor->GetName() : TEXT("None")));
}

// Written apart from the component's line so that tests can see actor events follow those of both
// components.
void ATestOverlapVolume::NotifyActorBeginOverlap(AActor* OtherActor)
{
    FGameplayJournal::Add(FString::Printf(TEXT("%s.ActorBeginOverlap(%s)"), *GetName(), *OtherActor->GetName()));
}

void ATestOverlapVolume::NotifyActorEndOverlap(AActor* OtherActor)
{
    FGameplayJournal::Add(FString::Printf(TEXT("%s.ActorEndOverlap(%s)"), *GetName(), *OtherActor->GetName()));
}

// Only the begin event is bound; the end overlap test counts on the character adding no lines.
ATestCharacter::ATestCharacter()
{
    GetCapsuleComponent()->OnComponentBeginOverlap.AddDynamic(this, &ATestCharacter::OnCapsuleBeginOverlap);
}

void ATestCharacter::OnCapsuleBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor,
                                           UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep,
                                           const FHitResult& SweepResult)
{
    FGameplayJournal::Add(FString::Printf(TEXT("%s.ComponentBeginOverlap(%s)"), *GetName(),
                                          OtherActor ? *OtherActor->GetName() : TEXT("None")));
}

void ATestCharacter::NotifyActorBeginOverlap(AActor* OtherActor)
{
    FGameplayJournal::Add(FString::Printf(TEXT("%s.ActorBeginOverlap(%s)"), *GetName(), *OtherActor->GetName()));
}

void ATestCharacter::NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp,
                               bool bSelfMoved, FVector HitLocation, FVector HitNormal, FVector NormalImpulse,
                               const FHitResult& Hit)
{
    Super::NotifyHit(MyComp, Other, OtherComp, bSelfMoved, HitLocation, HitNormal, NormalImpulse, Hit);
    // A hit can also be reported when something else moves into the character; those are left out,
    // so Hits[0] is the first thing it ran into itself.
    if (bSelfMoved)
    {
        Hits.Add(Hit);
    }
}

// Levels opened with this mode give the player an ATestCharacter driven by the plain engine
// controller.
ATestCharacterGameMode::ATestCharacterGameMode()
{
    DefaultPawnClass = ATestCharacter::StaticClass();
    PlayerControllerClass = APlayerController::StaticClass();
}

ATestCameraRig::ATestCameraRig()
{
    Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
    RootComponent = Root.Get();
    Arm = CreateDefaultSubobject<USpringArmComponent>(TEXT("Arm"));
    Arm->SetupAttachment(Root);
    Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera"));
    // Attached to the arm's socket, the camera follows the arm's end and not its origin.
    Camera->SetupAttachment(Arm, USpringArmComponent::SocketName);
}
