// The INI reader on arbitrary text: malformed lines are skipped with a warning, and the config properties of every
// config class read what fits and keep their defaults otherwise.
#include "FuzzProject.h"

#include "Misc/ConfigCacheIni.h"
#include "UObject/Class.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    FFuzzProject& Project = FFuzzProject::Get();
    const FString Contents(std::string(reinterpret_cast<const char*>(Data), Size));
    FConfigFile File;
    File.ProcessInputFileContents(Contents, TEXT("Config/DefaultGameConfig.ini"));
    for (const auto& Section : File.GetSections())
    {
        for (const FConfigSection::FEntry& Entry : Section.Value.GetEntries())
        {
            int32 Integer = 0;
            float Float = 0.f;
            bool bBool = false;
            LexTryParseString(Integer, *Entry.Value);
            LexTryParseString(Float, *Entry.Value);
            LexTryParseString(bBool, *Entry.Value);
        }
    }

    // The same text as the files the game's config classes read.
    for (const char* Name : {"Config/DefaultGameConfig.ini", "Config/DefaultGame.ini"})
    {
        Project.WriteFile(Name, Data, Size);
    }
    GConfig->Flush();
    for (UClass* Class : GetAllClasses())
    {
        if (UObject* Defaults = Class->GetConfigName().IsNone() ? nullptr : Class->GetDefaultObject())
        {
            Defaults->LoadConfig();
        }
    }
    return 0;
}
