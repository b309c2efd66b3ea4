/*
 * Tests the path helpers, whole-file reading and writing, and the file manager against real files.
 * The fixture gives each test an empty folder below the system's temporary directory and builds
 * paths in it with PathOf. It also remembers the project folders, which are global state in
 * FPaths, and puts them back afterwards, so a test may change them freely. The filename tests work
 * on text alone and need no fixture.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
class FileSystem : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process ID and test name together keep test processes that run at the same time out of
        // each other's folders.
        const std::string Name = std::string("CoreFileTest-") + std::to_string(getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        Root = std::filesystem::temp_directory_path() / Name;
        // A process that was killed may have left a folder behind under the same ID, so the test
        // starts by clearing it.
        std::filesystem::remove_all(Root);
        std::filesystem::create_directories(Root);
        PreviousProjectDir = FPaths::ProjectDir();
        PreviousContentDir = FPaths::ProjectContentDir();
        PreviousConfigDir = FPaths::ProjectConfigDir();
        PreviousSavedDir = FPaths::ProjectSavedDir();
    }
    void TearDown() override
    {
        std::filesystem::remove_all(Root);
        // The project folder is restored first because setting it can move the content, config and
        // saved folders below it. Restoring those three last puts back their own values even if
        // they lay elsewhere.
        FPaths::SetProjectDir(PreviousProjectDir);
        FPaths::SetProjectRoots(PreviousContentDir, PreviousConfigDir, PreviousSavedDir);
    }
    // Uses forward slashes on every platform. An empty Relative gives the root folder with a slash
    // at its end.
    FString PathOf(const char* Relative) const { return FString((Root / Relative).generic_string()); }

    std::filesystem::path Root;
    FString PreviousProjectDir;
    FString PreviousContentDir;
    FString PreviousConfigDir;
    FString PreviousSavedDir;
};
} // namespace

TEST(FPaths, FilenameParts)
{
    struct FCase
    {
        const TCHAR* Path;
        const TCHAR* Clean;
        const TCHAR* Base;
        const TCHAR* Directory;
        const TCHAR* Extension;
    };
    // The less obvious rows: a dot in a folder name (a.b/c) is no extension, only the last dot
    // counts in file.tar.gz, and a backslash separates folders too.
    const FCase Cases[] = {
        {TEXT("Saved/SaveGames/Slot1.sav"), TEXT("Slot1.sav"), TEXT("Slot1"), TEXT("Saved/SaveGames"), TEXT("sav")},
        {TEXT("Name"), TEXT("Name"), TEXT("Name"), TEXT(""), TEXT("")},
        {TEXT("a.b/c"), TEXT("c"), TEXT("c"), TEXT("a.b"), TEXT("")},
        {TEXT("dir\\file.tar.gz"), TEXT("file.tar.gz"), TEXT("file.tar"), TEXT("dir"), TEXT("gz")},
        {TEXT("/Game/Data/Hull3.Hull3"), TEXT("Hull3.Hull3"), TEXT("Hull3"), TEXT("/Game/Data"), TEXT("Hull3")},
    };
    for (const FCase& Case : Cases)
    {
        // Compared as std::string because FString's == ignores case in Unreal and would miss a
        // change of case.
        EXPECT_EQ(FPaths::GetCleanFilename(Case.Path).ToStdString(), Case.Clean) << Case.Path;
        EXPECT_EQ(FPaths::GetBaseFilename(Case.Path).ToStdString(), Case.Base) << Case.Path;
        EXPECT_EQ(FPaths::GetPath(Case.Path).ToStdString(), Case.Directory) << Case.Path;
        EXPECT_EQ(FPaths::GetExtension(Case.Path).ToStdString(), Case.Extension) << Case.Path;
    }
    // The extra arguments change what is kept: true keeps the dot of the extension, and false
    // keeps the folder in front of the base name.
    EXPECT_EQ(FPaths::GetExtension(TEXT("a/b.json"), true).ToStdString(), ".json");
    EXPECT_EQ(FPaths::GetBaseFilename(TEXT("a/b.json"), false).ToStdString(), "a/b");
    EXPECT_EQ(FPaths::ChangeExtension(TEXT("a/b.json"), TEXT("sav")).ToStdString(), "a/b.sav");
    EXPECT_EQ(FPaths::Combine(TEXT("Saved/"), TEXT("SaveGames"), FString(TEXT("Slot.sav"))).ToStdString(),
              "Saved/SaveGames/Slot.sav");
    // An empty part adds no second slash, just as the slash already present in "Saved/" is not
    // doubled above.
    EXPECT_EQ(FPaths::Combine(TEXT("a"), TEXT(""), TEXT("b")).ToStdString(), "a/b");
}

TEST_F(FileSystem, ProjectFoldersFollowTheirSettings)
{
    FPaths::SetProjectDir(PathOf("Project"));
    EXPECT_TRUE(FPaths::ProjectDir().EndsWith(TEXT("Project/")));
    EXPECT_EQ(FPaths::ProjectContentDir(), FPaths::ProjectDir() + TEXT("Content/"));
    EXPECT_EQ(FPaths::ProjectConfigDir(), FPaths::ProjectDir() + TEXT("Config/"));
    EXPECT_EQ(FPaths::ProjectSavedDir(), FPaths::ProjectDir() + TEXT("Saved/"));
    // Roots are given with and without a final slash, and each must come back with exactly one.
    // Callers append file names directly and rely on it.
    FPaths::SetProjectRoots(PathOf("C"), PathOf("G"), PathOf("S/"));
    EXPECT_EQ(FPaths::ProjectContentDir(), PathOf("C/"));
    EXPECT_EQ(FPaths::ProjectConfigDir(), PathOf("G/"));
    EXPECT_EQ(FPaths::ProjectSavedDir(), PathOf("S/"));
}

TEST_F(FileSystem, StringsAndBytesRoundTripThroughFilesInNewFolders)
{
    const FString TextPath = PathOf("deep/er/text.txt");
    const FString Text = TEXT("line one\nzwei \xC3\xBC\n");
    // Neither deep nor deep/er exists yet, so saving has to create the missing folders.
    ASSERT_TRUE(FFileHelper::SaveStringToFile(Text, *TextPath));
    EXPECT_TRUE(FPaths::FileExists(TextPath));
    EXPECT_TRUE(FPaths::DirectoryExists(PathOf("deep/er")));
    FString Loaded;
    ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *TextPath));
    EXPECT_TRUE(Loaded.Equals(Text));
    TArray<FString> Lines;
    ASSERT_TRUE(FFileHelper::LoadFileToStringArray(Lines, *TextPath));
    // The text ends in a line break, which closes the second line and does not start an empty
    // third one.
    EXPECT_EQ(Lines.Num(), 2);

    const FString BytesPath = PathOf("bytes/blob.bin");
    // Zeros at the start and end and values above 0x7F would be cut off or altered if the bytes
    // were handled as text.
    const TArray<uint8> Bytes = {0, 1, 0xFF, 0x80, 0};
    ASSERT_TRUE(FFileHelper::SaveArrayToFile(Bytes, *BytesPath));
    TArray<uint8> LoadedBytes;
    ASSERT_TRUE(FFileHelper::LoadFileToArray(LoadedBytes, *BytesPath));
    EXPECT_EQ(LoadedBytes, Bytes);
    EXPECT_EQ(IFileManager::Get().FileSize(*BytesPath), 5);
}

TEST_F(FileSystem, LoadingDecodesByteOrderMarks)
{
    struct FCase
    {
        const char* Name;
        std::string Bytes;
    };
    // The UTF-16 samples contain zero bytes, so their length of 8 is given explicitly; without it
    // the string would end at the first zero. Each sample holds the same three characters, with E9
    // in UTF-16 standing for the same letter as C3 A9 in UTF-8.
    const FCase Cases[] = {
        {"utf8bom.txt", std::string("\xEF\xBB\xBF"
                                    "Hi\xC3\xA9")},
        {"utf16le.txt", std::string("\xFF\xFEH\0i\0\xE9\0", 8)},
        {"utf16be.txt", std::string("\xFE\xFF\0H\0i\0\xE9", 8)},
    };
    for (const FCase& Case : Cases)
    {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the load.
        std::ofstream(Root / Case.Name, std::ios::binary) << Case.Bytes;
        FString Loaded;
        ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *PathOf(Case.Name))) << Case.Name;
        EXPECT_EQ(Loaded.ToStdString(), "Hi\xC3\xA9") << Case.Name;
    }
    FFileHelper::SaveStringToFile(TEXT("Hi\xC3\xA9"), *PathOf("written16.txt"),
                                  FFileHelper::EEncodingOptions::ForceUnicode);
    FString Loaded;
    ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *PathOf("written16.txt")));
    EXPECT_EQ(Loaded.ToStdString(), "Hi\xC3\xA9");
}

TEST_F(FileSystem, MissingFilesFailWithoutTouchingTheOutput)
{
    FString Text = TEXT("kept");
    EXPECT_FALSE(FFileHelper::LoadFileToString(Text, *PathOf("missing.txt")));
    EXPECT_EQ(Text.ToStdString(), "kept");
    TArray<uint8> Bytes = {1};
    EXPECT_FALSE(FFileHelper::LoadFileToArray(Bytes, *PathOf("missing.bin")));
    EXPECT_EQ(Bytes.Num(), 1);
    // A missing file reports -1, which keeps it apart from an empty file of size 0.
    EXPECT_EQ(IFileManager::Get().FileSize(*PathOf("missing.bin")), -1);
    EXPECT_FALSE(FPaths::FileExists(PathOf("missing.txt")));
}

TEST_F(FileSystem, FileManagerMovesDeletesAndFinds)
{
    IFileManager& FileManager = IFileManager::Get();
    FFileHelper::SaveStringToFile(TEXT("new"), *PathOf("slot.tmp"));
    FFileHelper::SaveStringToFile(TEXT("old"), *PathOf("slot.sav"));
    // The destination comes first and the source second. slot.sav already exists with the text
    // old, and the move must replace it.
    ASSERT_TRUE(FileManager.Move(*PathOf("slot.sav"), *PathOf("slot.tmp")));
    FString Loaded;
    FFileHelper::LoadFileToString(Loaded, *PathOf("slot.sav"));
    EXPECT_EQ(Loaded.ToStdString(), "new");
    EXPECT_FALSE(FileManager.FileExists(*PathOf("slot.tmp")));
    FFileHelper::SaveStringToFile(TEXT("b"), *PathOf("b.sav"));
    FFileHelper::SaveStringToFile(TEXT("c"), *PathOf("c.txt"));
    FFileHelper::SaveStringToFile(TEXT("d"), *PathOf("sub/d.sav"));

    TArray<FString> Found;
    FileManager.FindFiles(Found, *PathOf(""), TEXT("sav"));
    // Returns bare file names, without the folder, and does not look into sub. The comparison also
    // fixes their order.
    EXPECT_EQ(Found, (TArray<FString>{TEXT("b.sav"), TEXT("slot.sav")}));
    TArray<FString> Recursive;
    FileManager.FindFilesRecursive(Recursive, *PathOf(""), TEXT("*.sav"), true, false);
    // Finds b.sav, slot.sav and sub/d.sav; c.txt does not match the pattern.
    EXPECT_EQ(Recursive.Num(), 3);

    EXPECT_TRUE(FileManager.Delete(*PathOf("b.sav")));
    // The second argument requires the file to exist, so deleting it again has to fail.
    EXPECT_FALSE(FileManager.Delete(*PathOf("b.sav"), true));
    // The last argument removes the contents as well, which is needed because sub still holds
    // d.sav.
    EXPECT_TRUE(FileManager.DeleteDirectory(*PathOf("sub"), true, true));
    EXPECT_FALSE(FileManager.DirectoryExists(*PathOf("sub")));
}
