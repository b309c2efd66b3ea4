#include "BenchmarkEngine.h"

#include "Misc/OutputDeviceRedirector.h"

#include <filesystem>

FHostEngine& GetBenchmarkEngine()
{
    // Never destroyed: the engine's own registries are function statics made while it starts, so they would go
    // before it at exit.
    static FHostEngine* Engine = []
    {
        FHostOptions Options;
        Options.ContentDir = FString(TIDEWAKE_SOURCE_DIR) + TEXT("/Content/");
        Options.SavedDir = FString((std::filesystem::temp_directory_path() / "tidewake-benchmarks/").string().c_str());
        ApplyHostOptions(Options);
        FOutputDeviceStdErr::SetEnabled(false);
        FHostEngine* Made = new FHostEngine(Options);
        checkf(Made->Start(), TEXT("The default level did not open"));
        return Made;
    }();
    return *Engine;
}
