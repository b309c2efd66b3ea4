// The module's registration with the engine: primary game module, build target name, log categories, package.
#include "Definations.h"
#include "HAL/PlatformMisc.h"
#include "Modules/ModuleManager.h"
#include "Settings/GameConfigSettings.h"
#include "Tidewake.h"
#include "UObject/Class.h"

#include <gtest/gtest.h>

namespace
{
// Reads what the module leaves in the engine's global state: the module manager, the target name,
// the log categories and the reflected classes. The tests need no fixture and pass nothing to each
// other.
TEST(TidewakeModule, RegistersAsThePrimaryGameModuleWithTheDefaultGameModuleObject)
{
    EXPECT_EQ(FModuleManager::Get().GetPrimaryGameModuleName(), FName(TEXT("Tidewake")));
    EXPECT_EQ(FModuleManager::Get().GetPrimaryGameName(), TEXT("Tidewake"));
    IModuleInterface* Module = FModuleManager::Get().LoadModule(FName(TEXT("Tidewake")));
    ASSERT_NE(Module, nullptr);
    EXPECT_TRUE(Module->IsGameModule());
    EXPECT_TRUE(Module->SupportsDynamicReloading());
    EXPECT_TRUE(Module->SupportsAutomaticShutdown());
}

TEST(TidewakeModule, HandsTheBuildTargetNameOverWhileItLoads)
{
    // Compares the characters, since equal texts may lie at different addresses.
    EXPECT_STREQ(FPlatformMisc::GetUBTTargetName(), TEXT("TidewakeEditor"));
}

TEST(TidewakeModule, LogCategoriesDefaultToLogAndCompileEverything)
{
    // A braced list needs a single element type, hence the casts of both categories to the base
    // pointer.
    for (const FLogCategoryBase* Category : {static_cast<const FLogCategoryBase*>(&LogTidewake),
                                             static_cast<const FLogCategoryBase*>(&LogTemplateCharacter)})
    {
        EXPECT_EQ(Category->GetVerbosity(), ELogVerbosity::Log);
        // Log is the threshold: messages at Log pass, the more detailed Verbose ones are held
        // back.
        EXPECT_FALSE(Category->IsSuppressed(ELogVerbosity::Log));
        EXPECT_TRUE(Category->IsSuppressed(ELogVerbosity::Verbose));
    }
    EXPECT_EQ(LogTidewake.GetCategoryName(), FName(TEXT("LogTidewake")));
    EXPECT_EQ(LogTemplateCharacter.GetCategoryName(), FName(TEXT("LogTemplateCharacter")));
}

TEST(TidewakeModule, ReflectedTypesLiveInTheScriptPackageOfTheModule)
{
    EXPECT_EQ(FindClassByPath(TEXT("/Script/Tidewake.GameConfigSettings")), UGameConfigSettings::StaticClass());
    EXPECT_EQ(FindClassByPath(TEXT("/Script/Tidewake.Definations")), UDefinations::StaticClass());
    EXPECT_EQ(UDefinations::StaticClass()->GetSuperClass(), UObject::StaticClass());
    // UDefinations is expected to be an empty reflected class, so a property or function added to
    // it fails here.
    EXPECT_TRUE(UDefinations::StaticClass()->GetOwnProperties().IsEmpty());
    EXPECT_EQ(UDefinations::StaticClass()->GetFunctions().Num(), 0);
}
} // namespace
