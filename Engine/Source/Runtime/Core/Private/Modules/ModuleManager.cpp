/*
 * Keeps a registry of modules by name, creates their objects on demand through registered
 * initializers, and shuts them down by load number. Registration only fills in an FModuleInfo; the
 * module object lives from LoadModule until ShutdownModule, and the entry stays behind so that the
 * module can be loaded again. The two register calls may come in either order, since both go
 * through FindOrAddModule. FApp takes the project name from the entry that FindPrimaryGameModule
 * picks.
 */
#include "Modules/ModuleManager.h"

#include "Logging/LogMacros.h"
#include "Misc/App.h"

DEFINE_LOG_CATEGORY_STATIC(LogModuleManager, Log, All);

FModuleManager& FModuleManager::Get()
{
    // Modules register from static initialisers in any order, so the manager is made on first use.
    static FModuleManager Instance;
    return Instance;
}

FModuleManager::FModuleInfo* FModuleManager::FindModule(const FName InModuleName)
{
    for (const TUniquePtr<FModuleInfo>& Info : Modules)
    {
        if (Info->Name == InModuleName)
        {
            return Info.Get();
        }
    }
    return nullptr;
}

const FModuleManager::FModuleInfo* FModuleManager::FindModule(const FName InModuleName) const
{
    // The overload called here only reads Modules, so casting away const changes nothing.
    return const_cast<FModuleManager*>(this)->FindModule(InModuleName);
}

FModuleManager::FModuleInfo& FModuleManager::FindOrAddModule(const FName InModuleName)
{
    if (FModuleInfo* Existing = FindModule(InModuleName))
    {
        return *Existing;
    }
    // Each entry has its own allocation, so pointers and references to an FModuleInfo stay valid
    // when Modules grows.
    FModuleInfo& Info = *Modules[Modules.Add(MakeUnique<FModuleInfo>())];
    Info.Name = InModuleName;
    return Info;
}

void FModuleManager::RegisterStaticallyLinkedModule(const FName InModuleName,
                                                    const FInitializeStaticallyLinkedModule& InInitializerDelegate)
{
    FindOrAddModule(InModuleName).Initializer = InInitializerDelegate;
}

void FModuleManager::RegisterPrimaryGameModule(const FName InModuleName, const TCHAR* InGameName)
{
    FModuleInfo& Info = FindOrAddModule(InModuleName);
    Info.bPrimaryGameModule = true;
    Info.GameName = InGameName;
}

bool FModuleManager::ModuleExists(const TCHAR* ModuleName) const
{
    // FNAME_Find turns unknown text into None instead of adding it to the name table, so asking
    // about a module leaves no trace.
    const FModuleInfo* Info = FindModule(FName(ModuleName, FNAME_Find));
    // An entry made only by RegisterPrimaryGameModule has no initializer and does not count as
    // existing.
    return Info && Info->Initializer;
}

bool FModuleManager::IsModuleLoaded(const FName InModuleName) const
{
    const FModuleInfo* Info = FindModule(InModuleName);
    return Info && Info->Module.IsValid();
}

IModuleInterface* FModuleManager::GetModule(const FName InModuleName) const
{
    const FModuleInfo* Info = FindModule(InModuleName);
    return Info ? Info->Module.Get() : nullptr;
}

IModuleInterface* FModuleManager::LoadModule(const FName InModuleName)
{
    FModuleInfo* Info = FindModule(InModuleName);
    if (!Info || !Info->Initializer)
    {
        UE_LOG(LogModuleManager, Error, TEXT("No module named '%s' is registered"), *InModuleName.ToString());
        return nullptr;
    }
    if (!Info->Module.IsValid())
    {
        // The entry takes ownership of the new object before StartupModule runs, so a nested
        // LoadModule for the same name returns this object instead of creating a second one.
        Info->Module.Reset(Info->Initializer());
        Info->LoadOrder = NextLoadOrder++;
        Info->Module->StartupModule();
    }
    return Info->Module.Get();
}

void FModuleManager::ShutdownModule(FModuleInfo& Info, bool bCallPreUnload)
{
    if (bCallPreUnload)
    {
        Info.Module->PreUnloadCallback();
    }
    Info.Module->ShutdownModule();
    // The object is destroyed only after its ShutdownModule has returned. Name and Initializer are
    // kept, which is what allows a later reload.
    Info.Module.Reset();
    Info.LoadOrder = 0;
}

bool FModuleManager::UnloadModule(const FName InModuleName)
{
    FModuleInfo* Info = FindModule(InModuleName);
    // Returns false both for a name that was never registered and for a module that is not loaded.
    if (!Info || !Info->Module.IsValid())
    {
        return false;
    }
    ShutdownModule(*Info, false);
    return true;
}

void FModuleManager::GetModuleNames(TArray<FName>& OutModuleNames) const
{
    OutModuleNames.Reset();
    for (const TUniquePtr<FModuleInfo>& Info : Modules)
    {
        if (Info->Initializer)
        {
            OutModuleNames.Add(Info->Name);
        }
    }
}

void FModuleManager::GetLoadedModuleNames(TArray<FName>& OutModuleNames) const
{
    OutModuleNames.Reset();
    for (const TUniquePtr<FModuleInfo>& Info : Modules)
    {
        if (Info->Module.IsValid())
        {
            OutModuleNames.Add(Info->Name);
        }
    }
}

void FModuleManager::StartupModules()
{
    // Loading goes through a copy of the names because StartupModule may register more modules,
    // and Modules must not change size during a range-for. Modules registered that way are not
    // loaded by this loop.
    TArray<FName> Names;
    GetModuleNames(Names);
    for (const FName& Name : Names)
    {
        LoadModule(Name);
    }
}

void FModuleManager::ShutdownModules()
{
    TArray<FModuleInfo*> Loaded;
    for (const TUniquePtr<FModuleInfo>& Info : Modules)
    {
        if (Info->Module.IsValid())
        {
            Loaded.Add(Info.Get());
        }
    }
    // TArray::Sort hands the predicate what pointer elements point to, hence the reference
    // parameters. Load numbers 1, 2, 3 are visited as 3, 2, 1.
    Loaded.Sort([](const FModuleInfo& A, const FModuleInfo& B) { return A.LoadOrder > B.LoadOrder; });
    // Every loaded module gets its callback before the first one is shut down, so all the others
    // still exist at that point. Modules that decline automatic shutdown get it too.
    for (FModuleInfo* Info : Loaded)
    {
        Info->Module->PreUnloadCallback();
    }
    for (FModuleInfo* Info : Loaded)
    {
        if (Info->Module->SupportsAutomaticShutdown())
        {
            ShutdownModule(*Info, false);
        }
    }
}

const FModuleManager::FModuleInfo* FModuleManager::FindPrimaryGameModule() const
{
    // A program has one primary game module; a test program may register another beside the game's, so the
    // choice between several is the loaded one, else the one registered last (libraries initialise after the
    // program's own files).
    const FModuleInfo* MostRecentlyLoaded = nullptr;
    const FModuleInfo* LastRegistered = nullptr;
    for (const TUniquePtr<FModuleInfo>& Info : Modules)
    {
        if (!Info->bPrimaryGameModule)
        {
            continue;
        }
        LastRegistered = Info.Get();
        // LoadOrder is compared only between loaded modules, because ShutdownModule sets it back
        // to 0. Loaded entries with 2 and 5 yield the one with 5.
        if (Info->Module.IsValid() && (!MostRecentlyLoaded || Info->LoadOrder > MostRecentlyLoaded->LoadOrder))
        {
            MostRecentlyLoaded = Info.Get();
        }
    }
    return MostRecentlyLoaded ? MostRecentlyLoaded : LastRegistered;
}

FName FModuleManager::GetPrimaryGameModuleName() const
{
    const FModuleInfo* Primary = FindPrimaryGameModule();
    return Primary ? Primary->Name : NAME_None;
}

FString FModuleManager::GetPrimaryGameName() const
{
    const FModuleInfo* Primary = FindPrimaryGameModule();
    return Primary ? Primary->GameName : FString();
}

FString FApp::GetProjectName()
{
    const FString GameName = FModuleManager::Get().GetPrimaryGameName();
    return GameName.IsEmpty() ? FString(TEXT("None")) : GameName;
}

bool FApp::HasProjectName()
{
    // Tests the raw game name, because GetProjectName replaces an empty one with "None" and so
    // never returns an empty string.
    return !FModuleManager::Get().GetPrimaryGameName().IsEmpty();
}
