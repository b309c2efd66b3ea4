/*
 * Isolates one test from the folders, configuration and process-wide state of the others. The
 * constructor remembers the current project folders and standard error setting, switches to a
 * fresh temporary tree, resets the random seam and reloads the config. The destructor puts the
 * folders and the setting back. ReloadConfig serves both of them as well as WriteConfigFile, so
 * default objects follow whichever folder is current.
 */
#include "TestSupport/TestEnvironment.h"

#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Misc/Paths.h"
#include "UObject/Class.h"
#include "UObject/GarbageCollection.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
// Walks up the superclasses, so a class that merely inherits from one with a config name counts
// too.
bool IsConfigClass(const UClass* Class)
{
    for (; Class; Class = Class->GetSuperClass())
    {
        if (!Class->GetConfigName().IsNone())
        {
            return true;
        }
    }
    return false;
}

FString MakeTemporaryRoot()
{
    std::string Pattern = (std::filesystem::temp_directory_path() / "tidewake-test-XXXXXX").string();
    // mkdtemp creates the folder and replaces the X characters in place, so Pattern holds the
    // final path afterwards.
    const char* Made = ::mkdtemp(Pattern.data());
    checkf(Made, TEXT("Could not make a temporary folder from %s"), Pattern.c_str());
    return FString(Pattern);
}
} // namespace

FTestEnvironment::FTestEnvironment()
{
    const char* TestLog = std::getenv("TIDEWAKE_TEST_LOG");
    bPreviousStdErrEnabled = FOutputDeviceStdErr::IsEnabled();
    FOutputDeviceStdErr::SetEnabled(TestLog && std::string(TestLog) == "1");

    RootDir = MakeTemporaryRoot();
    ContentDir = FPaths::Combine(RootDir, TEXT("Content/"));
    ConfigDir = FPaths::Combine(RootDir, TEXT("Config/"));
    SavedDir = FPaths::Combine(RootDir, TEXT("Saved/"));
    for (const FString& Dir : {ContentDir, ConfigDir, SavedDir})
    {
        std::filesystem::create_directories(std::string(*Dir));
    }

    PreviousContentDir = FPaths::ProjectContentDir();
    PreviousConfigDir = FPaths::ProjectConfigDir();
    PreviousSavedDir = FPaths::ProjectSavedDir();
    FPaths::SetProjectRoots(ContentDir, ConfigDir, SavedDir);
    FRandomSeam::Reset();
    ReloadConfig();
}

FTestEnvironment::~FTestEnvironment()
{
    // Runs while the project folders still point at the temporary tree, so objects destroyed here
    // see the test's paths.
    CollectGarbage();
    FRandomSeam::Reset();
    FPaths::SetProjectRoots(PreviousContentDir, PreviousConfigDir, PreviousSavedDir);
    // Must follow SetProjectRoots, or the default objects would be read from the test's config
    // again.
    ReloadConfig();
    std::error_code Ignored;
    // The error_code overload reports a failed deletion instead of throwing, which would terminate
    // the program inside a destructor.
    std::filesystem::remove_all(std::string(*RootDir), Ignored);
    FOutputDeviceStdErr::SetEnabled(bPreviousStdErrEnabled);
}

FString FTestEnvironment::WriteContentFile(const FString& RelativePath, const FString& Text) const
{
    const FString Path = FPaths::Combine(ContentDir, RelativePath);
    const bool bSaved = FFileHelper::SaveStringToFile(Text, *Path, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM);
    checkf(bSaved, TEXT("Could not write %s"), *Path);
    return Path;
}

FString FTestEnvironment::WriteConfigFile(const FString& Name, const FString& Text) const
{
    const FString FileName = Name.EndsWith(TEXT(".ini")) ? Name : TEXT("Default") + Name + TEXT(".ini");
    const FString Path = FPaths::Combine(ConfigDir, FileName);
    const bool bSaved = FFileHelper::SaveStringToFile(Text, *Path, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM);
    checkf(bSaved, TEXT("Could not write %s"), *Path);
    ReloadConfig();
    return Path;
}

void FTestEnvironment::ReloadConfig()
{
    if (GConfig)
    {
        GConfig->Flush();
    }
    for (UClass* Class : GetAllClasses())
    {
        if (!IsConfigClass(Class))
        {
            continue;
        }
        // Passing false skips classes that have no default object yet instead of creating one
        // here.
        if (UObject* DefaultObject = Class->GetDefaultObject(false))
        {
            DefaultObject->LoadConfig();
        }
    }
}

void FTestEnvironment::ScriptRandom(std::initializer_list<int32> Values)
{
    FRandomSeam::Script(Values);
}
