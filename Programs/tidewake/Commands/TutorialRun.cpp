/*
 * Runs a tutorial that has already started and reports on it as text. PlayTutorialToItsEnd
 * attaches a listener for completed steps, then repeats a frame loop: tick the engine, let the
 * tutorial player react, print new completions, and print the screen if its description changed.
 * The helpers turn widgets, the viewport and the step table into strings. The caller must have
 * started the engine and the tutorial, because the loop does not run at all for a tutorial that is
 * not running.
 */
#include "TutorialRun.h"

#include "Blueprint/GameViewportSubsystem.h"
#include "Blueprints/BP_FishGameInstance.h"
#include "Blueprints/TutorialTips.h"
#include "Blueprints/UMG_MainHud.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Gameplay/Subsystem/TutorialManagerSubsystem.h"
#include "HostEngine.h"
#include "Kismet/GameplayStatics.h"
#include "TutorialPlayer.h"
#include "TutorialRunListener.h"
#include "UObject/Package.h"
#include "Widget/DialogueWidget_Base.h"

#include <iostream>
#include <ostream>

namespace
{
// The casts pick out dialogue windows, the main HUD and tutorial tips; a dialogue window without
// an asset is still listed, as having no dialogue.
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

// The returned text doubles as the state compared between frames, so it must contain everything
// whose change should be printed.
FString DescribeScreen(const UGameInstance& GameInstance)
{
    const UGameViewportSubsystem* Viewport = UGameViewportSubsystem::Get(&GameInstance);
    const UWorld* World = GameInstance.GetWorld();
    FString Text = FString::Printf(TEXT("  Viewport in %s%s:"), World ? *World->GetMapName() : TEXT("no level"),
                                   UGameplayStatics::IsGamePaused(World) ? TEXT(" (paused)") : TEXT(""));
    const TArray<UWidget*> Widgets = Viewport ? Viewport->GetWidgets() : TArray<UWidget*>();
    // Also taken when there is no viewport, which keeps the loop below from using a null Viewport.
    if (Widgets.IsEmpty())
    {
        return Text + TEXT(" nothing");
    }
    // Top first, as a player sees it.
    for (int32 Index = Widgets.Num() - 1; Index >= 0; --Index)
    {
        Text += FString::Printf(TEXT("\n    [%d] %s"), Viewport->GetWidgetSlot(Widgets[Index]).ZOrder,
                                *DescribeWidget(*Widgets[Index]));
    }
    return Text;
}

// The position of a row becomes its step index. Without the expected game instance class or its
// table the list is empty, and the run goes on with numbered steps.
TArray<FString> ReadStepNames(const UGameInstance& GameInstance)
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

// Accepts any index: one outside the list, such as 7 in a list of five, gives "step 7".
FString StepName(const TArray<FString>& StepNames, int32 Index)
{
    return StepNames.IsValidIndex(Index) ? StepNames[Index] : FString::Printf(TEXT("step %d"), Index);
}

} // namespace

bool PlayTutorialToItsEnd(FHostEngine& Engine, UTutorialManagerSubsystem& Tutorial, std::ostream& Out,
                          double MaxSeconds)
{
    UTutorialRunListener* Listener = NewObject<UTutorialRunListener>(GetTransientPackage());
    // Rooted because a local pointer does not protect an object from garbage collection while
    // frames run. Both the failure return and the normal path remove the root again.
    Listener->AddToRoot();
    if (!Listener->Listen(Tutorial))
    {
        Listener->RemoveFromRoot();
        std::cerr << "tidewake tutorial: the tutorial manager has no OnStepComplete event\n";
        return false;
    }
    // Read once up front, since the table is only needed for labels.
    const TArray<FString> StepNames = ReadStepNames(*Engine.GetGameInstance());
    Out << "Step 0: " << *StepName(StepNames, 0) << "\n";
    FString Screen = DescribeScreen(*Engine.GetGameInstance());
    Out << *Screen << "\n";

    FTutorialPlayer Player(Engine, Out);
    // Index of the first completion not yet printed; it trails the list that the listener fills
    // during Tick or React.
    int32 Reported = 0;
    const UWorld* World = Engine.GetWorld();
    // A limit of 10 seconds at 30 fps allows 300 frames. Frames the engine ran before this call
    // count too, as its total is what gets compared.
    const int64 MaxFrames = int64(MaxSeconds * Engine.GetFps());
    while (UTutorialRunListener::IsTutorialRunning(Tutorial) && Engine.GetFramesRun() < MaxFrames)
    {
        Engine.Tick();
        // React must come before the check below, which asks whether it acted. That question
        // resets the player's flag, so it stands first, where short-circuiting cannot skip it.
        Player.React();
        // The screen changes only with a step, something the player did, or a level change.
        bool bScreenMayHaveChanged =
            Player.TakeActed() || Reported < Listener->CompletedSteps.Num() || Engine.GetWorld() != World;
        // Remembers the level for the next frame; doing so before the check above would hide every
        // level change.
        World = Engine.GetWorld();
        for (; Reported < Listener->CompletedSteps.Num(); ++Reported)
        {
            const int32 Completed = Listener->CompletedSteps[Reported];
            Out << "Step " << Completed << " complete (" << *StepName(StepNames, Completed) << ") at "
                << *FString::Printf(TEXT("%.2f"), double(Engine.GetFramesRun()) / Engine.GetFps()) << " s\n";
            // Announces the next step only if the table has one, so nothing follows the last step.
            if (Completed + 1 < StepNames.Num())
            {
                Out << "Step " << Completed + 1 << ": " << *StepName(StepNames, Completed + 1) << "\n";
            }
        }
        if (!bScreenMayHaveChanged)
        {
            continue;
        }
        const FString NewScreen = DescribeScreen(*Engine.GetGameInstance());
        // An action or a level change may leave the description as it was, in which case nothing
        // is printed twice.
        if (NewScreen != Screen)
        {
            Screen = NewScreen;
            Out << *Screen << "\n";
        }
    }
    Listener->RemoveFromRoot();

    // Separates the two reasons for leaving the loop: still running means that the frame limit was
    // hit.
    if (UTutorialRunListener::IsTutorialRunning(Tutorial))
    {
        Out << "The tutorial did not reach its end within " << MaxSeconds << " s\n";
        return false;
    }
    Out << "The tutorial has ended after " << Listener->CompletedSteps.Num() << " steps\n";
    return true;
}
