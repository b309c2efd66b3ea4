// The whole game as "play" runs it, on the bundled content: what the save holds after one game and after a second
// that continues from it, a seeded game played twice, and the faults met on the way.
#include "Data/PlayerInfoSaveGame.h"
#include "HostCommand.h"
#include "Misc/Paths.h"
#include "Play/PlayFlow.h"
#include "SaveGameSystem.h"
#include "TestSupport/TestEnvironment.h"
#include "UObject/GarbageCollection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// Runs whole games against save folders under the test's root and checks what each game printed
// and what it left on disk. A test may first put a save file in place or change a copy of the
// content, then starts a game in a forked child whose text and exit code come back through a pipe.
// The parent then reads the save file back and compares it with counts taken from that text, so
// most expected numbers come from the run itself. State passes from one game to the next only
// through the files on disk, so naming the same save folder again continues a game and a new name
// starts a fresh one.
struct FGameRun
{
    // Stays -1 when the game gave no exit code of its own, either because the pipe could not be
    // made or because a signal ended the child.
    int32 ExitCode = -1;
    std::string Account;
};

// Counts occurrences that do not overlap, not lines: a line holding Part twice adds two. Part must
// not be empty, because the search position would then never move on.
int32 CountLines(const std::string& Account, const std::string& Part)
{
    int32 Count = 0;
    for (size_t At = Account.find(Part); At != std::string::npos; At = Account.find(Part, At + Part.size()))
    {
        ++Count;
    }
    return Count;
}

class PlayFlow : public ::testing::Test
{
protected:
    /** The bundled Content/ and Config/ copied into the test's folder, so a test may change them. */
    void CopyBundledContent()
    {
        const fs::path Source(TIDEWAKE_SOURCE_DIR);
        const fs::path Target = fs::path(std::string(*Environment.GetRootDir())) / "Bundle";
        fs::create_directories(Target);
        fs::copy(Source / "Content", Target / "Content", fs::copy_options::recursive);
        fs::copy(Source / "Config", Target / "Config", fs::copy_options::recursive);
        // Later calls of Play and ContentFile use the copy, so this has to run before the first
        // game whose content a test means to change.
        ContentDir = (Target / "Content").string();
    }

    // Resolves against the current ContentDir. Only after CopyBundledContent is that the test's
    // own copy, so call that before deleting or editing anything through this path.
    fs::path ContentFile(const std::string& RelativePath) const { return fs::path(ContentDir) / RelativePath; }

    /** One game in a process of its own, as "tidewake play" runs: nothing of an earlier game in this process (a
     *  loaded asset, a bound event) can reach it. */
    FGameRun Play(const std::string& SavedFolder, FPlaySettings Settings = FPlaySettings())
    {
        FHostOptions Options;
        Options.ContentDir = FString(ContentDir.c_str());
        Options.SavedDir = Environment.GetRootDir() / FString(SavedFolder.c_str());
        int Pipe[2];
        FGameRun Run;
        if (pipe(Pipe) != 0)
        {
            ADD_FAILURE() << "no pipe for the game's account";
            return Run;
        }
        const pid_t Child = fork();
        if (Child == 0)
        {
            close(Pipe[0]);
            // Applied in the child only, so the folders set for the game never replace those of
            // the test process.
            ApplyHostOptions(Options);
            // The account is gathered in memory and sent once the game has returned. A game that
            // crashes therefore leaves an empty account, and the exit code of -1 is what shows the
            // crash.
            std::ostringstream Out;
            const int32 ExitCode = RunPlay(Options, Settings, Out);
            const std::string Account = Out.str();
            // write may take only part of the text, because a pipe has limited room, so the loop
            // goes on from the first byte not yet sent.
            for (size_t Written = 0; Written < Account.size();)
            {
                const ssize_t Result = write(Pipe[1], Account.data() + Written, Account.size() - Written);
                if (Result <= 0)
                {
                    break;
                }
                Written += size_t(Result);
            }
            close(Pipe[1]);
            // _exit ends the child without running the exit handlers and static destructors it
            // inherited from the test process, and without flushing that process's buffered output
            // a second time. Returning instead would let the child carry on with the remaining
            // tests.
            _exit(ExitCode);
        }
        // The parent's copy of the write end must go before the loop below: read reports the end
        // of the data only when no process holds that end open.
        close(Pipe[1]);
        char Buffer[4096];
        // The pipe is emptied before waitpid. In the other order a long account would fill the
        // pipe, the child would block in write, and both processes would wait for each other.
        for (ssize_t Read; (Read = read(Pipe[0], Buffer, sizeof(Buffer))) > 0;)
        {
            Run.Account.append(Buffer, size_t(Read));
        }
        close(Pipe[0]);
        int Status = 0;
        waitpid(Child, &Status, 0);
        Run.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
        return Run;
    }

    /** The save the last game left in SavedFolder, read back from its slot; null when there is none. */
    UPlayerInfoSaveGame* ReadSave(const std::string& SavedFolder)
    {
        const FString SaveGames = Environment.GetRootDir() / FString(SavedFolder.c_str()) / TEXT("SaveGames");
        FSaveGameData Data;
        FString Error;
        const std::string File = std::string(*(SaveGames / TEXT("GameInfo.sav")));
        std::ifstream Stream(File, std::ios::binary);
        const std::string Bytes((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
        TArray<uint8> Raw;
        Raw.Append(reinterpret_cast<const uint8*>(Bytes.data()), int32(Bytes.size()));
        // A missing file and an empty one both arrive here as no bytes and give null, as do bytes
        // the format refuses.
        if (Bytes.empty() || !FSaveGameFormat::Read(Raw, Data, Error))
        {
            return nullptr;
        }
        // The cast gives null for a readable save of another class, so a result that is not null
        // is proof of the right kind of save as well.
        UPlayerInfoSaveGame* Save = Cast<UPlayerInfoSaveGame>(FSaveGameReflection::CreateObject(Data, FString()));
        if (Save)
        {
            // Rooted so that a garbage collection cannot free it while a test still holds the
            // plain pointer. Tests compare an earlier save with a later one, so several may be
            // alive at once.
            Save->AddToRoot();
            Kept.Add(Save);
        }
        return Save;
    }

    // Puts a save in place before a game has run, so the folder may not exist yet and is created
    // first.
    void WriteSave(const std::string& SavedFolder, const UPlayerInfoSaveGame& Save)
    {
        const fs::path SaveGames = fs::path(std::string(*Environment.GetRootDir())) / SavedFolder / "SaveGames";
        fs::create_directories(SaveGames);
        const TArray<uint8> Bytes = FSaveGameFormat::Write(FSaveGameReflection::Capture(Save));
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before a game is started on it.
        std::ofstream(SaveGames / "GameInfo.sav", std::ios::binary)
            .write(reinterpret_cast<const char*>(Bytes.GetData()), Bytes.Num());
    }

    // Objects must leave the root set before the collection, or it would keep them. This runs
    // before the fixture's members are destroyed, so Environment still exists while the objects
    // are freed.
    void TearDown() override
    {
        for (UObject* Object : Kept)
        {
            Object->RemoveFromRoot();
        }
        CollectGarbage();
    }

    // The result points into the save's own array, so it is good only while the save lives and
    // that array is unchanged. Null means the save has no record of the quest.
    static const FQuestSaveData* FindQuest(const UPlayerInfoSaveGame& Save, int32 QuestID)
    {
        return Save.QuestSaveData.FindByPredicate([QuestID](const FQuestSaveData& Record)
                                                  { return Record.QuestID == QuestID; });
    }

    FTestEnvironment Environment;
    // Starts out as the source tree's own folder, which tests must only read.
    std::string ContentDir = std::string(TIDEWAKE_SOURCE_DIR) + "/Content";
    TArray<UObject*> Kept;
};

// Compares only the name part of the asset id, not its type, and counts a record whether or not
// its asset still loads.
int32 CountInHold(const UPlayerInfoSaveGame& Save, const TCHAR* RewardName)
{
    return Save.ShipContainerItems
        .FilterByPredicate([RewardName](const FContainerItemSaveData& Item)
                           { return Item.RewardItemAssetId.PrimaryAssetName == FName(RewardName); })
        .Num();
}

FPlaySettings Seeded(int32 Seed)
{
    FPlaySettings Settings;
    Settings.Seed = Seed;
    return Settings;
}
} // namespace

// Both games use the folder "Saved" but different seeds, so what the second one knows of the first
// can only come from the save file.
TEST_F(PlayFlow, ASecondGameContinuesFromTheSaveTheFirstLeft)
{
    const FGameRun First = Play("Saved", Seeded(42));
    ASSERT_EQ(First.ExitCode, 0) << First.Account;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(First.Account.rfind("Seed 42\n", 0), 0u) << "the seed is the first line";
    EXPECT_NE(First.Account.find("new game"), std::string::npos);
    EXPECT_NE(First.Account.find("battle opened: Doreve with enemyConfig=/Game/Data/Fish/Carp.Carp"), std::string::npos)
        << "the bundled input script sails to the carp shoal's bite";

    const UPlayerInfoSaveGame* AfterFirst = ReadSave("Saved");
    ASSERT_NE(AfterFirst, nullptr);
    // The hold: exactly the catches the account placed, each a catch of the bundled fish.
    EXPECT_EQ(AfterFirst->ShipContainerShapeID.ToString(), TEXT("ShapeAsset:Hull3"));
    EXPECT_EQ(AfterFirst->ShipAssetID.ToString(), TEXT("ShipConfigAsset:DA_Skiff"));
    // Catches reach the hold in two ways, each with its own wording in the account, so both counts
    // are needed to match the number of items saved.
    EXPECT_EQ(AfterFirst->ShipContainerItems.Num(),
              CountLines(First.Account, "placed in the hold") + CountLines(First.Account, "Player: stows"))
        << "the catches the tutorial's player stowed and those of the battles";
    EXPECT_GT(CountLines(First.Account, "placed in the hold"), 0);
    // The defeated fish: the fish at sea, every battle node's carp, the boss shark last.
    EXPECT_EQ(AfterFirst->Fish_defeated_IDS.Num(), CountLines(First.Account, "recorded as defeated"));
    EXPECT_EQ(CountLines(First.Account, "Winner: 玩家"), AfterFirst->Fish_defeated_IDS.Num())
        << "every fish recorded was beaten in a battle the account summarises, and only those";
    // Guards the index and Last() below, and makes sure that they name two different entries.
    ASSERT_GE(AfterFirst->Fish_defeated_IDS.Num(), 2);
    EXPECT_EQ(AfterFirst->Fish_defeated_IDS[0], 1);
    EXPECT_EQ(AfterFirst->Fish_defeated_IDS.Last(), 2);
    // The quests: the dialogue's quest accepted in the harbour, the chain by prerequisites advanced by catches.
    const FQuestSaveData* Lighthouse = FindQuest(*AfterFirst, 3);
    ASSERT_NE(Lighthouse, nullptr) << "the tutorial's quest step";
    EXPECT_EQ(Lighthouse->QuestState, EQuestState::InProgress);
    EXPECT_TRUE(Lighthouse->bFollowing);
    const FQuestSaveData* FishMarket = FindQuest(*AfterFirst, 5);
    ASSERT_NE(FishMarket, nullptr) << "offered by the fishmonger's dialogue";
    // The seed decides how many perch are caught, so the expected state is worked out from the
    // account: one stored perch leaves the quest in progress, two or more complete it.
    EXPECT_EQ(FishMarket->QuestState, CountLines(First.Account, "鲈鱼 placed in the hold") >= 2
                                          ? EQuestState::Completed
                                          : EQuestState::InProgress);
    const FQuestSaveData* FirstCatch = FindQuest(*AfterFirst, 1);
    ASSERT_NE(FirstCatch, nullptr);
    const int32 SardinesStored = CountLines(First.Account, "沙丁鱼 placed in the hold");
    EXPECT_EQ(FirstCatch->QuestState, SardinesStored >= 3 ? EQuestState::Completed : EQuestState::InProgress);
    // The next quest is looked for only once this one is complete. With two sardines stored the
    // state must be InProgress and quest 2 is not checked; with three it must be Completed and
    // quest 2 must have a record.
    if (SardinesStored >= 3)
    {
        EXPECT_NE(FindQuest(*AfterFirst, 2), nullptr) << "the next quest of the chain is accepted";
    }
    // The tutorial ran to its end in the first game, and starts no step in the second.
    EXPECT_NE(First.Account.find("The tutorial has ended after"), std::string::npos);
    // This saved flag carries the end of the tutorial over to the next game.
    EXPECT_FALSE(AfterFirst->TutorialMode);

    const FGameRun Second = Play("Saved", Seeded(43));
    ASSERT_EQ(Second.ExitCode, 0) << Second.Account;
    EXPECT_NE(Second.Account.find("save loaded"), std::string::npos);
    EXPECT_EQ(Second.Account.find("new game"), std::string::npos);
    EXPECT_NE(Second.Account.find("the tutorial ended in an earlier game; no step starts"), std::string::npos);
    EXPECT_NE(Second.Account.find("nobody in the harbour has anything new to say"), std::string::npos)
        << "the dialogue's quest was accepted in the first game";

    // A second object read from the same slot. AfterFirst still holds the first game's state,
    // although the file behind it has since been written again.
    const UPlayerInfoSaveGame* AfterSecond = ReadSave("Saved");
    ASSERT_NE(AfterSecond, nullptr);
    EXPECT_FALSE(AfterSecond->TutorialMode);
    // Stops the test here if the hold shrank, since the loop indexes the later list by the length
    // of the earlier one.
    ASSERT_GE(AfterSecond->ShipContainerItems.Num(), AfterFirst->ShipContainerItems.Num());
    for (int32 Index = 0; Index < AfterFirst->ShipContainerItems.Num(); ++Index)
    {
        EXPECT_EQ(AfterSecond->ShipContainerItems[Index].RewardItemAssetId,
                  AfterFirst->ShipContainerItems[Index].RewardItemAssetId)
            << "the hold keeps what the first game stored, item " << Index;
    }
    // Defeated fish add up over games: the second save must hold the first game's entries plus one
    // for each defeat the second account reports.
    EXPECT_EQ(AfterSecond->Fish_defeated_IDS.Num(),
              AfterFirst->Fish_defeated_IDS.Num() + CountLines(Second.Account, "recorded as defeated"));
    const FQuestSaveData* FirstCatchAfter = FindQuest(*AfterSecond, 1);
    ASSERT_NE(FirstCatchAfter, nullptr);
    // A quest still in progress may rightly have moved on in the second game, so only a completed
    // one has a state that can be foretold.
    if (FirstCatch->QuestState == EQuestState::Completed)
    {
        EXPECT_EQ(FirstCatchAfter->QuestState, EQuestState::Completed) << "a completed quest stays completed";
    }
}

TEST_F(PlayFlow, OneSeedFromOneStartPlaysTheSameGameByteForByte)
{
    // Each game gets an unused folder so that both begin without a save. Sharing one would make
    // the second game continue the first and print a different account.
    const FGameRun A = Play("SavedA", Seeded(20261229));
    const FGameRun B = Play("SavedB", Seeded(20261229));
    ASSERT_EQ(A.ExitCode, 0) << A.Account;
    EXPECT_EQ(A.Account, B.Account);

    FPlaySettings Logged = Seeded(20261229);
    Logged.bLog = true;
    const FGameRun C = Play("SavedC", Logged);
    const FGameRun D = Play("SavedD", Logged);
    // Anything that varies between runs, such as a time of day, a process id or the save folder's
    // name, would break this if it reached the output.
    EXPECT_EQ(C.Account, D.Account) << "the engine's log lines are as reproducible as the account";
    // Shows that the log really was switched on, so the comparison above covered log lines too.
    EXPECT_NE(C.Account.find("LogTemp: Warning: 存档保存成功"), std::string::npos);
    EXPECT_EQ(A.Account.find("存档保存成功"), std::string::npos) << "without --log only errors are shown";
}

TEST_F(PlayFlow, ADamagedSaveIsKeptAsideAndANewGameStarts)
{
    const fs::path SaveGames = fs::path(std::string(*Environment.GetRootDir())) / "Saved" / "SaveGames";
    fs::create_directories(SaveGames);
    const std::string Garbage = "not a save game at all";
    std::ofstream(SaveGames / "GameInfo.sav", std::ios::binary) << Garbage;

    const FGameRun Run = Play("Saved", Seeded(5));
    // The exit code reports that a fault was met, not that the game stopped: the checks below find
    // it played through to its save.
    EXPECT_EQ(Run.ExitCode, 1) << "a fault was met";
    EXPECT_NE(Run.Account.find("is damaged"), std::string::npos) << Run.Account;
    EXPECT_NE(Run.Account.find("new game"), std::string::npos);
    EXPECT_NE(Run.Account.find("== Save"), std::string::npos) << "the game went on to its end";

    std::ifstream KeptFile(SaveGames / "GameInfo.sav.damaged", std::ios::binary);
    const std::string KeptBytes((std::istreambuf_iterator<char>(KeptFile)), std::istreambuf_iterator<char>());
    EXPECT_EQ(KeptBytes, Garbage) << "the damaged file is kept as it was";
    // ReadSave gives null for the garbage, so a result here means a readable save now stands in
    // the slot under the original name.
    EXPECT_NE(ReadSave("Saved"), nullptr);
}

TEST_F(PlayFlow, ASaveOfAnotherKindIsNeitherLoadedNorWrittenOver)
{
    const fs::path SaveGames = fs::path(std::string(*Environment.GetRootDir())) / "Saved" / "SaveGames";
    fs::create_directories(SaveGames);
    // Unlike the damaged file, this one is well formed and differs only in the class its header
    // names, so it has to be refused for its kind and not for its bytes.
    FSaveGameData Data;
    Data.Header.SaveGameClassName = TEXT("/Script/TidewakeTests.TestCoinsSaveGame");
    const TArray<uint8> Bytes = FSaveGameFormat::Write(Data);
    std::ofstream(SaveGames / "GameInfo.sav", std::ios::binary)
        .write(reinterpret_cast<const char*>(Bytes.GetData()), Bytes.Num());
    const auto Before = fs::file_size(SaveGames / "GameInfo.sav");

    const FGameRun Run = Play("Saved", Seeded(5));
    EXPECT_EQ(Run.ExitCode, 1);
    EXPECT_NE(Run.Account.find("not this game's save"), std::string::npos) << Run.Account;
    EXPECT_EQ(Run.Account.find("== Tutorial"), std::string::npos) << "the game stops before it could write";
    EXPECT_EQ(fs::file_size(SaveGames / "GameInfo.sav"), Before);
}

TEST_F(PlayFlow, AFullHoldSendsTheCatchBackAndOnlyStoredCatchesCountForQuests)
{
    // A game saved after the tutorial, with a hold of two cells: a sardine fits, a perch beside it does not.
    UPlayerInfoSaveGame* Saved = NewObject<UPlayerInfoSaveGame>();
    // With the tutorial over, no catch is stowed by it, so the two cells are filled by battle
    // catches alone.
    Saved->TutorialMode = false;
    Saved->ShipAssetID = FPrimaryAssetId(TEXT("ShipConfigAsset"), TEXT("DA_Skiff"));
    Saved->ShipContainerShapeID = FPrimaryAssetId(TEXT("ShapeAsset"), TEXT("Item2x1"));
    Saved->PlayerContainerShapeID = FPrimaryAssetId(TEXT("ShapeAsset"), TEXT("Warehouse"));
    WriteSave("Saved", *Saved);

    const FGameRun Run = Play("Saved", Seeded(9));
    // Running out of room is ordinary play and not a fault, so the exit code stays 0.
    EXPECT_EQ(Run.ExitCode, 0) << Run.Account;
    EXPECT_NE(Run.Account.find("no room in the hold for 鲈鱼"), std::string::npos) << Run.Account;
    const UPlayerInfoSaveGame* Save = ReadSave("Saved");
    ASSERT_NE(Save, nullptr);
    EXPECT_EQ(Save->ShipContainerItems.Num(), 2) << "two sardines fill the hold";
    EXPECT_EQ(CountInHold(*Save, TEXT("Sardine")), 2);
    const FQuestSaveData* FirstCatch = FindQuest(*Save, 1);
    ASSERT_NE(FirstCatch, nullptr);
    EXPECT_EQ(FirstCatch->QuestState, EQuestState::InProgress);
    // The quest needs three stored sardines. The hold takes two, so progress stops at 2 however
    // many more are caught.
    EXPECT_EQ(FirstCatch->ObjectiveProgress[0], 2) << "sardines sent back to the sea do not count";
    EXPECT_EQ(Save->Fish_defeated_IDS.Num(), CountLines(Run.Account, "recorded as defeated"))
        << "a fish beaten is defeated whether or not its catch found room";
}

TEST_F(PlayFlow, ACatchWhoseContentIsGoneKeepsItsRecordAndIsReported)
{
    CopyBundledContent();
    // The first game runs on complete content so that a perch gets into the save. The seed must be
    // one that stores at least one, which the check on PerchBefore makes certain.
    ASSERT_EQ(Play("Saved", Seeded(11)).ExitCode, 0);
    const UPlayerInfoSaveGame* Before = ReadSave("Saved");
    ASSERT_NE(Before, nullptr);
    const int32 PerchBefore = CountInHold(*Before, TEXT("Perch"));
    ASSERT_GT(PerchBefore, 0);

    // Removed between the games. The next one is a new process with no perch already loaded, so it
    // has to meet the missing file.
    fs::remove(ContentFile("Data/Rewards/Perch.json"));
    const FGameRun Run = Play("Saved", Seeded(12));
    EXPECT_EQ(Run.ExitCode, 1) << "the carp's perch cannot be caught any more";
    EXPECT_NE(Run.Account.find("no longer loads; its record is kept"), std::string::npos) << Run.Account;
    const UPlayerInfoSaveGame* After = ReadSave("Saved");
    ASSERT_NE(After, nullptr);
    const int32 PerchAfter = CountInHold(*After, TEXT("Perch"));
    // Equality covers both directions: a lower count would mean a saved record was dropped, and a
    // higher one that a perch was caught without its content.
    EXPECT_EQ(PerchAfter, PerchBefore) << "nothing saved is lost";
}

TEST_F(PlayFlow, AMapConfigurationThatDoesNotLoadSkipsTheMapButTheGameGoesOn)
{
    FPlaySettings Settings = Seeded(3);
    Settings.MapConfigPath = TEXT("/Game/Data/Map/Missing.Missing");
    const FGameRun Run = Play("Saved", Settings);
    EXPECT_EQ(Run.ExitCode, 1);
    EXPECT_NE(Run.Account.find("no node map: /Game/Data/Map/Missing.Missing"), std::string::npos) << Run.Account;
    const UPlayerInfoSaveGame* Save = ReadSave("Saved");
    ASSERT_NE(Save, nullptr);
    // An exact list, not a minimum: the fish at sea is the only defeat, because the others come
    // from battles on the map that was skipped.
    EXPECT_EQ(Save->Fish_defeated_IDS, TArray<int32>({1})) << "the catch at sea was stored before the map";
    EXPECT_EQ(Save->ShipContainerItems.Num(),
              CountLines(Run.Account, "placed in the hold") + CountLines(Run.Account, "Player: stows"));
}

TEST_F(PlayFlow, ASaveWithoutAShipGetsTheBundledOneAndKeepsWhatItHolds)
{
    // As the tutorial alone leaves it: catches in the hold, but no ship or hold shape recorded.
    UPlayerInfoSaveGame* Saved = NewObject<UPlayerInfoSaveGame>();
    Saved->TutorialMode = false;
    FContainerItemSaveData Sardine;
    Sardine.PosX = 1;
    Sardine.RewardItemAssetId = FPrimaryAssetId(TEXT("FishingRewardDataAsset"), TEXT("Sardine"));
    // Copied from Sardine so that the two records differ only in their column.
    FContainerItemSaveData Corner = Sardine;
    Corner.PosX = 0; // a cell the bundled hold does not have
    Saved->ShipContainerItems = {Sardine, Corner};
    WriteSave("Saved", *Saved);

    const FGameRun Run = Play("Saved", Seeded(4));
    // Neither the missing ship nor the catch that does not fit counts as a fault.
    EXPECT_EQ(Run.ExitCode, 0) << Run.Account;
    EXPECT_NE(Run.Account.find("the save had no ship"), std::string::npos) << Run.Account;
    const UPlayerInfoSaveGame* Save = ReadSave("Saved");
    ASSERT_NE(Save, nullptr);
    EXPECT_EQ(Save->ShipAssetID.ToString(), TEXT("ShipConfigAsset:DA_Skiff"));
    EXPECT_EQ(Save->ShipContainerShapeID.ToString(), TEXT("ShapeAsset:Hull3"));
    // A minimum, because the game played on this save may add catches of its own.
    ASSERT_GE(Save->ShipContainerItems.Num(), 2);
    EXPECT_EQ(Save->ShipContainerItems[0].PosX, 1) << "the catch that fits stays where it was";
    // Looked up by its cell and not by index, so its place in the list does not matter.
    EXPECT_TRUE(Save->ShipContainerItems.ContainsByPredicate([](const FContainerItemSaveData& Item)
                                                             { return Item.PosX == 0 && Item.PosY == 0; }))
        << "the one that does not fit is kept as it was";
}
