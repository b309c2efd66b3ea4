/*
 * Keeps a list of all live tickable objects and ticks those belonging to one world. Constructors
 * add the object and the destructor takes it out, so registration follows lifetime. An object may
 * be created or destroyed during a tick pass: new ones are appended, and destroyed ones leave a
 * null entry until no pass is running.
 */
#include "Tickable.h"

namespace
{
struct FTickableRegistry
{
    /** Entries are nulled on unregistration and compacted when no tick pass is running. */
    TArray<FTickableGameObject*> Objects;
    int32 TickPassDepth = 0;

    static FTickableRegistry& Get()
    {
        // Built on first use, so tickable objects constructed during static initialization can
        // already register.
        static FTickableRegistry Registry;
        return Registry;
    }

    // Removing entries shifts later ones down, which would make a running pass skip objects; with
    // nested passes only the outermost one compacts.
    void Compact()
    {
        if (TickPassDepth == 0)
        {
            Objects.Remove(nullptr);
        }
    }
};
} // namespace

FTickableGameObject::FTickableGameObject()
{
    FTickableRegistry::Get().Objects.Add(this);
}

FTickableGameObject::FTickableGameObject(const FTickableGameObject&) : FTickableObjectBase()
{
    FTickableRegistry::Get().Objects.Add(this);
}

FTickableGameObject::~FTickableGameObject()
{
    FTickableRegistry& Registry = FTickableRegistry::Get();
    const int32 Index = Registry.Objects.Find(this);
    if (Index != INDEX_NONE)
    {
        Registry.Objects[Index] = nullptr;
    }
    Registry.Compact();
}

void FTickableGameObject::TickObjects(UWorld* World, ELevelTick TickType, bool bIsPaused, float DeltaSeconds)
{
    FTickableRegistry& Registry = FTickableRegistry::Get();
    ++Registry.TickPassDepth;
    // Objects registered during the pass land past this count and first tick next frame.
    const int32 Count = Registry.Objects.Num();
    for (int32 Index = 0; Index < Count; ++Index)
    {
        FTickableGameObject* Object = Registry.Objects[Index];
        if (!Object || Object->GetTickableGameObjectWorld() != World)
        {
            continue;
        }
        const ETickableTickType TickableType = Object->GetTickableTickType();
        if (TickableType == ETickableTickType::Never)
        {
            continue;
        }
        if (bIsPaused && !Object->IsTickableWhenPaused())
        {
            continue;
        }
        if (TickableType == ETickableTickType::Conditional && !Object->IsTickable())
        {
            continue;
        }
        Object->Tick(DeltaSeconds);
    }
    --Registry.TickPassDepth;
    Registry.Compact();
}
