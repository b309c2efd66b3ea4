// A game instance over quest assets written for the test, a listener that records the quest manager's events, and
// readers of what the save slot holds.
#pragma once

#include "Data/PlayerInfoSaveGame.h"
#include "DataAsset/QuestAsset.h"
#include "GameplayTagsManager.h"
#include "Gameplay/Subsystem/QuestManager.h"
#include "Kismet/GameplayStatics.h"
#include "TestSupport/EngineTestFixture.h"
#include "QuestManagerTestFixture.generated.h"

#include <string>

/** Records both events in the order they were raised, as a Blueprint binding would see them. */
UCLASS()
class UQuestEventListener : public UObject
{
    GENERATED_BODY()

public:
    struct FHeard
    {
        bool bStateChange = false;
        int32 QuestID = 0;
        EQuestState State = EQuestState::NotStarted;
        int32 ObjectiveIndex = INDEX_NONE;

        bool operator==(const FHeard& Other) const = default;
    };

    static FHeard State(int32 QuestID, EQuestState State) { return {true, QuestID, State, INDEX_NONE}; }
    static FHeard Objective(int32 QuestID, int32 Index) { return {false, QuestID, EQuestState::NotStarted, Index}; }

    UFUNCTION()
    void HandleStateChanged(int32 QuestID, EQuestState QuestState)
    {
        Heard.Add(State(QuestID, QuestState));
        if (OnState)
        {
            OnState(QuestID, QuestState);
        }
    }

    UFUNCTION()
    void HandleObjectiveUpdated(int32 QuestID, int32 ObjectiveIndex)
    {
        Heard.Add(Objective(QuestID, ObjectiveIndex));
        if (OnObjective)
        {
            OnObjective(QuestID, ObjectiveIndex);
        }
    }

    TArray<FHeard> Heard;
    /** Run inside the broadcasts, as Blueprint handlers would. */
    TFunction<void(int32, EQuestState)> OnState;
    TFunction<void(int32, int32)> OnObjective;
};

class FQuestManagerTest : public FEngineTestFixture
{
protected:
    void SetUp() override
    {
        FEngineTestFixture::SetUp();
        Env().WriteConfigFile(TEXT("Game"), TEXT("[/Script/Engine.AssetManagerSettings]\n"
                                                 "+PrimaryAssetTypesToScan=(PrimaryAssetType=\"QuestAsset\","
                                                 "AssetBaseClass=\"/Script/Tidewake.QuestAsset\","
                                                 "Directories=((Path=\"/Game/Data/Quests\")))\n"));
        Env().WriteConfigFile(TEXT("GameplayTags"), TEXT("[/Script/GameplayTags.GameplayTagsSettings]\n"
                                                         "+GameplayTagList=(Tag=\"Quest.Fish\",DevComment=\"\")\n"
                                                         "+GameplayTagList=(Tag=\"Quest.Fish.Carp\",DevComment=\"\")\n"
                                                         "+GameplayTagList=(Tag=\"Quest.Fish.Eel\",DevComment=\"\")\n"
                                                         "+GameplayTagList=(Tag=\"Quest.Shark\",DevComment=\"\")\n"));
        UGameplayTagsManager::Get().EditorRefreshGameplayTagTree();
    }

    void TearDown() override
    {
        if (Listener)
        {
            Listener->RemoveFromRoot();
            Listener = nullptr;
        }
        FEngineTestFixture::TearDown();
    }

    /** An objective's JSON: the tag to count ("" for the empty tag) and the required amount. */
    static std::string Objective(const std::string& Tag, int32 RequiredAmount)
    {
        return "{\"TargetID\": {\"QuestTargetName\": \"" + Tag + "\", \"TargetTag\": \"" + Tag +
               "\"}, \"RequiredAmount\": " + std::to_string(RequiredAmount) + "}";
    }

    /** Writes /Game/Data/Quests/<Name>; the asset manager lists quests in path order, so names order them. Extra
     *  is more JSON members, each followed by a comma. */
    void WriteQuest(const std::string& Name, int32 QuestID, const std::string& Objectives,
                    const std::string& Extra = std::string())
    {
        const std::string Text = "{\"Class\": \"/Script/Tidewake.QuestAsset\", \"Properties\": {" + Extra +
                                 "\"QuestID\": " + std::to_string(QuestID) + ", \"QuestName\": \"" + Name +
                                 "\", \"Objectives\": [" + Objectives + "]}}\n";
        Env().WriteContentFile(FString::Printf(TEXT("Data/Quests/%s.json"), Name.c_str()), FString(Text.c_str()));
    }

    void WriteDialogue(const std::string& Name)
    {
        Env().WriteContentFile(FString::Printf(TEXT("Data/Dialogues/%s.json"), Name.c_str()),
                               TEXT("{\"Class\": \"/Script/Dialogue.DialogueAsset\", \"Properties\": {}}\n"));
    }

    static std::string DialogueTrigger(const std::string& Name)
    {
        return "\"DialogueTrigger\": \"/Game/Data/Dialogues/" + Name + "." + Name + "\", ";
    }

    /** Creates the game instance, which loads the slot and the quests, and listens to the quest manager. */
    UQuestManager* StartGame()
    {
        CreateGameInstance();
        Quests = GetGameInstance()->GetSubsystem<UQuestManager>();
        if (!Listener)
        {
            Listener = NewObject<UQuestEventListener>();
            Listener->AddToRoot();
        }
        Quests->OnQuestStateChanged.AddDynamic(Listener, &UQuestEventListener::HandleStateChanged);
        Quests->OnQuestObjectiveUpdated.AddDynamic(Listener, &UQuestEventListener::HandleObjectiveUpdated);
        return Quests;
    }

    /** Ends the running game instance as the engine does at exit, so the next StartGame starts from the slot. */
    void QuitGame()
    {
        GetGameInstance()->Shutdown();
        GEngine->GameInstance = nullptr;
        Quests = nullptr;
    }

    template <class T> static T* Load(const std::string& Folder, const std::string& Name)
    {
        return LoadObject<T>(nullptr,
                             *FString::Printf(TEXT("/Game/Data/%s/%s.%s"), Folder.c_str(), Name.c_str(), Name.c_str()));
    }
    static UQuestAsset* Quest(const std::string& Name) { return Load<UQuestAsset>("Quests", Name); }
    static FGameplayTag Tag(const TCHAR* Name) { return FGameplayTag::RequestGameplayTag(FName(Name)); }

    int32 SavesWritten()
    {
        int32 Count = 0;
        for (const FString& Line : Log().Lines())
        {
            Count += Line.Contains(TEXT("存档保存成功")) ? 1 : 0;
        }
        return Count;
    }

    /** The quest records of the slot on disk; empty when there is no slot. */
    static TArray<FQuestSaveData> SlotRecords()
    {
        const auto* Saved = Cast<UPlayerInfoSaveGame>(UGameplayStatics::LoadGameFromSlot(TEXT("GameInfo"), 0));
        return Saved ? Saved->QuestSaveData : TArray<FQuestSaveData>();
    }

    TArray<FQuestProgress> Progress(int32 QuestID) const
    {
        TArray<FQuestProgress> Result;
        EXPECT_TRUE(Quests->GetQuestProgress(QuestID, Result)) << "quest " << QuestID << " has no entry";
        return Result;
    }

    UQuestManager* Quests = nullptr;
    UQuestEventListener* Listener = nullptr;
};

inline std::ostream& operator<<(std::ostream& Stream, const FQuestProgress& Progress)
{
    return Stream << "{" << Progress.CurrentProgress << ", " << (Progress.bCompleted ? "done" : "open") << "}";
}

inline std::ostream& operator<<(std::ostream& Stream, const UQuestEventListener::FHeard& Heard)
{
    if (Heard.bStateChange)
    {
        return Stream << "State(" << Heard.QuestID << ", " << int32(Heard.State) << ")";
    }
    return Stream << "Objective(" << Heard.QuestID << ", " << Heard.ObjectiveIndex << ")";
}
