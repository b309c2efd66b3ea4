// Registration and loading of modules. Every module links statically: IMPLEMENT_MODULE registers, from a static
// initialiser, a function that creates the module object when the manager loads it.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/AssertionMacros.h"
#include "Modules/ModuleInterface.h"
#include "Templates/Function.h"
#include "Templates/UniquePtr.h"
#include "UObject/NameTypes.h"

class FDefaultModuleImpl : public IModuleInterface
{
};

class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
    bool IsGameModule() const override { return true; }
};

using FInitializeStaticallyLinkedModule = TFunction<IModuleInterface*()>;

class FModuleManager
{
public:
    CORE_API static FModuleManager& Get();

    CORE_API void RegisterStaticallyLinkedModule(const FName InModuleName,
                                                 const FInitializeStaticallyLinkedModule& InInitializerDelegate);
    /** Records a module as a primary game module of the named game. */
    CORE_API void RegisterPrimaryGameModule(const FName InModuleName, const TCHAR* InGameName);

    /** Registered, loaded or not. */
    CORE_API bool ModuleExists(const TCHAR* ModuleName) const;
    CORE_API bool IsModuleLoaded(const FName InModuleName) const;
    /** The loaded module, or null. */
    CORE_API IModuleInterface* GetModule(const FName InModuleName) const;
    /** Creates and starts the module if it is not loaded yet; null (with an error line) for an unknown module. */
    CORE_API IModuleInterface* LoadModule(const FName InModuleName);
    /** Shuts the module down and destroys it; false when it was not loaded. */
    CORE_API bool UnloadModule(const FName InModuleName);
    CORE_API void GetModuleNames(TArray<FName>& OutModuleNames) const;
    CORE_API void GetLoadedModuleNames(TArray<FName>& OutModuleNames) const;

    /** Loads every registered module, in registration order. */
    CORE_API void StartupModules();
    /** PreUnloadCallback on every loaded module, then ShutdownModule (where supported) in reverse load order. */
    CORE_API void ShutdownModules();

    /**
     * The primary game module; when several are registered, the most recently loaded one still loaded, otherwise
     * the one registered last. NAME_None when there is none.
     */
    CORE_API FName GetPrimaryGameModuleName() const;
    /** The game name given to IMPLEMENT_PRIMARY_GAME_MODULE for that module. */
    CORE_API FString GetPrimaryGameName() const;

    template <typename TModuleInterface> static TModuleInterface& LoadModuleChecked(const FName InModuleName)
    {
        IModuleInterface* Module = Get().LoadModule(InModuleName);
        checkf(Module, TEXT("Module '%s' could not be loaded"), *InModuleName.ToString());
        return static_cast<TModuleInterface&>(*Module);
    }
    template <typename TModuleInterface> static TModuleInterface* LoadModulePtr(const FName InModuleName)
    {
        return static_cast<TModuleInterface*>(Get().LoadModule(InModuleName));
    }
    template <typename TModuleInterface> static TModuleInterface& GetModuleChecked(const FName InModuleName)
    {
        IModuleInterface* Module = Get().GetModule(InModuleName);
        checkf(Module, TEXT("Module '%s' is not loaded"), *InModuleName.ToString());
        return static_cast<TModuleInterface&>(*Module);
    }
    template <typename TModuleInterface> static TModuleInterface* GetModulePtr(const FName InModuleName)
    {
        return static_cast<TModuleInterface*>(Get().GetModule(InModuleName));
    }

private:
    struct FModuleInfo
    {
        FName Name;
        FInitializeStaticallyLinkedModule Initializer;
        TUniquePtr<IModuleInterface> Module;
        /** Order of loading; 0 while not loaded. */
        int32 LoadOrder = 0;
        bool bPrimaryGameModule = false;
        FString GameName;
    };

    FModuleInfo* FindModule(const FName InModuleName);
    const FModuleInfo* FindModule(const FName InModuleName) const;
    FModuleInfo& FindOrAddModule(const FName InModuleName);
    void ShutdownModule(FModuleInfo& Info, bool bCallPreUnload);
    const FModuleInfo* FindPrimaryGameModule() const;

    TArray<TUniquePtr<FModuleInfo>> Modules;
    int32 NextLoadOrder = 1;
};

/** The static object IMPLEMENT_MODULE leaves behind: it registers the module when the program starts. */
template <class ModuleClass> class FStaticallyLinkedModuleRegistrant
{
public:
    explicit FStaticallyLinkedModuleRegistrant(const TCHAR* InModuleName, const TCHAR* InPrimaryGameName = nullptr)
    {
        const FName ModuleName(InModuleName);
        FModuleManager::Get().RegisterStaticallyLinkedModule(ModuleName,
                                                             []() -> IModuleInterface* { return new ModuleClass(); });
        if (InPrimaryGameName)
        {
            FModuleManager::Get().RegisterPrimaryGameModule(ModuleName, InPrimaryGameName);
        }
    }
};

#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName)                                                                  \
    static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(TEXT(#ModuleName));         \
    extern "C" void IMPLEMENT_MODULE_##ModuleName()                                                                    \
    {                                                                                                                  \
    }

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName)                                           \
    static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(TEXT(#ModuleName),          \
                                                                                           TEXT(GameName));            \
    extern "C" void IMPLEMENT_MODULE_##ModuleName()                                                                    \
    {                                                                                                                  \
    }
