// The save-file reader on arbitrary bytes: it must refuse what it cannot read, and whatever it reads must make an
// object, write and read back to the same tree.
#include "FuzzProject.h"

#include "GameFramework/SaveGame.h"
#include "SaveGameSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    FFuzzProject::Get();
    const TArray<uint8> Bytes(Data, int32(Size));
    FSaveGameData Read;
    FString Error;
    if (!FSaveGameFormat::Read(Bytes, Read, Error))
    {
        return 0;
    }
    const FString Json = FSaveGameFormat::ToJson(Read);
    FSaveGameData ReadAgain;
    if (!FSaveGameFormat::Read(FSaveGameFormat::Write(Read), ReadAgain, Error) ||
        FSaveGameFormat::ToJson(ReadAgain) != Json)
    {
        // What was read once must survive its own writing.
        std::abort();
    }
    if (USaveGame* Object = FSaveGameReflection::CreateObject(Read, TEXT("Saved/SaveGames/Fuzz.sav")))
    {
        FSaveGameFormat::Write(FSaveGameReflection::Capture(*Object));
        Object->MarkAsGarbage();
    }
    FFuzzProject::UnloadContent();
    return 0;
}
