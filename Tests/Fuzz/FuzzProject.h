// What every fuzz target shares: a scratch project (a copy of the bundled Content and Config, an empty Saved) made
// once per process with the log kept quiet, and a way to let go of everything an input loaded.
#pragma once

#include "CoreMinimal.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Misc/Paths.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class FFuzzProject
{
public:
    static FFuzzProject& Get()
    {
        static FFuzzProject Project;
        return Project;
    }

    const std::filesystem::path& GetRoot() const { return Root; }

    /** Writes an input as a file below the project, e.g. "Content/Fuzz/Input.json". */
    void WriteFile(const std::string& RelativePath, const uint8_t* Data, size_t Size) const
    {
        const std::filesystem::path Path = Root / RelativePath;
        std::filesystem::create_directories(Path.parent_path());
        std::ofstream(Path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(Data), std::streamsize(Size));
    }

    /** Unloads every content asset and collects, so the next input starts from nothing loaded. */
    static void UnloadContent()
    {
        TArray<UObject*> Doomed;
        ForEachObjectOfClass(UPackage::StaticClass(),
                             [&Doomed](UObject* Package)
                             {
                                 if (Package->GetName().StartsWith(TEXT("/Game/")))
                                 {
                                     GetObjectsWithOuter(Package, Doomed);
                                     Doomed.Add(Package);
                                 }
                             });
        for (UObject* Object : Doomed)
        {
            Object->ClearFlags(RF_Standalone);
            Object->MarkAsGarbage();
        }
        CollectGarbage();
    }

private:
    FFuzzProject()
    {
        FOutputDeviceStdErr::SetEnabled(std::getenv("TIDEWAKE_FUZZ_LOG") != nullptr);
        std::string Pattern = (std::filesystem::temp_directory_path() / "tidewake-fuzz-XXXXXX").string();
        if (!::mkdtemp(Pattern.data()))
        {
            std::abort();
        }
        Root = Pattern;
        const std::filesystem::path Source(TIDEWAKE_SOURCE_DIR);
        for (const char* Folder : {"Content", "Config"})
        {
            std::filesystem::copy(Source / Folder, Root / Folder, std::filesystem::copy_options::recursive);
        }
        std::filesystem::create_directories(Root / "Saved");
        FPaths::SetProjectRoots(FString((Root / "Content/").string()), FString((Root / "Config/").string()),
                                FString((Root / "Saved/").string()));
    }
    ~FFuzzProject()
    {
        std::error_code Ignored;
        std::filesystem::remove_all(Root, Ignored);
    }

    std::filesystem::path Root;
};
