// "tutorial": starts the game as a player would and plays the bundled tutorial to its end, printing each step,
// what the viewport shows as it changes, and the save at the end. Once the tutorial has ended, a new run says so
// and starts no step.
#include "Blueprint/GameViewportSubsystem.h"
#include "Blueprints/BP_FishGameInstance.h"
#include "Blueprints/TutorialTips.h"
#include "Blueprints/UMG_MainHud.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Gameplay/Subsystem/GameInfoManager.h"
#include "Gameplay/Subsystem/TutorialManagerSubsystem.h"
#include "HostCommand.h"
#include "HostEngine.h"
#include "Kismet/GameplayStatics.h"
#include "Data/PlayerInfoSaveGame.h"
#include "TutorialPlayer.h"
#include "TutorialRunListener.h"
#include "UObject/Package.h"
#include "Widget/DialogueWidget_Base.h"

#include <iostream>
#include <ostream>

namespace
{
// Gives the class name, plus details for the three kinds of widget the tutorial output cares
// about. Any other widget is described by its class name alone.
FString DescribeWidget(const UWidget& Widget)
{
    FString Text = Widget.GetClass()->GetName();
    if (const UDialogueWidget_Base* Window = Cast<UDialogueWidget_Base>(&Widget))
    {
        const UDialogueAsset* Dialogue = Window->DialogueAsset;
        Text +=
            Dialogue ? FString::Printf(TEXT(": dialogue %s"), *Dialogue->GetName()) : FString(TEXT(": no dialogue"));
    }
    else if (const UUMG_MainHud_C* Hud = Cast<UUMG_MainHud_C>(&Widget))
    {
        Text += TEXT(": ") + Hud->DescribeParts();
    }
    else if (const UHostTutorialTip* Tip = Cast<UHostTutorialTip>(&Widget))
    {
        Text += TEXT(": \"") + Tip->TipText.ToString() + TEXT("\"");
    }
    return Text;
}

// Builds the whole screen as one text, which lets Play detect a change by comparing two strings. A
// detail left out of this text is therefore a change that never gets printed.
FString DescribeScreen(const UGameInstance& GameInstance)
{
    const UGameViewportSubsystem* Viewport = UGameViewportSubsystem::Get(&GameInstance);
    const UWorld* World = GameInstance.GetWorld();
    FString Text = FString::Printf(TEXT("  Viewport in %s%s:"), World ? *World->GetMapName() : TEXT("no level"),
                                   UGameplayStatics::IsGamePaused(World) ? TEXT(" (paused)") : TEXT(""));
    // A missing viewport gives an empty list, so the function returns below before Viewport is
    // dereferenced in the loop.
    const TArray<UWidget*> Widgets = Viewport ? Viewport->GetWidgets() : TArray<UWidget*>();
    if (Widgets.IsEmpty())
    {
        return Text + TEXT(" nothing");
    }
    // Top first, as a player sees it.
    for (int32 Index = Widgets.Num() - 1; Index >= 0; --Index)
    {
        // One line per widget with its Z order in brackets, so a widget of class W at Z order 10
        // starts with "[10] W".
        Text += FString::Printf(TEXT("\n    [%d] %s"), Viewport->GetWidgetSlot(Widgets[Index]).ZOrder,
                                *DescribeWidget(*Widgets[Index]));
    }
    return Text;
}

class FTutorialCommand final : public FHostCommand
{
public:
    const char* GetName() const override { return "tutorial"; }
    const char* GetDescription() const override
    {
        return "Plays the bundled tutorial to its end; once it has ended, says so and starts no step";
    }
    void Configure(CLI::App& Command) override
    {
        (Command.add_option("--max-seconds", MaxSeconds, "Game time after which an unfinished tutorial fails")->check)(
            CLI::PositiveNumber);
    }
    int32 Run(const FHostOptions& Options, std::ostream& Out) override
    {
        FHostEngine Engine(Options);
        // Called without a level name, which opens the default level.
        if (!Engine.Start())
        {
            std::cerr << "tidewake tutorial: the default level could not be opened\n";
            return 1;
        }
        UGameInstance* GameInstance = Engine.GetGameInstance();
        UTutorialManagerSubsystem* Tutorial = GameInstance->GetSubsystem<UTutorialManagerSubsystem>();
        const UGameInfoManager* GameInfo = GameInstance->GetSubsystem<UGameInfoManager>();
        if (!Tutorial || !GameInfo)
        {
            std::cerr << "tidewake tutorial: the game instance has no tutorial or game-information manager\n";
            return 1;
        }
        // A tutorial that is not running has two meanings, told apart by the tutorial mode. With
        // the mode off it was finished earlier, which counts as success, so "play" can be repeated
        // on the same save. With the mode on it should have started, which is an error.
        if (!UTutorialRunListener::IsTutorialRunning(*Tutorial))
        {
            if (!GameInfo->IsTutorialMode())
            {
                Out << "The tutorial has ended already; no tutorial step started\n";
                return 0;
            }
            std::cerr << "tidewake tutorial: the tutorial did not start (see the log)\n";
            return 1;
        }
        return Play(Engine, *Tutorial, Out);
    }

private:
    // Steps the engine one frame at a time, lets the player answer what is on screen, then prints
    // the steps completed and the new screen if it differs. Returns the exit code.
    int32 Play(FHostEngine& Engine, UTutorialManagerSubsystem& Tutorial, std::ostream& Out)
    {
        UTutorialRunListener* Listener = NewObject<UTutorialRunListener>(GetTransientPackage());
        // Only a local pointer refers to the listener, and the garbage collector does not see
        // that. Rooting keeps it alive across frames, so each way out has to unroot it.
        Listener->AddToRoot();
        // Listening starts before the first Tick below, since a step completed earlier would not
        // be recorded.
        if (!Listener->Listen(Tutorial))
        {
            Listener->RemoveFromRoot();
            std::cerr << "tidewake tutorial: the tutorial manager has no OnStepComplete event\n";
            return 1;
        }
        // The names must be read before the first call of StepName, which would otherwise print
        // numbers.
        StepNames = ReadStepNames(*Engine.GetGameInstance());
        Out << "Step 0: " << *StepName(0) << "\n";
        FString Screen = DescribeScreen(*Engine.GetGameInstance());
        Out << *Screen << "\n";

        FTutorialPlayer Player(Engine, Out);
        // Number of entries in CompletedSteps already printed. The listener only appends, so
        // entries from this index on are new.
        int32 Reported = 0;
        const UWorld* World = Engine.GetWorld();
        // The time limit as a frame count: 300 seconds at 60 fps are 18000 frames. It is compared
        // with the engine's own frame counter, so game time is measured and not wall time.
        const int64 MaxFrames = int64(MaxSeconds * Engine.GetFps());
        while (UTutorialRunListener::IsTutorialRunning(Tutorial) && Engine.GetFramesRun() < MaxFrames)
        {
            Engine.Tick();
            // React follows Tick so that it sees the tip this frame has put up. TakeActed comes
            // first in the condition below because it also clears its flag; placed later, it could
            // be skipped and report an old action in a later frame.
            Player.React();
            // The screen changes only with a step, something the player did, or a level change.
            bool bScreenMayHaveChanged =
                Player.TakeActed() || Reported < Listener->CompletedSteps.Num() || Engine.GetWorld() != World;
            // Updated only after the comparison above, so a level change is noticed exactly once.
            World = Engine.GetWorld();
            // A single frame may complete several steps, and this prints all of them in order.
            for (; Reported < Listener->CompletedSteps.Num(); ++Reported)
            {
                const int32 Completed = Listener->CompletedSteps[Reported];
                // Frames divided by frame rate give the game time: 150 frames at 60 fps print as
                // 2.50 s.
                Out << "Step " << Completed << " complete (" << *StepName(Completed) << ") at "
                    << *FString::Printf(TEXT("%.2f"), double(Engine.GetFramesRun()) / Engine.GetFps()) << " s\n";
                // The last step has no successor to announce. With no step names at all, this line
                // is left out for every step.
                if (Completed + 1 < StepNames.Num())
                {
                    Out << "Step " << Completed + 1 << ": " << *StepName(Completed + 1) << "\n";
                }
            }
            // Describing the screen walks all widgets and builds strings, so frames without a
            // possible change skip it.
            if (!bScreenMayHaveChanged)
            {
                continue;
            }
            const FString NewScreen = DescribeScreen(*Engine.GetGameInstance());
            // The flag only says that a change is possible; the text decides whether there is
            // anything new to print.
            if (NewScreen != Screen)
            {
                Screen = NewScreen;
                Out << *Screen << "\n";
            }
        }
        Listener->RemoveFromRoot();

        // The loop ends either way, so the state is asked again. A tutorial that finishes in the
        // very last allowed frame still counts as ended.
        if (UTutorialRunListener::IsTutorialRunning(Tutorial))
        {
            Out << "The tutorial did not reach its end within " << MaxSeconds << " s\n";
            return 1;
        }
        Out << "The tutorial has ended after " << Listener->CompletedSteps.Num() << " steps\n";
        // Reaching the end is not enough for success: the save must also be readable, or the exit
        // code is 1.
        return PrintSave(Out);
    }

    // Names in the order the table returns its rows, used as step indices. Empty if the game
    // instance is of another class or has no table.
    static TArray<FString> ReadStepNames(const UGameInstance& GameInstance)
    {
        TArray<FString> Names;
        const UBP_FishGameInstance_C* Game = Cast<UBP_FishGameInstance_C>(&GameInstance);
        if (!Game || !Game->TutorialStepTable)
        {
            return Names;
        }
        TArray<FTutorialStep*> Rows;
        Game->TutorialStepTable->GetAllRows<FTutorialStep>(TEXT("tutorial command"), Rows);
        for (const FTutorialStep* Row : Rows)
        {
            Names.Add(Row->StepName.ToString());
        }
        return Names;
    }

    // Falls back to a number for an index without a name, so index 3 of an empty list gives "step
    // 3".
    FString StepName(int32 Index) const
    {
        return StepNames.IsValidIndex(Index) ? StepNames[Index] : FString::Printf(TEXT("step %d"), Index);
    }

    /** The slot as the next start reads it: the tutorial flag, the ship's hold and the quests. */
    static int32 PrintSave(std::ostream& Out)
    {
        // Loaded from the slot and not taken from memory, so it shows what was really stored. A
        // slot that does not load and one holding another class both end up as null here.
        const UPlayerInfoSaveGame* Save =
            Cast<UPlayerInfoSaveGame>(UGameplayStatics::LoadGameFromSlot(TEXT("GameInfo"), 0));
        if (!Save)
        {
            Out << "The save slot GameInfo could not be read (see the log)\n";
            return 1;
        }
        Out << "Save slot GameInfo (tidewake save show prints all of it):\n";
        Out << "  TutorialMode: " << (Save->TutorialMode ? "true" : "false") << "\n";
        FString Hold;
        for (const FContainerItemSaveData& Item : Save->ShipContainerItems)
        {
            // The separator is written before each item except the first, giving "A at (0, 0), B
            // at (2, 1)".
            Hold += FString::Printf(TEXT("%s%s at (%d, %d)"), Hold.IsEmpty() ? TEXT("") : TEXT(", "),
                                    *Item.RewardItemAssetId.PrimaryAssetName.ToString(), Item.PosX, Item.PosY);
        }
        Out << "  Ship's hold: " << *(Hold.IsEmpty() ? FString(TEXT("empty")) : Hold) << "\n";
        FString Quests;
        for (const FQuestSaveData& Quest : Save->QuestSaveData)
        {
            // Each quest shows its ID, the name of its state and, if it is being followed, a mark.
            Quests += FString::Printf(TEXT("%s%d %s%s"), Quests.IsEmpty() ? TEXT("") : TEXT(", "), Quest.QuestID,
                                      *StaticEnum<EQuestState>()->GetNameStringByValue(int64(Quest.QuestState)),
                                      Quest.bFollowing ? TEXT(" (followed)") : TEXT(""));
        }
        Out << "  Quests: " << *(Quests.IsEmpty() ? FString(TEXT("none")) : Quests) << "\n";
        return 0;
    }

    double MaxSeconds = 300.0;
    TArray<FString> StepNames;
};

THostCommandRegistration<FTutorialCommand> GTutorialCommandRegistration;
} // namespace
