// Enhanced Input's rules: the events of an action without triggers, values combined from several keys, contexts by
// priority and consumption, changes applied at the next evaluation, removed and added contexts while keys are held,
// and the controller's bindings before the pawn's.
#include "../Gameplay/GameplayTestTypes.h"
#include "EnhancedInputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "EnhancedPlayerInput.h"
#include "Engine/LocalPlayer.h"
#include "InputMappingContext.h"
#include "TestSupport/EngineTestFixture.h"

namespace
{
// Opens a level with a player and gathers the objects that input passes through. A test maps keys
// in a context, binds recorders, feeds key events to PlayerInput, calls Tick to have them
// evaluated, and reads with TakeLines what the bindings wrote to the journal.
class EnhancedInput : public FEngineTestFixture
{
protected:
    void SetUp() override
    {
        FEngineTestFixture::SetUp();
        // The journal is static and would otherwise still hold lines from an earlier test.
        FGameplayJournal::Reset();
        // A fatal failure in SetUp keeps the test body from running, so the tests use the pointers
        // gathered below without checking them again.
        ASSERT_TRUE(OpenLevel(MakeLevel(TEXT("InputArena"), ATestCharacterGameMode::StaticClass())));
        Controller = GetPlayerController();
        ASSERT_NE(Controller, nullptr);
        Subsystem = ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(Controller->GetLocalPlayer());
        ASSERT_NE(Subsystem, nullptr);
        PlayerInput = Cast<UEnhancedPlayerInput>(Controller->PlayerInput);
        ASSERT_NE(PlayerInput, nullptr);
        PawnInput = Cast<UEnhancedInputComponent>(GetPlayerPawn()->InputComponent);
        ControllerInput = Cast<UEnhancedInputComponent>(Controller->InputComponent);
        ASSERT_NE(PawnInput, nullptr);
        ASSERT_NE(ControllerInput, nullptr);
        // The recorders are rooted because a binding does not keep its object alive. The label
        // starts each recorded line and tells the pawn's calls from the controller's.
        PawnRecorder = MakeRooted<UTestInputRecorder>();
        PawnRecorder->Label = TEXT("Pawn");
        ControllerRecorder = MakeRooted<UTestInputRecorder>();
        ControllerRecorder->Label = TEXT("Controller");
    }

    void TearDown() override
    {
        for (UObject* Object : Rooted)
        {
            // Roots are dropped before the base fixture is torn down, so the test objects can be
            // freed by any collection from then on.
            Object->RemoveFromRoot();
        }
        Rooted.Empty();
        FEngineTestFixture::TearDown();
    }

    // Without a name the object gets a generated one. Actions are given names because the name
    // appears in the recorded lines, as in "Pawn:Fire.Started=1,0".
    template <class T> T* MakeRooted(const TCHAR* Name = nullptr)
    {
        T* Object = NewObject<T>(GetTransientPackage(), T::StaticClass(), Name ? FName(Name) : NAME_None);
        Object->AddToRoot();
        Rooted.Add(Object);
        return Object;
    }

    UInputAction* MakeAction(const TCHAR* Name, EInputActionValueType Type)
    {
        UInputAction* Action = MakeRooted<UInputAction>(Name);
        Action->ValueType = Type;
        return Action;
    }

    /** Started, Triggered and Completed of Action on the component, recorded by Recorder. */
    void BindAll(UEnhancedInputComponent* Component, UTestInputRecorder* Recorder, const UInputAction* Action)
    {
        // Triggered is bound first and Started last, the reverse of how they are expected to run.
        // Lines in the right order can then not come from the binding order.
        Component->BindAction(Action, ETriggerEvent::Triggered, Recorder, &UTestInputRecorder::OnTriggered);
        Component->BindAction(Action, ETriggerEvent::Completed, Recorder, &UTestInputRecorder::OnCompleted);
        Component->BindAction(Action, ETriggerEvent::Started, Recorder, &UTestInputRecorder::OnStarted);
    }

    /** The recorded lines since the last call, joined by " | ". */
    std::string TakeLines()
    {
        const FString Lines = FString::Join(FGameplayJournal::Lines(), TEXT(" | "));
        // Clearing after each read lets a test check one tick at a time. It is also why some tests
        // call this and ignore the result: it discards lines from a step they do not examine.
        FGameplayJournal::Reset();
        return std::string(*Lines);
    }

    APlayerController* Controller = nullptr;
    UEnhancedInputLocalPlayerSubsystem* Subsystem = nullptr;
    UEnhancedPlayerInput* PlayerInput = nullptr;
    UEnhancedInputComponent* PawnInput = nullptr;
    UEnhancedInputComponent* ControllerInput = nullptr;
    UTestInputRecorder* PawnRecorder = nullptr;
    UTestInputRecorder* ControllerRecorder = nullptr;
    TArray<UObject*> Rooted;
};

TEST_F(EnhancedInput, PressHoldAndReleaseRaiseStartedTriggeredThenTriggeredThenCompletedWithZero)
{
    UInputAction* Fire = MakeAction(TEXT("Fire"), EInputActionValueType::Boolean);
    UInputMappingContext* Context = MakeRooted<UInputMappingContext>();
    Context->MapKey(Fire, EKeys::SpaceBar);
    Subsystem->AddMappingContext(Context, 0);
    BindAll(PawnInput, PawnRecorder, Fire);

    // The key event only records the new state. Bindings run when Tick evaluates it, so each check
    // follows a tick.
    PlayerInput->InputKey(EKeys::SpaceBar, IE_Pressed);
    Tick();
    EXPECT_EQ(TakeLines(), "Pawn:Fire.Started=1,0 | Pawn:Fire.Triggered=1,0")
        << "Started bindings run before Triggered ones, whatever the binding order";
    // No new key event is sent: the key counts as held until its release, and an action without
    // triggers keeps firing Triggered on each tick, but Started only on the first.
    Tick();
    EXPECT_EQ(TakeLines(), "Pawn:Fire.Triggered=1,0");
    PlayerInput->InputKey(EKeys::SpaceBar, IE_Released);
    Tick();
    // The value is already back to zero when Completed runs, so a handler cannot learn from it
    // what the last held value was.
    EXPECT_EQ(TakeLines(), "Pawn:Fire.Completed=0,0");
    Tick();
    EXPECT_TRUE(TakeLines().empty());
}

TEST_F(EnhancedInput, FourKeysMakeOneTwoAxisValueKeepingTheLargestMagnitudePerAxis)
{
    UInputAction* Move = MakeAction(TEXT("Move"), EInputActionValueType::Axis2D);
    UInputMappingContext* Context = MakeRooted<UInputMappingContext>();
    // W forward (Y), S back, D right (X), A left: the usual swizzle and negate set-up.
    Context->MapKey(Move, EKeys::W).bSwizzleYXZ = true;
    // A pressed key supplies 1 on X. The swizzle moves it to Y and the negation turns it round, so
    // S gives (0,-1) where W gives (0,1).
    FEnhancedActionKeyMapping& S = Context->MapKey(Move, EKeys::S);
    S.bSwizzleYXZ = true;
    S.bNegate = true;
    Context->MapKey(Move, EKeys::D);
    Context->MapKey(Move, EKeys::A).bNegate = true;
    Context->MapKey(Move, EKeys::Gamepad_Left2D);
    Subsystem->AddMappingContext(Context, 0);
    PawnInput->BindAction(Move, ETriggerEvent::Triggered, PawnRecorder, &UTestInputRecorder::OnTriggered);

    PlayerInput->InputKey(EKeys::W, IE_Pressed);
    PlayerInput->InputKey(EKeys::D, IE_Pressed);
    Tick();
    // W gives (0,1) and D gives (1,0), which combine to (1,1). Its length is about 1.41, so
    // movement code that wants equal speed on diagonals has to limit it itself.
    EXPECT_EQ(TakeLines(), "Pawn:Move.Triggered=1,1") << "not normalised";

    PlayerInput->InputKey(EKeys::W, IE_Released);
    PlayerInput->InputKey(EKeys::D, IE_Released);
    PlayerInput->InputKey(EKeys::A, IE_Pressed);
    PlayerInput->InputAxis2D(EKeys::Gamepad_Left2D, FVector2D(0.5, -0.25));
    Tick();
    // A gives (-1,0) and the stick (0.5,-0.25). On X the larger magnitude wins, so the result is
    // -1 and not the sum -0.5; on Y only the stick contributes, which leaves -0.25.
    EXPECT_EQ(TakeLines(), "Pawn:Move.Triggered=-1,-0.25");
}

TEST_F(EnhancedInput, AHigherContextConsumesItsKeysAndAContextAddedDuringAFrameAppliesAtTheNextEvaluation)
{
    UInputAction* Low = MakeAction(TEXT("Low"), EInputActionValueType::Boolean);
    UInputAction* High = MakeAction(TEXT("High"), EInputActionValueType::Boolean);
    UInputMappingContext* LowContext = MakeRooted<UInputMappingContext>();
    LowContext->MapKey(Low, EKeys::E);
    LowContext->MapKey(Low, EKeys::F);
    UInputMappingContext* HighContext = MakeRooted<UInputMappingContext>();
    HighContext->MapKey(High, EKeys::E);
    Subsystem->AddMappingContext(LowContext, 0);
    // Both contexts map E, and the larger number ranks higher, so High at priority 1 takes the key
    // before Low at 0 is considered.
    Subsystem->AddMappingContext(HighContext, 1);
    BindAll(PawnInput, PawnRecorder, Low);
    BindAll(PawnInput, PawnRecorder, High);

    PlayerInput->InputKey(EKeys::E, IE_Pressed);
    Tick();
    EXPECT_EQ(TakeLines(), "Pawn:High.Started=1,0 | Pawn:High.Triggered=1,0") << "E is consumed by the higher context";
    PlayerInput->InputKey(EKeys::E, IE_Released);
    Tick();
    // The release raises lines of its own, which are dropped here so that the next check starts
    // from an empty journal.
    TakeLines();

    // Re-prioritised below the other, E reaches Low; F was never shared.
    Subsystem->AddMappingContext(HighContext, -1);
    // Adding a context that is already present changes its priority, from 1 to -1 here. The new
    // order is only pending at this point and takes hold when the next tick evaluates input, after
    // which Low consumes E and High hears nothing.
    EXPECT_TRUE(Subsystem->IsMappingRebuildPending());
    PlayerInput->InputKey(EKeys::E, IE_Pressed);
    Tick();
    EXPECT_EQ(TakeLines(), "Pawn:Low.Started=1,0 | Pawn:Low.Triggered=1,0");
}

TEST_F(EnhancedInput, RemovingAContextWhileItsKeyIsHeldCompletesTheActionOnceAndAddingItBackWaitsForARelease)
{
    UInputAction* Fire = MakeAction(TEXT("Fire"), EInputActionValueType::Boolean);
    UInputAction* Steer = MakeAction(TEXT("Steer"), EInputActionValueType::Axis2D);
    UInputMappingContext* Context = MakeRooted<UInputMappingContext>();
    Context->MapKey(Fire, EKeys::SpaceBar);
    Context->MapKey(Steer, EKeys::D);
    Subsystem->AddMappingContext(Context, 0);
    BindAll(PawnInput, PawnRecorder, Fire);
    // Steer has a binding for Completed alone, so holding D leaves no lines until the context is
    // removed.
    PawnInput->BindAction(Steer, ETriggerEvent::Completed, PawnRecorder, &UTestInputRecorder::OnCompleted);

    PlayerInput->InputKey(EKeys::SpaceBar, IE_Pressed);
    PlayerInput->InputKey(EKeys::D, IE_Pressed);
    Tick();
    TakeLines();

    // Both keys are still down. Taking away their mappings must end the actions as a release
    // would, or a held action would never receive its Completed.
    Subsystem->RemoveMappingContext(Context);
    Tick();
    EXPECT_EQ(TakeLines(), "Pawn:Fire.Completed=0,0 | Pawn:Steer.Completed=0,0");
    Tick();
    EXPECT_TRUE(TakeLines().empty()) << "completed once";

    // The mapping returns while the space bar is still held. Treating that as a new press would
    // fire the action without the player having done anything.
    Subsystem->AddMappingContext(Context, 0);
    Tick();
    EXPECT_TRUE(TakeLines().empty()) << "the held button waits for its release";
    // After the release a new press counts again. D stays down throughout, but Steer has no
    // Started or Triggered binding that would write a line.
    PlayerInput->InputKey(EKeys::SpaceBar, IE_Released);
    Tick();
    PlayerInput->InputKey(EKeys::SpaceBar, IE_Pressed);
    Tick();
    EXPECT_EQ(TakeLines(), "Pawn:Fire.Started=1,0 | Pawn:Fire.Triggered=1,0");
}

TEST_F(EnhancedInput, TheControllersBindingsRunBeforeThePawnsAndAnActionReachesNoBindingWithoutAContext)
{
    UInputAction* Click = MakeAction(TEXT("Click"), EInputActionValueType::Boolean);
    // The pawn binds first on purpose, so the controller's line coming first below cannot be due
    // to the binding order.
    PawnInput->BindAction(Click, ETriggerEvent::Started, PawnRecorder, &UTestInputRecorder::OnStarted);
    ControllerInput->BindAction(Click, ETriggerEvent::Started, ControllerRecorder, &UTestInputRecorder::OnStarted);

    PlayerInput->InputKey(EKeys::LeftMouseButton, IE_Pressed);
    Tick();
    EXPECT_TRUE(TakeLines().empty()) << "no context maps the key";
    // Released again, so that the press after the context is added is a fresh one and not a key
    // held since before.
    PlayerInput->InputKey(EKeys::LeftMouseButton, IE_Released);
    Tick();

    UInputMappingContext* Context = MakeRooted<UInputMappingContext>();
    Context->MapKey(Click, EKeys::LeftMouseButton);
    Subsystem->AddMappingContext(Context, 0);
    PlayerInput->InputKey(EKeys::LeftMouseButton, IE_Pressed);
    Tick();
    EXPECT_EQ(TakeLines(), "Controller:Click.Started=1,0 | Pawn:Click.Started=1,0");
}

TEST_F(EnhancedInput, ANullContextChangesNothingAndIsLogged)
{
    Subsystem->AddMappingContext(nullptr, 0);
    // A null context must leave no rebuild pending: the call is refused before it changes any
    // state, and only the log tells the caller.
    EXPECT_FALSE(Subsystem->IsMappingRebuildPending());
    EXPECT_TRUE(Log().Contains(TEXT("Called AddMappingContext with a null Mapping Context")));
}
} // namespace
