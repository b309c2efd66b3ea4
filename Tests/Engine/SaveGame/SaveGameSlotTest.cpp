// Slot files: where they go, failed writes that leave the previous save whole, deleting, and slot names that
// would leave the SaveGames folder.
#include "SaveGameTestFixture.h"

#include "GameFramework/SaveGame.h"
#include "Kismet/GameplayStatics.h"
#include "Misc/Paths.h"
#include "TestSaveGame.h"
#include "UObject/Package.h"

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// Saves, loads and deletes slots through UGameplayStatics, then checks both what the calls return
// or log and which files are really in the SaveGames folder. Several cases make one good save and
// then force a second to fail, so the old coins or the old bytes prove that the first file
// survived. Environment, captured log and byte helpers come from FSaveGameTest, so each test
// starts with its own Saved root.
class SaveGameSlot : public FSaveGameTest
{
protected:
    // Coins marks which save a file came from; NumTitles only serves to make the file larger.
    UTestEverythingSaveGame* MakeObject(int32 Coins, int32 NumTitles = 0)
    {
        UTestEverythingSaveGame* Object = NewObject<UTestEverythingSaveGame>();
        Object->Coins = Coins;
        for (int32 Index = 0; Index < NumTitles; ++Index)
        {
            Object->Titles.Add(FString::Printf(TEXT("title number %d"), Index));
        }
        return Object;
    }

    // Gives -1 when nothing loads or the object is of another class. The tests save positive
    // coins, so the two cannot be confused.
    int32 LoadCoins(const TCHAR* Slot)
    {
        UTestEverythingSaveGame* Loaded = Cast<UTestEverythingSaveGame>(UGameplayStatics::LoadGameFromSlot(Slot, 0));
        return Loaded ? Loaded->Coins : -1;
    }
};

TEST_F(SaveGameSlot, SlotFileLivesUnderTheConfiguredSavedRoot)
{
    const std::filesystem::path Elsewhere = Root / "Elsewhere";
    // Only the saved root changes; the content and config folders are passed back as they were.
    FPaths::SetProjectRoots(Environment.GetContentDir(), Environment.GetConfigDir(), FString(Elsewhere.string()));
    ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(MakeObject(4), TEXT("GameInfo"), 0));

    EXPECT_TRUE(std::filesystem::is_regular_file(Elsewhere / "SaveGames" / "GameInfo.sav"));
    EXPECT_FALSE(std::filesystem::exists(Root / "Saved" / "SaveGames"));
    EXPECT_TRUE(UGameplayStatics::DoesSaveGameExist(TEXT("GameInfo"), 0));
    EXPECT_EQ(LoadCoins(TEXT("GameInfo")), 4);
}

TEST_F(SaveGameSlot, WriteCutShortByTheFileSystemLeavesThePreviousSaveWhole)
{
    ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(MakeObject(1), TEXT("GameInfo"), 0));
    const std::vector<uint8> Previous = ReadBytes(SlotPath("GameInfo"));

    // A file-size limit makes the write itself fail part-way, for any user.
    rlimit OldLimit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &OldLimit), 0);
    rlimit Limit = OldLimit;
    // The old file's size plus 64 lets the write begin but not finish: 200 titles of at least 14
    // characters need 2800 or more.
    Limit.rlim_cur = Previous.size() + 64;
    // Going over the limit raises SIGXFSZ, which would end the process by default. Ignored, it
    // lets the write return an error instead.
    const auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Limit), 0);
    // The result is kept for later, because a failing assertion here would return with the limit
    // still in force.
    const bool bSaved = UGameplayStatics::SaveGameToSlot(MakeObject(2, 200), TEXT("GameInfo"), 0);
    ::setrlimit(RLIMIT_FSIZE, &OldLimit);
    // Restored after the limit, so that no write can meet the low limit with the default action
    // back in place.
    std::signal(SIGXFSZ, OldHandler);

    EXPECT_FALSE(bSaved);
    EXPECT_EQ(NumErrors(), 1);
    EXPECT_TRUE(Log.Contains(TEXT("previous save is unchanged")));
    EXPECT_EQ(ReadBytes(SlotPath("GameInfo")), Previous);
    // The partly written file must be gone too, not just kept out of the slot.
    EXPECT_EQ(ListSaveGames(), std::vector<std::string>{"GameInfo.sav"});
    EXPECT_EQ(LoadCoins(TEXT("GameInfo")), 1);
}

TEST_F(SaveGameSlot, SaveGamesFolderThatIsAFileMakesTheSaveFail)
{
    // A plain file takes the folder's name, so the folder cannot be made. This also holds for the
    // superuser, whom permissions would not stop.
    WriteBytes(SaveGamesDir(), {'x'});

    EXPECT_FALSE(UGameplayStatics::SaveGameToSlot(MakeObject(1), TEXT("GameInfo"), 0));
    EXPECT_EQ(NumErrors(), 1);
    // The failed save must not replace or remove the file in its way.
    EXPECT_EQ(ReadBytes(SaveGamesDir()), std::vector<uint8>{'x'});
    EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist(TEXT("GameInfo"), 0));
}

TEST_F(SaveGameSlot, ReadOnlyFolderLeavesThePreviousSaveWhole)
{
    if (::geteuid() == 0)
    {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(MakeObject(1), TEXT("GameInfo"), 0));
    const std::vector<uint8> Previous = ReadBytes(SlotPath("GameInfo"));
    // Without write permission on the folder no entry can be created or renamed in it, though the
    // save file itself stays writable. TearDown gives the permission back.
    std::filesystem::permissions(SaveGamesDir(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);

    EXPECT_FALSE(UGameplayStatics::SaveGameToSlot(MakeObject(2), TEXT("GameInfo"), 0));
    EXPECT_EQ(NumErrors(), 1);
    EXPECT_EQ(ReadBytes(SlotPath("GameInfo")), Previous);
    EXPECT_EQ(ListSaveGames(), std::vector<std::string>{"GameInfo.sav"});
}

TEST_F(SaveGameSlot, DeleteRemovesAnExistingSlotOnly)
{
    EXPECT_FALSE(UGameplayStatics::DeleteGameInSlot(TEXT("GameInfo"), 0));
    ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(MakeObject(1), TEXT("GameInfo"), 0));
    ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(MakeObject(2), TEXT("Other"), 0));

    EXPECT_TRUE(UGameplayStatics::DeleteGameInSlot(TEXT("GameInfo"), 0));
    EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist(TEXT("GameInfo"), 0));
    EXPECT_EQ(UGameplayStatics::LoadGameFromSlot(TEXT("GameInfo"), 0), nullptr);
    EXPECT_EQ(LoadCoins(TEXT("Other")), 2);
    // Deleting or loading a slot that does not exist returns false or null, but is not logged as
    // an error.
    EXPECT_EQ(NumErrors(), 0);
}

TEST_F(SaveGameSlot, NamesThatCouldLeaveTheSaveGamesFolderAreRefused)
{
    ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(MakeObject(1), TEXT("Inside"), 0));
    // The names cover parent folders, both kinds of slash and an absolute path. "x/../Inside"
    // would resolve to the existing slot, so it must be refused for its form and not for where it
    // ends up.
    for (const TCHAR* Name : {TEXT(""), TEXT("../Escaped"), TEXT(".."), TEXT("a/b"), TEXT("a\\b"), TEXT("x/../Inside"),
                              TEXT("/tmp/Escaped")})
    {
        SCOPED_TRACE(Name);
        Log.Clear();
        EXPECT_FALSE(UGameplayStatics::SaveGameToSlot(MakeObject(2), Name, 0));
        EXPECT_EQ(UGameplayStatics::LoadGameFromSlot(Name, 0), nullptr);
        EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist(Name, 0));
        EXPECT_FALSE(UGameplayStatics::DeleteGameInSlot(Name, 0));
        // One error for each of the four calls; clearing the log at the top of the loop keeps the
        // count per name.
        EXPECT_EQ(NumErrors(), 4);
    }
    // From Saved/SaveGames, "../Escaped" would land here.
    EXPECT_FALSE(std::filesystem::exists(Root / "Saved" / "Escaped.sav"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/Escaped.sav"));
    EXPECT_EQ(ListSaveGames(), std::vector<std::string>{"Inside.sav"});
    EXPECT_EQ(LoadCoins(TEXT("Inside")), 1);
}

TEST_F(SaveGameSlot, CreateSaveGameObjectMakesATransientObjectOfAConcreteClass)
{
    EXPECT_EQ(UGameplayStatics::CreateSaveGameObject(nullptr), nullptr);
    // The bare base class is refused just like null; only a derived class gives an object.
    EXPECT_EQ(UGameplayStatics::CreateSaveGameObject(USaveGame::StaticClass()), nullptr);

    USaveGame* Object = UGameplayStatics::CreateSaveGameObject(UTestCoinsSaveGame::StaticClass());
    ASSERT_NE(Object, nullptr);
    EXPECT_EQ(Object->GetClass(), UTestCoinsSaveGame::StaticClass());
    EXPECT_EQ(Object->GetOuter(), GetTransientPackage());
}

TEST_F(SaveGameSlot, SaveRemovesTheTemporaryFilesInterruptedWritesOfItsSlotLeft)
{
    ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(MakeObject(1), TEXT("GameInfo"), 0));
    // What a write killed between making its temporary file and renaming it leaves behind.
    for (const char* Name : {"GameInfo.sav.tmp-Ab12Cd", "GameInfo.sav.tmp-zzzzzz", "Other.sav.tmp-Ab12Cd",
                             "GameInfo.sav.tmp-notmine", "GameInfo.sav.damaged", "GameInfo.sav.tmp-"})
    {
        // The first two names have six characters after "tmp-" and must go. "notmine" has seven
        // and the last name none, "damaged" is no temporary file, and Other is another slot, so
        // those stay.
        WriteBytes(SaveGamesDir() / Name, {'x'});
    }

    ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(MakeObject(2), TEXT("GameInfo"), 0));

    EXPECT_EQ(ListSaveGames(), (std::vector<std::string>{"GameInfo.sav", "GameInfo.sav.damaged", "GameInfo.sav.tmp-",
                                                         "GameInfo.sav.tmp-notmine", "Other.sav.tmp-Ab12Cd"}))
        << "only this slot's own temporary files go";
    EXPECT_EQ(LoadCoins(TEXT("GameInfo")), 2);
}

TEST_F(SaveGameSlot, FailedSaveIsRecordedAndSaysWhetherThereWasAPreviousSave)
{
    // The record is static and may hold failures from earlier tests; taking them first makes the
    // count of one below exact.
    FSaveGameSlots::TakeFailedSaves();
    // Blocks the folder before any save was made, so the message cannot speak of a previous one.
    WriteBytes(SaveGamesDir(), {'x'});

    EXPECT_FALSE(UGameplayStatics::SaveGameToSlot(MakeObject(1), TEXT("GameInfo"), 0));

    EXPECT_FALSE(Log.Contains(TEXT("previous save is unchanged"))) << "there was none";
    EXPECT_TRUE(Log.Contains(TEXT("there was no save in this slot, and there is none")));
    const TArray<FString> Failed = FSaveGameSlots::TakeFailedSaves();
    ASSERT_EQ(Failed.Num(), 1);
    EXPECT_TRUE(Failed[0].Contains(TEXT("GameInfo.sav not written"))) << *Failed[0];
    EXPECT_TRUE(FSaveGameSlots::TakeFailedSaves().IsEmpty()) << "taking them clears the record";
}
