// A running game with the tutorial manager, a level with player 0, and small stand-ins for the game's tutorial
// Blueprints: a dialogue window, control widgets that note the names handed to them, a step widget and tasks.
// Everything the tutorial does is heard through its step-completion event.
#pragma once

#include "CoreMinimal.h"
#include "Blueprint/GameViewportSubsystem.h"
#include "DialogueAsset.h"
#include "Gameplay/Subsystem/TutorialManagerSubsystem.h"
#include "Gameplay/TutorialSystem/TutorialTask_Base.h"
#include "Gameplay/TutorialSystem/TutorialTask_CheckShipContainer.h"
#include "Gameplay/TutorialSystem/TutorialTask_GamePause.h"
#include "Tidewake/Gameplay/GameInfoTestFixture.h"
#include "UObject/Package.h"
#include "Widget/DialogueWidget_Base.h"
#include "Widget/TutorialControlWidget_Base.h"
#include "TutorialTestFixture.generated.h"

/** "Widget: Name1,Name2" for every TutorialHideUI any test control widget heard, in order. */
inline TArray<FString>& TutorialHideCalls()
{
    static TArray<FString> Calls;
    return Calls;
}

UCLASS()
class UTestTutorialDialogueWindow : public UDialogueWidget_Base
{
    GENERATED_BODY()
};

UCLASS()
class UTestNotADialogueWindow : public UUserWidget
{
    GENERATED_BODY()
};

UCLASS()
class UTestTutorialStepWidget : public UUserWidget
{
    GENERATED_BODY()
};

UCLASS()
class UTestHudControlWidget : public UTutorialControlWidget_Base
{
    GENERATED_BODY()

public:
    void TutorialHideUI_Implementation(const TArray<FName>& UINames) override
    {
        FString Names;
        for (const FName& Name : UINames)
        {
            Names += (Names.IsEmpty() ? TEXT("") : TEXT(",")) + Name.ToString();
        }
        TutorialHideCalls().Add(GetName() + TEXT(": ") + Names);
    }
};

UCLASS()
class UTestMenuControlWidget : public UTestHudControlWidget
{
    GENERATED_BODY()
};

/** A Blueprint task that waits for the test to complete its step. */
UCLASS()
class UTestWaitingTask : public UTutorialTask_Base
{
    GENERATED_BODY()

public:
    void Execute_Implementation(AGameModeBase* GameMode) override
    {
        ++Executes;
        ++TotalExecutes();
        ExecutedWith = GameMode;
    }
    void BeforTutorialComplete_Implementation() override { ++BeforeCompletes; }

    /** What a Blueprint task does once its condition holds. */
    void CompleteStep() { CastChecked<UTutorialManagerSubsystem>(GetOuter())->CompleteTutorialStep(); }

    /** Execute calls on every task of this class since the test began. */
    static int32& TotalExecutes()
    {
        static int32 Count = 0;
        return Count;
    }

    int32 Executes = 0;
    int32 BeforeCompletes = 0;
    AGameModeBase* ExecutedWith = nullptr;
};

/** Hears each completed step, and what the game looked like at that moment. */
UCLASS()
class UTestStepListener : public UObject
{
    GENERATED_BODY()

public:
    UFUNCTION()
    void OnStepComplete(int32 CompleteIndex)
    {
        Completed.Add(CompleteIndex);
        const UGameInstance* GameInstance = GEngine ? GEngine->GameInstance.Get() : nullptr;
        PausedWhenCompleted.Add(GameInstance && UGameplayStatics::IsGamePaused(GameInstance->GetWorld()));
    }

    TArray<int32> Completed;
    TArray<bool> PausedWhenCompleted;
};

/** The manager's protected state, as the game's Blueprints and the engine reach it. */
struct FTutorialAccess : UTutorialManagerSubsystem
{
    static FOnStepComplete& StepComplete(UTutorialManagerSubsystem& Manager)
    {
        return Manager.*(&FTutorialAccess::OnStepComplete);
    }
    static bool IsRunning(const UTutorialManagerSubsystem& Manager)
    {
        return Manager.*(&FTutorialAccess::bTutorialing);
    }
    static int32 StepIndex(const UTutorialManagerSubsystem& Manager)
    {
        return Manager.*(&FTutorialAccess::CurrentStepIndex);
    }
    static FString& WindowPath(UTutorialManagerSubsystem& Manager)
    {
        return Manager.*(&FTutorialAccess::DialogueWidgetPath);
    }
    static UDialogueWidget_Base* Window(const UTutorialManagerSubsystem& Manager)
    {
        return Manager.*(&FTutorialAccess::DialogueWidget);
    }
    static UUserWidget* StepWidget(const UTutorialManagerSubsystem& Manager)
    {
        return Manager.*(&FTutorialAccess::TutorialWidget);
    }
    static UTutorialTask_Base* Task(const UTutorialManagerSubsystem& Manager)
    {
        return Manager.*(&FTutorialAccess::TutorialTaskObject);
    }
};

/** The ship-container task's required count, set on a running task as its Blueprint defaults would. */
struct FShipTaskAccess : UTutorialTask_CheckShipContainer
{
    static void SetRequired(UTutorialTask_Base* Task, int32 Count)
    {
        CastChecked<UTutorialTask_CheckShipContainer>(Task)->*(&FShipTaskAccess::ReqItemsCount) = Count;
    }
};

class FTutorialTest : public FGameInfoTest
{
protected:
    static constexpr const TCHAR* TestWindowPath = TEXT("/Script/TidewakeTests.TestTutorialDialogueWindow");

    void SetUp() override
    {
        FGameInfoTest::SetUp();
        TutorialHideCalls().Empty();
        UTestWaitingTask::TotalExecutes() = 0;
    }

    void TearDown() override
    {
        for (UObject* Object : Held)
        {
            Object->RemoveFromRoot();
        }
        Held.Empty();
        FGameInfoTest::TearDown();
    }

    /** The game started on a level with player 0; the dialogue window is the test's own. */
    void StartTutorialGame()
    {
        StartGame();
        ASSERT_TRUE(OpenLevel(MakeLevel(TEXT("TutorialLevel"))));
        Tutorial = GetGameInstance()->GetSubsystem<UTutorialManagerSubsystem>();
        ASSERT_NE(Tutorial, nullptr);
        FTutorialAccess::WindowPath(*Tutorial) = TestWindowPath;
        Listener = Hold(NewObject<UTestStepListener>(GetTransientPackage()));
        FTutorialAccess::StepComplete(*Tutorial).AddDynamic(Listener, &UTestStepListener::OnStepComplete);
        Viewport = UGameViewportSubsystem::Get(GetGameInstance());
    }

    void Run(const TArray<FTutorialStep>& Steps)
    {
        Tutorial->InitSteps(Steps);
        Tutorial->ApplyCurrentTutorialStep();
    }

    /** Steps do not hold what they name, so the test does. */
    template <class T> T* Hold(T* Object)
    {
        Object->AddToRoot();
        Held.Add(Object);
        return Object;
    }

    UDialogueAsset* MakeDialogue(const TCHAR* Name)
    {
        UDialogueAsset* Dialogue =
            Hold(NewObject<UDialogueAsset>(GetTransientPackage(), UDialogueAsset::StaticClass(), Name));
        FDialogueLine Line;
        Line.Speaker = FText::FromString(TEXT("港务长"));
        Line.Text = FText::FromString(TEXT("出海吧。"));
        Dialogue->Lines.Add(Line);
        return Dialogue;
    }

    /** A quest that the start-up pass leaves alone, so only the tutorial accepts it. */
    UQuestAsset* MakeQuest(int32 QuestID)
    {
        WriteQuest(QuestID, false);
        return LoadAsset<UQuestAsset>("Quests", "Quest" + std::to_string(QuestID));
    }

    static FTutorialStep Step(const TCHAR* Name)
    {
        FTutorialStep Result;
        Result.StepName = FName(Name);
        return Result;
    }
    static FTutorialStep DialogueStep(const TCHAR* Name, UDialogueAsset* Dialogue)
    {
        FTutorialStep Result = Step(Name);
        Result.Dialogue = Dialogue;
        return Result;
    }
    static FTutorialStep TaskStep(const TCHAR* Name, UClass* TaskClass)
    {
        FTutorialStep Result = Step(Name);
        Result.TutorialTaskClass = TaskClass;
        return Result;
    }
    static FTutorialUIControlParam Control(UClass* WidgetClass, TArray<FName> Names)
    {
        FTutorialUIControlParam Param;
        Param.TutorialControlUIClass = WidgetClass;
        Param.HiddenUINames = MoveTemp(Names);
        return Param;
    }

    /** Live objects of the class, its default object left out. */
    static int32 CountLiveObjects(const UClass* Class)
    {
        int32 Count = 0;
        ForEachObjectOfClass(Class, [&Count](UObject* Object)
                             { Count += Object->HasAnyFlags(RF_ClassDefaultObject) ? 0 : 1; });
        return Count;
    }

    UTestWaitingTask* WaitingTask() const { return Cast<UTestWaitingTask>(FTutorialAccess::Task(*Tutorial)); }
    int32 CountLogLines(const FString& Text) const
    {
        int32 Count = 0;
        for (const FString& Line : const_cast<FTutorialTest*>(this)->Log().Lines())
        {
            Count += Line.Contains(Text) ? 1 : 0;
        }
        return Count;
    }

    UTutorialManagerSubsystem* Tutorial = nullptr;
    UTestStepListener* Listener = nullptr;
    UGameViewportSubsystem* Viewport = nullptr;
    TArray<UObject*> Held;
};
