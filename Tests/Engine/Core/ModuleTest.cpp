/*
 * Registers two small modules with the module manager and follows them through lookup, loading and
 * unloading. The game module writes its startup and shutdown into GModuleEvents, which lets a test
 * check how often and in what order they ran. Registration happens through macros at namespace
 * scope, before any test runs, whereas a module object appears only on loading. The manager is
 * shared by all tests, so the fixture unloads both modules after each one. A separate test checks
 * a target name set during static initialisation.
 */
#include "CoreMinimal.h"
#include "Logging/LogCapture.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

namespace
{
TArray<FString> GModuleEvents;

class FCoreTestGameModule : public FDefaultGameModuleImpl
{
public:
    void StartupModule() override { GModuleEvents.Add(TEXT("startup")); }
    void ShutdownModule() override { GModuleEvents.Add(TEXT("shutdown")); }
};

class FCoreTestPlainModule : public IModuleInterface
{
};

/** Sets the target name from a static initialiser, as a game module's file does, and puts the old one back. */
struct FTargetNameRegistration
{
    FTargetNameRegistration()
    {
        // Copied into an FString, because the returned pointer may refer to storage that the next
        // call overwrites.
        const FString Previous = FPlatformMisc::GetUBTTargetName();
        FPlatformMisc::SetUBTTargetName(TEXT("CoreTestTarget"));
        ReadBack = FPlatformMisc::GetUBTTargetName();
        FPlatformMisc::SetUBTTargetName(*Previous);
    }
    FString ReadBack;
};
} // namespace

// The module name, CoreTestGame, and the game name, CoreTestGameName, differ on purpose, so a test
// can tell which one a query returned.
IMPLEMENT_PRIMARY_GAME_MODULE(FCoreTestGameModule, CoreTestGame, "CoreTestGameName");
IMPLEMENT_MODULE(FCoreTestPlainModule, CoreTestPlain);

// Its constructor runs during static initialisation, and the last test reads the result much
// later.
static FTargetNameRegistration GCoreTestTargetNameRegistration;

namespace
{
class ModuleManager : public ::testing::Test
{
protected:
    void SetUp() override { GModuleEvents.Reset(); }
    // Unloading a module that is not loaded only returns false, so both calls are fine after any
    // test. A shutdown recorded here is wiped by the next SetUp.
    void TearDown() override
    {
        FModuleManager::Get().UnloadModule(TEXT("CoreTestGame"));
        FModuleManager::Get().UnloadModule(TEXT("CoreTestPlain"));
    }
};
} // namespace

TEST_F(ModuleManager, RegistrationCreatesTheModuleOnlyWhenLoaded)
{
    FModuleManager& Manager = FModuleManager::Get();
    EXPECT_TRUE(Manager.ModuleExists(TEXT("CoreTestGame")));
    // Relies on the unloading in TearDown, or an earlier test could have left the module loaded.
    EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("CoreTestGame")));
    EXPECT_EQ(Manager.GetModule(TEXT("CoreTestGame")), nullptr);
    EXPECT_TRUE(GModuleEvents.IsEmpty());

    IModuleInterface* Module = Manager.LoadModule(TEXT("CoreTestGame"));
    ASSERT_NE(Module, nullptr);
    EXPECT_NE(dynamic_cast<FCoreTestGameModule*>(Module), nullptr);
    EXPECT_TRUE(Module->IsGameModule());
    // A second load returns the same object and does not start it again, which is why the events
    // below hold a single startup.
    EXPECT_EQ(Manager.LoadModule(TEXT("CoreTestGame")), Module);
    EXPECT_EQ(&FModuleManager::GetModuleChecked<FCoreTestGameModule>(TEXT("CoreTestGame")), Module);
    EXPECT_EQ(GModuleEvents, (TArray<FString>{TEXT("startup")}));

    EXPECT_TRUE(Manager.UnloadModule(TEXT("CoreTestGame")));
    EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("CoreTestGame")));
    // Nothing is left to unload, so this returns false and adds no second shutdown event.
    EXPECT_FALSE(Manager.UnloadModule(TEXT("CoreTestGame")));
    EXPECT_EQ(GModuleEvents, (TArray<FString>{TEXT("startup"), TEXT("shutdown")}));
}

TEST_F(ModuleManager, ThePrimaryGameModuleRecordsItsGameName)
{
    FModuleManager& Manager = FModuleManager::Get();
    Manager.LoadModule(TEXT("CoreTestGame"));
    EXPECT_EQ(Manager.GetPrimaryGameModuleName(), FName(TEXT("CoreTestGame")));
    EXPECT_EQ(Manager.GetPrimaryGameName().ToStdString(), "CoreTestGameName");
    EXPECT_EQ(FApp::GetProjectName().ToStdString(), "CoreTestGameName");
}

TEST_F(ModuleManager, APlainModuleIsNotAGameModule)
{
    // FCoreTestPlainModule overrides nothing, so the answers below are the defaults of
    // IModuleInterface.
    IModuleInterface* Module = FModuleManager::Get().LoadModule(TEXT("CoreTestPlain"));
    ASSERT_NE(Module, nullptr);
    EXPECT_FALSE(Module->IsGameModule());
    EXPECT_TRUE(Module->SupportsDynamicReloading());
    EXPECT_TRUE(Module->SupportsAutomaticShutdown());
    TArray<FName> Names;
    FModuleManager::Get().GetModuleNames(Names);
    EXPECT_TRUE(Names.Contains(FName(TEXT("CoreTestPlain"))));
}

TEST_F(ModuleManager, LoadingAnUnknownModuleLogsAnErrorAndGivesNull)
{
    // This fixture does not silence stderr, so the test does so itself around the expected error.
    // Failing EXPECT checks do not leave the function, so the restore at the end is still reached.
    const bool bWasEnabled = FOutputDeviceStdErr::IsEnabled();
    FOutputDeviceStdErr::SetEnabled(false);
    FLogCapture Capture;
    EXPECT_EQ(FModuleManager::Get().LoadModule(TEXT("CoreTestNoSuchModule")), nullptr);
    EXPECT_FALSE(FModuleManager::Get().ModuleExists(TEXT("CoreTestNoSuchModule")));
    EXPECT_EQ(Capture.Count(ELogVerbosity::Error), 1);
    EXPECT_TRUE(Capture.Contains(TEXT("CoreTestNoSuchModule")));
    FOutputDeviceStdErr::SetEnabled(bWasEnabled);
}

TEST(FPlatformMisc, TargetNameCanBeSetWhileTheProgramLoads)
{
    EXPECT_EQ(GCoreTestTargetNameRegistration.ReadBack.ToStdString(), "CoreTestTarget");
    // The name is global, so the old one is kept and put back for whatever runs later.
    const FString Previous = FPlatformMisc::GetUBTTargetName();
    FPlatformMisc::SetUBTTargetName(TEXT("Other"));
    EXPECT_STREQ(FPlatformMisc::GetUBTTargetName(), "Other");
    FPlatformMisc::SetUBTTargetName(*Previous);
}
