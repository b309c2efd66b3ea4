// The base of every engine object: identity (name, outer, class), flags, the garbage mark and the
// virtual life-cycle hooks the game overrides.
#pragma once

#include "CoreMinimal.h"
#include "Stats/Stats.h"
#include "UObject/ObjectMacros.h"
#include "Object.generated.h"

class UClass;
class UWorld;
class UPackage;
class FReferenceCollector;
class FProperty;
struct FPrimaryAssetId;
struct FPropertyChangedEvent;

UCLASS()
class COREUOBJECT_API UObject
{
    GENERATED_BODY()

public:
    UObject();
    virtual ~UObject();
    UObject(const UObject&) = delete;
    UObject& operator=(const UObject&) = delete;

    // Identity
    FName GetFName() const { return NamePrivate; }
    FString GetName() const { return NamePrivate.ToString(); }
    UClass* GetClass() const { return ClassPrivate; }
    UObject* GetOuter() const { return OuterPrivate; }
    UPackage* GetPackage() const;
    UObject* GetOutermost() const;
    /** The engine's path: outer path, then "." (or ":" for a sub-object of an asset), then the name. */
    FString GetPathName(const UObject* StopOuter = nullptr) const;
    /** "<ClassName> <PathName>" */
    FString GetFullName() const;
    int32 GetUniqueID() const { return InternalIndex; }
    /** The object's own statistics id, for tickables that report their time per object. */
    TStatId GetStatID(bool bForDeferredUse = false) const { return TStatId(); }

    template <typename T> T* GetTypedOuter() const
    {
        for (UObject* Outer = OuterPrivate; Outer; Outer = Outer->GetOuter())
        {
            if (Outer->IsA(T::StaticClass()))
            {
                return static_cast<T*>(Outer);
            }
        }
        return nullptr;
    }

    bool IsA(const UClass* SomeBase) const;
    template <typename T> bool IsA() const { return IsA(T::StaticClass()); }
    /** True when this object is inside Outer, however deep. */
    bool IsIn(const UObject* SomeOuter) const;

    // Flags and the garbage mark
    EObjectFlags GetFlags() const { return ObjectFlags; }
    bool HasAnyFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) != 0; }
    bool HasAllFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) == Flags; }
    void SetFlags(EObjectFlags Flags) { ObjectFlags |= Flags; }
    void ClearFlags(EObjectFlags Flags) { ObjectFlags &= ~Flags; }
    bool IsTemplate() const { return HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject); }
    void MarkAsGarbage();
    void ClearGarbage();
    bool IsGarbage() const { return bGarbage; }
    void AddToRoot();
    void RemoveFromRoot();
    bool IsRooted() const { return bRooted; }

    /** Moves the object to a new name and/or outer. With a null name the current one is kept when it is free
     *  in the new outer, otherwise a unique one is made. Returns false when the given name is taken. */
    bool Rename(const TCHAR* NewName = nullptr, UObject* NewOuter = nullptr);

    /** Starts destruction now (BeginDestroy); the memory goes at the next garbage collection. */
    bool ConditionalBeginDestroy();
    bool HasBegunDestroy() const { return HasAnyFlags(RF_BeginDestroyed); }

    // Life cycle
    virtual void PostInitProperties() {}
    virtual void PostLoad() {}
    virtual void BeginDestroy();
    virtual void FinishDestroy() {}
    virtual void PostDuplicate(bool bDuplicateForPIE) {}
    virtual void PostRename(UObject* OldOuter, FName OldName) {}
#if WITH_EDITOR
    virtual void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent)
    {
    }
#endif

    /** The world this object lives in: its outer's, unless a class knows better. */
    virtual UWorld* GetWorld() const;
    virtual FPrimaryAssetId GetPrimaryAssetId() const;

    /** Reports references that reflection cannot see; overriding classes call Super's first. */
    static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

    /** Reads the class's config section into this object's config properties. */
    void LoadConfig();

    /** Creates a sub-object owned by this object while it is being constructed, as the engine's constructors do. */
    template <typename T> T* CreateDefaultSubobject(FName SubobjectName)
    {
        return static_cast<T*>(CreateDefaultSubobjectImpl(T::StaticClass(), SubobjectName));
    }

private:
    UObject* CreateDefaultSubobjectImpl(UClass* Class, FName SubobjectName);

    friend class FUObjectArray;
    friend class FGarbageCollector;
    friend struct FObjectConstruction;

    EObjectFlags ObjectFlags = RF_NoFlags;
    int32 InternalIndex = INDEX_NONE;
    UClass* ClassPrivate = nullptr;
    FName NamePrivate;
    UObject* OuterPrivate = nullptr;
    bool bGarbage = false;
    bool bRooted = false;
    bool bReachable = false;
};

/** Not null and not marked as garbage. Inline: ticks and handlers ask it on every call. */
inline bool IsValid(const UObject* Test)
{
    return Test && !Test->IsGarbage();
}

/** What an object-bound native delegate records of its object: the slot and serial number, so the binding lapses
 *  when the object is destroyed, even if a new object takes its memory or its slot (Core asks it). */
COREUOBJECT_API FDelegateUserObject GetDelegateUserObject(const UObject* Object);

// What engine code expects to reach through the object header.
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectPtr.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"
#include "UObject/PrimaryAssetId.h"
