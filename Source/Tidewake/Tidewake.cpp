#include "Tidewake.h"

#include "HAL/PlatformMisc.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Tidewake, "Tidewake");

DEFINE_LOG_CATEGORY(LogTidewake)
DEFINE_LOG_CATEGORY(LogTemplateCharacter)

namespace
{
/** The build target's name is handed over while the module's file loads. */
struct FTargetNameRegistration
{
    FTargetNameRegistration() { FPlatformMisc::SetUBTTargetName(TEXT("TidewakeEditor")); }
} GTargetNameRegistration;
} // namespace
