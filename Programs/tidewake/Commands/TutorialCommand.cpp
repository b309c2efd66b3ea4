// "tutorial": starts the game as a player would and plays the bundled tutorial to its end, printing each step,
// what the viewport shows as it changes, and the save at the end. Once the tutorial has ended, a new run says so
// and starts no step.
#include "Engine/GameInstance.h"
#include "Gameplay/Subsystem/GameInfoManager.h"
#include "Gameplay/Subsystem/TutorialManagerSubsystem.h"
#include "HostCommand.h"
#include "HostEngine.h"
#include "Kismet/GameplayStatics.h"
#include "Data/PlayerInfoSaveGame.h"
#include "TutorialRun.h"
#include "TutorialRunListener.h"

#include <iostream>
#include <ostream>

namespace
{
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
        return PlayTutorialToItsEnd(Engine, *Tutorial, Out, MaxSeconds) ? PrintSave(Out) : 1;
    }

private:
    /** The slot as the next start reads it: the tutorial flag, the ship's hold and the quests. */
    static int32 PrintSave(std::ostream& Out)
    {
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
            Hold += FString::Printf(TEXT("%s%s at (%d, %d)"), Hold.IsEmpty() ? TEXT("") : TEXT(", "),
                                    *Item.RewardItemAssetId.PrimaryAssetName.ToString(), Item.PosX, Item.PosY);
        }
        Out << "  Ship's hold: " << *(Hold.IsEmpty() ? FString(TEXT("empty")) : Hold) << "\n";
        FString Quests;
        for (const FQuestSaveData& Quest : Save->QuestSaveData)
        {
            Quests += FString::Printf(TEXT("%s%d %s%s"), Quests.IsEmpty() ? TEXT("") : TEXT(", "), Quest.QuestID,
                                      *StaticEnum<EQuestState>()->GetNameStringByValue(int64(Quest.QuestState)),
                                      Quest.bFollowing ? TEXT(" (followed)") : TEXT(""));
        }
        Out << "  Quests: " << *(Quests.IsEmpty() ? FString(TEXT("none")) : Quests) << "\n";
        return 0;
    }

    double MaxSeconds = 300.0;
};

THostCommandRegistration<FTutorialCommand> GTutorialCommandRegistration;
} // namespace
