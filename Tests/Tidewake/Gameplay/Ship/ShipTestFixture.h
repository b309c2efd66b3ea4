// A sea for one ship: a viewport, the ship's input assets as its Blueprint would give them, a ship spawned and
// possessed by the player, and helpers to edit its tuning as the editor does.
#pragma once

#include "Engine/GameViewportClient.h"
#include "Engine/Gameplay/GameplayTestTypes.h"
#include "EnhancedInputSubsystems.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerInput.h"
#include "Gameplay/Ship/Shipbase.h"
#include "InputMappingContext.h"
#include "TestSupport/EngineTestFixture.h"
#include "UObject/PropertyChangedEvent.h"

// Prepares a headless viewport, a level and a set of input actions, then lets tests spawn a ship
// and drive it through simulated keys and sticks. SpawnShip hands over the assets and possesses
// the ship. Press, Release and Stick feed the controller's PlayerInput, and a following Tick lets
// the ship react. The assets belong to the fixture and are shared by whatever ships a test spawns.
class FShipTestFixture : public FEngineTestFixture
{
protected:
    void SetUp() override
    {
        FEngineTestFixture::SetUp();
        // The viewport is made with the game instance before the level opens, and the controller
        // is fetched last because it comes with the level.
        Viewport = UGameViewportClient::CreateHeadless(CreateGameInstance(), FIntPoint(1920, 1080));
        ASSERT_TRUE(OpenLevel(MakeLevel(TEXT("Sea"), ATestCharacterGameMode::StaticClass())));
        Controller = GetPlayerController();
        MakeInputAssets();
    }

    void TearDown() override
    {
        // Unrooting has to happen here: a rooted object is never garbage collected and would
        // outlive its test.
        for (UObject* Object : Rooted)
        {
            Object->RemoveFromRoot();
        }
        Rooted.Empty();
        FEngineTestFixture::TearDown();
    }

    // The fixture is no UObject, so its plain pointers keep nothing alive. The root set protects
    // the object from garbage collection until TearDown releases it.
    template <class T> T* MakeRooted(const TCHAR* Name)
    {
        T* Object = NewObject<T>(GetTransientPackage(), T::StaticClass(), FName(Name));
        Object->AddToRoot();
        Rooted.Add(Object);
        return Object;
    }

    void MakeInputAssets()
    {
        MoveAction = MakeRooted<UInputAction>(TEXT("IA_Move"));
        // An input action is a Boolean by default, which would reduce a stick to on or off. The
        // two stick actions need Axis2D, while sprint and fishing stay digital.
        MoveAction->ValueType = EInputActionValueType::Axis2D;
        SprintAction = MakeRooted<UInputAction>(TEXT("IA_Sprint"));
        FishingAction = MakeRooted<UInputAction>(TEXT("IA_Fishing"));
        FishingMoveAction = MakeRooted<UInputAction>(TEXT("IA_FishingMove"));
        FishingMoveAction->ValueType = EInputActionValueType::Axis2D;
        MoveContext = MakeRooted<UInputMappingContext>(TEXT("IMC_Move"));
        MoveContext->MapKey(MoveAction, EKeys::Gamepad_Left2D);
        MoveContext->MapKey(SprintAction, EKeys::LeftShift);
        // Fishing has a context of its own, so its keys keep working when the steering context is
        // removed.
        FishingContext = MakeRooted<UInputMappingContext>(TEXT("IMC_Fishing"));
        FishingContext->MapKey(FishingAction, EKeys::F);
        FishingContext->MapKey(FishingMoveAction, EKeys::Gamepad_Right2D);
    }

    // Sets an object property by its reflected name, so C++ access to the member is not needed. A
    // wrong name fails the test but returns from this helper alone; the caller carries on.
    static void SetObjectProperty(UObject* Object, const TCHAR* Name, UObject* Value)
    {
        const FProperty* Property = Object->GetClass()->FindPropertyByName(FName(Name));
        ASSERT_NE(Property, nullptr) << Name;
        Property->GetOps().SetObject(Property->ContainerPtrToValuePtr(Object), Value);
    }

    /** A ship with the input assets, possessed by the player. */
    AShipbase* SpawnShip(const FVector& Location = FVector(0, 0, 100), const FRotator& Rotation = FRotator(0, 0, 0),
                         TSubclassOf<AShipbase> Class = AShipbase::StaticClass())
    {
        AShipbase* Ship = GetWorld()->SpawnActor<AShipbase>(Class.Get(), Location, Rotation);
        SetObjectProperty(Ship, TEXT("MoveMappingContext"), MoveContext);
        SetObjectProperty(Ship, TEXT("FishingMappingContext"), FishingContext);
        SetObjectProperty(Ship, TEXT("MoveAction"), MoveAction);
        SetObjectProperty(Ship, TEXT("SprintAction"), SprintAction);
        SetObjectProperty(Ship, TEXT("FishingAction"), FishingAction);
        SetObjectProperty(Ship, TEXT("FishingMoveAction"), FishingMoveAction);
        // Possession comes last because it sets up the ship's input, and the actions and contexts
        // must already be in place to be bound.
        Controller->Possess(Ship);
        return Ship;
    }

    /** Edits the ship's tuning as the details panel does: the change, then the property-change event. */
    template <typename FunctorType> static void EditShipData(AShipbase* Ship, FunctorType&& Edit)
    {
        const FProperty* Property = Ship->GetClass()->FindPropertyByName(FName(TEXT("ShipData")));
        // Edit receives a reference to the ship's own struct, not a copy, so the ship already
        // holds the new values when the event is sent.
        Edit(*Property->ContainerPtrToValuePtr<FShipDataConfig>(Ship));
        FPropertyChangedEvent Event(const_cast<FProperty*>(Property));
        Ship->PostEditChangeProperty(Event);
    }

    UEnhancedInputLocalPlayerSubsystem* Subsystem() const
    {
        return ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(Controller->GetLocalPlayer());
    }

    // These calls just record the input; the bound actions run when the next Tick processes it.
    void Press(const FKey& Key) { Controller->PlayerInput->InputKey(Key, IE_Pressed); }
    void Release(const FKey& Key) { Controller->PlayerInput->InputKey(Key, IE_Released); }
    void Stick(const FKey& Key, double X, double Y) { Controller->PlayerInput->InputAxis2D(Key, FVector2D(X, Y)); }
    /** A full press and release of the fishing key: its Completed event. */
    void ToggleFishing()
    {
        // The tick in between gives the press a frame of its own. The action is then active before
        // the release, and the second tick can complete it.
        Press(EKeys::F);
        Tick();
        Release(EKeys::F);
        Tick();
    }

    UGameViewportClient* Viewport = nullptr;
    APlayerController* Controller = nullptr;
    UInputAction* MoveAction = nullptr;
    UInputAction* SprintAction = nullptr;
    UInputAction* FishingAction = nullptr;
    UInputAction* FishingMoveAction = nullptr;
    UInputMappingContext* MoveContext = nullptr;
    UInputMappingContext* FishingContext = nullptr;
    // Everything MakeRooted created; TearDown walks it to undo the rooting.
    TArray<UObject*> Rooted;
};
