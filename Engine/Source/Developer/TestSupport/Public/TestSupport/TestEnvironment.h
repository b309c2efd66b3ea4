// A clean stage for one test: its own Content, Config and Saved folders, the log captured, the random seam reset,
// and garbage collected at the end.
#pragma once

#include "CoreMinimal.h"
#include "Logging/LogCapture.h"

#include <initializer_list>

class FTestEnvironment
{
public:
    /** Points the project folders at fresh temporary ones and silences standard error (TIDEWAKE_TEST_LOG=1 keeps
     *  it). Class default objects of config classes are read again, so no earlier test's settings remain. */
    FTestEnvironment();
    /** Collects garbage, restores the previous folders and removes the temporary ones. */
    ~FTestEnvironment();
    FTestEnvironment(const FTestEnvironment&) = delete;
    FTestEnvironment& operator=(const FTestEnvironment&) = delete;

    const FString& GetRootDir() const { return RootDir; }
    const FString& GetContentDir() const { return ContentDir; }
    const FString& GetConfigDir() const { return ConfigDir; }
    const FString& GetSavedDir() const { return SavedDir; }

    /** Writes Text to Content/RelativePath ("Maps/Startup.json"); returns the full path. */
    FString WriteContentFile(const FString& RelativePath, const FString& Text) const;
    /** Writes Config/Default<Name>.ini ("Game", or a file name such as "DefaultGame.ini") and reads the
     *  configuration again, class default objects included; returns the full path. */
    FString WriteConfigFile(const FString& Name, const FString& Text) const;
    /** Forgets every loaded config file and reloads the config properties of existing class default objects. */
    static void ReloadConfig();

    FLogCapture& GetLog() { return Log; }
    const FLogCapture& GetLog() const { return Log; }
    bool LogContains(const FString& Substring) const { return Log.Contains(Substring); }

    /** The next FMath::Rand() calls return these values. */
    static void ScriptRandom(std::initializer_list<int32> Values);

private:
    FLogCapture Log;
    FString RootDir;
    FString ContentDir;
    FString ConfigDir;
    FString SavedDir;
    FString PreviousContentDir;
    FString PreviousConfigDir;
    FString PreviousSavedDir;
    bool bPreviousStdErrEnabled = true;
};
