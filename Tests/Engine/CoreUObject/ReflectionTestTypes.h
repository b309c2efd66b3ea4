// Reflected types the object-model tests exercise.
#pragma once

#include "CoreMinimal.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Object.h"
#include "ReflectionTestTypes.generated.h"

// The values have a gap, 0, 1 and 5, so code that confuses an enumerator's index with its value
// gives a wrong answer for Large.
UENUM(BlueprintType, meta = (ToolTip = "测试枚举"))
enum class ETestSize : uint8
{
    Small UMETA(DisplayName = "小", ToolTip = "技能占用格子 2x2"),
    Medium UMETA(DisplayName = "中"),
    // Has no metadata, so its display name has to fall back to Large.
    Large = 5,
};

class UTestThing;

USTRUCT(BlueprintType)
struct FTestSlot
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TestSlot")
    int32 X = 0;

    // 该槽位是否为激活状态
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TestSlot")
    bool bIsActive = false;

    // A reference inside a struct: the collector reaches it only by walking into the Slot property
    // of the owning object.
    UPROPERTY()
    TObjectPtr<UTestThing> Thing;
};

UCLASS(BlueprintType)
class UTestThing : public UObject
{
    GENERATED_BODY()

public:
    // One limit is a number and the other a string, so that both spellings of metadata are
    // covered.
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Shape", meta = (ClampMin = 1, ClampMax = "10"))
    int32 Width = 3;

    UPROPERTY(EditAnywhere, SaveGame, Category = "Shape")
    ETestSize Size = ETestSize::Medium;

    // Must stay without an initialiser, since a test reads 0 here to show that new objects start
    // from cleared memory.
    UPROPERTY(VisibleAnywhere)
    int32 ZeroFilled;

    UPROPERTY()
    TObjectPtr<UTestThing> Child;

    UPROPERTY()
    TArray<TObjectPtr<UTestThing>> Children;

    UPROPERTY()
    TMap<FName, TObjectPtr<UTestThing>> Named;

    UPROPERTY()
    FTestSlot Slot;

    // Reflected, but it still does not keep its object alive.
    UPROPERTY()
    TWeakObjectPtr<UTestThing> Weak;

    /** Not reflected: keeps nothing alive. */
    UTestThing* RawChild = nullptr;

    /** Reported through AddReferencedObjects. */
    UTestThing* ManualChild = nullptr;

    // Not a property, so duplication does not copy it: the copy starts at 0 and its own
    // PostDuplicate makes it 1.
    int32 PostDuplicateCalls = 0;
    int32 Heard = 0;

    UFUNCTION(BlueprintPure, Category = "Shape")
    int32 GetWidth() const { return Width; }

    // Has no native body; a subclass supplies one by overriding OnFished_Implementation.
    UFUNCTION(BlueprintImplementableEvent)
    void OnFished(int32 Weight);

    UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
    int32 Apply(int32 Value);
    // The default, used when no subclass overrides it: 2 gives 3.
    virtual int32 Apply_Implementation(int32 Value) { return Value + 1; }

    UFUNCTION()
    void Hear(int32 Amount) { Heard += Amount; }

    void PostDuplicate(bool bDuplicateForPIE) override
    {
        Super::PostDuplicate(bDuplicateForPIE);
        ++PostDuplicateCalls;
    }

    // Static, so the object being scanned arrives as InThis. The parent's references are reported
    // first, then ManualChild, which the collector could not find by reflection.
    static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
    {
        Super::AddReferencedObjects(InThis, Collector);
        Collector.AddReferencedObject(static_cast<UTestThing*>(InThis)->ManualChild);
    }
};

/** Stands in for a Blueprint that overrides the events. */
UCLASS()
class UTestThingBlueprint : public UTestThing
{
    GENERATED_BODY()

public:
    int32 LastFishedWeight = 0;
    void OnFished_Implementation(int32 Weight) override { LastFishedWeight = Weight; }
    // Multiplies instead of adding, so the result tells which version ran.
    int32 Apply_Implementation(int32 Value) override { return Value * 10; }
};

UCLASS(Abstract)
class UTestAbstractThing : public UObject
{
    GENERATED_BODY()
};

// The signature must match UTestThing::Hear, which the tests bind to it.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnTestSignal, int32, Amount);

/** A native holder that keeps one object alive. */
struct FTestHolder : public FGCObject
{
    // Kept alive only through the report below, as the holder itself has no reflection.
    TObjectPtr<UTestThing> Held;
    void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObject(Held); }
};
