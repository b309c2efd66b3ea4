/*
 * Checks the object model from its reflection data to the lifetime of instances: class lookup,
 * property, enum and function metadata, naming and renaming, casts, garbage collection, events,
 * duplication, dynamic delegates and text import. The tests work on the reflected types from the
 * included header and compare what the runtime reports with values written out here. Objects that
 * must outlive a collection are made through the fixture's MakeRooted, while plain NewObject
 * results live only as long as something the collector follows refers to them. TearDown drops the
 * roots and collects, so that the global object table does not carry objects from one test into
 * the next.
 */
#include "ReflectionTestTypes.h"

#include "UObject/CodeGen.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
/** Every test starts and ends with nothing of its own alive. */
class ObjectModel : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (UObject* Object : Rooted)
        {
            // Roots go first, since the collection below spares whatever is still rooted.
            Object->RemoveFromRoot();
        }
        CollectGarbage();
    }

    // NAME_None asks for a generated name that is unique in the transient package. Tests that
    // check names pass their own.
    template <typename T = UTestThing> T* MakeRooted(FName Name = NAME_None)
    {
        T* Object = NewObject<T>(GetTransientPackage(), T::StaticClass(), Name);
        Object->AddToRoot();
        Rooted.Add(Object);
        return Object;
    }

    // The pointers are raw, and it is the root flag that keeps them valid. An object unrooted by a
    // test would have to leave this list too.
    TArray<UObject*> Rooted;
};
} // namespace

TEST_F(ObjectModel, ClassIsRegisteredUnderItsScriptPath)
{
    // The path consists of the module's script package and the class name without its C++ prefix,
    // so UTestThing is found as TestThing.
    UClass* Class = FindClassByPath(TEXT("/Script/TidewakeTests.TestThing"));
    ASSERT_EQ(Class, UTestThing::StaticClass());
    EXPECT_EQ(Class->GetSuperClass(), UObject::StaticClass());
    EXPECT_TRUE(UTestThingBlueprint::StaticClass()->IsChildOf(UTestThing::StaticClass()));
    EXPECT_EQ(FindClassByPath(TEXT("/Script/TidewakeTests.NoSuchThing")), nullptr);
}

TEST_F(ObjectModel, AFullClassPathLoadsWhateverOuterIsPassed)
{
    // Outer is not rooted, which is fine here because nothing in this test runs a collection.
    UObject* Outer = NewObject<UTestThing>(GetTransientPackage(), UTestThing::StaticClass(), TEXT("SomeOuter"));
    EXPECT_EQ(StaticLoadClass(UObject::StaticClass(), Outer, TEXT("/Script/TidewakeTests.TestThing")),
              UTestThing::StaticClass());
    EXPECT_EQ(StaticLoadClass(UObject::StaticClass(), nullptr, TEXT("/Script/TidewakeTests.TestThing")),
              UTestThing::StaticClass());
    // The base class still has its say, and a name that is no path stays qualified by the outer.
    EXPECT_EQ(StaticLoadClass(UTestThingBlueprint::StaticClass(), Outer, TEXT("/Script/TidewakeTests.TestThing")),
              nullptr);
    EXPECT_EQ(StaticLoadClass(UObject::StaticClass(), Outer, TEXT("TestThing")), nullptr);
}

TEST_F(ObjectModel, PropertiesCarryFlagsAndMetadata)
{
    const FProperty* Width = UTestThing::StaticClass()->FindPropertyByName(TEXT("Width"));
    // A failed ASSERT ends the test here, so the null pointer is not dereferenced by the checks
    // that follow.
    ASSERT_NE(Width, nullptr);
    EXPECT_EQ(Width->GetKind(), EPropertyKind::Int32);
    // All three flags must be present together; a property that is merely editable would fail.
    EXPECT_TRUE(Width->HasAllPropertyFlags(CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly));
    EXPECT_EQ(Width->GetMetaData(TEXT("Category")), TEXT("Shape"));
    // Metadata is kept as text even where it holds a number, so the limits compare with "1" and
    // "10" and not with integers.
    EXPECT_EQ(Width->GetMetaData(TEXT("ClampMin")), TEXT("1"));
    EXPECT_EQ(Width->GetMetaData(TEXT("ClampMax")), TEXT("10"));

    const FProperty* Size = UTestThing::StaticClass()->FindPropertyByName(TEXT("Size"));
    ASSERT_NE(Size, nullptr);
    EXPECT_EQ(Size->GetKind(), EPropertyKind::Enum);
    EXPECT_TRUE(Size->HasAnyPropertyFlags(CPF_SaveGame));
    EXPECT_EQ(Size->GetEnum(), StaticEnum<ETestSize>());

    const FProperty* Active = FTestSlot::StaticStruct()->FindPropertyByName(TEXT("bIsActive"));
    ASSERT_NE(Active, nullptr);
    EXPECT_EQ(Active->GetMetaData(TEXT("ToolTip")), TEXT("该槽位是否为激活状态"));

    const FProperty* Named = UTestThing::StaticClass()->FindPropertyByName(TEXT("Named"));
    ASSERT_NE(Named, nullptr);
    EXPECT_EQ(Named->GetKind(), EPropertyKind::Map);
    // For a map, the inner property describes the key and the value property describes what the
    // key leads to: here a name leading to a UTestThing.
    EXPECT_EQ(Named->GetInner()->GetKind(), EPropertyKind::Name);
    EXPECT_EQ(Named->GetValueProperty()->GetPropertyClass(), UTestThing::StaticClass());
}

TEST_F(ObjectModel, EnumeratorsKeepNamesDisplayNamesAndToolTips)
{
    const UEnum* Enum = StaticEnum<ETestSize>();
    EXPECT_EQ(Enum->GetNameStringByValue(0), TEXT("Small"));
    // The lookup is by value and not by position. Large has the value 5, although only Small (0)
    // and Medium (1) are known to come with lower ones. This call also gives the qualified name,
    // where GetNameStringByValue gives the short one.
    EXPECT_EQ(Enum->GetNameByValue(5).ToString(), TEXT("ETestSize::Large"));
    EXPECT_EQ(Enum->GetDisplayNameTextByValue(0).ToString(), TEXT("小"));
    EXPECT_EQ(Enum->GetDisplayNameTextByValue(5).ToString(), TEXT("Large"));
    // With an index the tooltip of that enumerator is read; without one, as in the next check, it
    // is the tooltip of the enum itself.
    EXPECT_EQ(Enum->GetMetaData(TEXT("ToolTip"), 0), TEXT("技能占用格子 2x2"));
    EXPECT_EQ(Enum->GetMetaData(TEXT("ToolTip")), TEXT("测试枚举"));
    EXPECT_EQ(Enum->GetValueByNameString(TEXT("Medium")), 1);
    // Both the short and the qualified spelling are accepted, and an unknown name gives INDEX_NONE
    // (-1) and no error. Callers must not take -1 for a real enumerator.
    EXPECT_EQ(Enum->GetValueByNameString(TEXT("ETestSize::Large")), 5);
    EXPECT_EQ(Enum->GetValueByNameString(TEXT("Huge")), INDEX_NONE);
    EXPECT_EQ(Enum->NumEnums(), 4); // the hidden _MAX entry, as in the engine
}

TEST_F(ObjectModel, FunctionsCarryTheirBlueprintRole)
{
    const UFunction* GetWidth = UTestThing::StaticClass()->FindFunctionByName(TEXT("GetWidth"));
    ASSERT_NE(GetWidth, nullptr);
    EXPECT_TRUE(GetWidth->HasAnyFunctionFlags(FUNC_BlueprintPure));
    EXPECT_TRUE(GetWidth->HasAnyFunctionFlags(FUNC_Const));
    const UFunction* OnFished = UTestThingBlueprint::StaticClass()->FindFunctionByName(TEXT("OnFished"));
    ASSERT_NE(OnFished, nullptr);
    // An event that is a BlueprintEvent but not Native has no C++ body of its own to fall back on.
    EXPECT_TRUE(OnFished->HasAnyFunctionFlags(FUNC_BlueprintEvent));
    EXPECT_FALSE(OnFished->HasAnyFunctionFlags(FUNC_Native));
}

TEST_F(ObjectModel, NewObjectsGetUniqueNamesPathsAndZeroedMembers)
{
    UPackage* Package = CreatePackage(TEXT("/Game/Test/Thing"));
    UTestThing* Asset = NewObject<UTestThing>(Package, TEXT("Thing"));
    UTestThing* Inner = NewObject<UTestThing>(Asset);
    UTestThing* Deeper = NewObject<UTestThing>(Inner, TEXT("Deeper"));
    EXPECT_EQ(Asset->GetPathName(), TEXT("/Game/Test/Thing.Thing"));
    EXPECT_TRUE(Inner->GetName().StartsWith(TEXT("TestThing_")));
    // A colon separates the asset from its first subobject, and deeper levels are joined by dots,
    // which gives /Game/Test/Thing.Thing:TestThing_N.Deeper with N as the generated number.
    EXPECT_EQ(Deeper->GetPathName(), Asset->GetPathName() + TEXT(":") + Inner->GetName() + TEXT(".Deeper"));
    EXPECT_EQ(StaticFindObjectByPath(TEXT("/Game/Test/Thing.Thing")), Asset);
    // Width shows its class default of 3, while ZeroFilled shows that a member can rely on
    // starting at zero.
    EXPECT_EQ(Asset->Width, 3);
    EXPECT_EQ(Asset->ZeroFilled, 0);
    EXPECT_EQ(Asset->GetPackage(), Package);
}

TEST_F(ObjectModel, RenameKeepsTheNameWhenFreeInTheNewOuter)
{
    UTestThing* First = MakeRooted(TEXT("A"));
    UTestThing* Second = MakeRooted(TEXT("B"));
    UTestThing* Moving = NewObject<UTestThing>(First, TEXT("Moving"));
    // A null name means "keep the current name if the new outer has no object called that". Second
    // is still empty, so Moving keeps its name.
    ASSERT_TRUE(Moving->Rename(nullptr, Second));
    EXPECT_EQ(Moving->GetOuter(), Second);
    EXPECT_EQ(Moving->GetName(), TEXT("Moving"));

    // The name is free in First again, because the earlier object has moved out. In Second it is
    // now taken, so the next rename succeeds but has to choose another name.
    UTestThing* Clash = NewObject<UTestThing>(First, TEXT("Moving"));
    ASSERT_TRUE(Clash->Rename(nullptr, Second));
    EXPECT_NE(Clash->GetName(), TEXT("Moving"));
    // With an explicit name there is no such freedom: the name is taken in Second, so the call
    // returns false instead of picking a different one.
    EXPECT_FALSE(Clash->Rename(TEXT("Moving"), Second));
}

TEST_F(ObjectModel, CastFollowsTheClassHierarchy)
{
    UTestThing* Thing = MakeRooted();
    UTestThing* Blueprint = MakeRooted<UTestThingBlueprint>();
    UObject* AsObject = Blueprint;
    EXPECT_EQ(Cast<UTestThingBlueprint>(AsObject), Blueprint);
    EXPECT_EQ(Cast<UTestThingBlueprint>(Thing), nullptr);
    // ExactCast wants the class itself, so an instance of a subclass gives null where Cast would
    // succeed.
    EXPECT_EQ(ExactCast<UTestThing>(Blueprint), nullptr);
    // The static_cast gives the template a source type to deduce, which a bare nullptr lacks.
    EXPECT_EQ(Cast<UTestThing>(static_cast<UObject*>(nullptr)), nullptr);
}

TEST_F(ObjectModel, GarbageCollectionKeepsWhatReflectedReferencesReach)
{
    UTestThing* Root = MakeRooted();
    // None of the objects made below is rooted. Each hangs on a different kind of reference, so a
    // collector that overlooks one kind loses exactly that object.
    Root->Child = NewObject<UTestThing>();
    Root->Children.Add(NewObject<UTestThing>());
    Root->Named.Add(TEXT("Key"), NewObject<UTestThing>());
    Root->Slot.Thing = NewObject<UTestThing>();
    Root->ManualChild = NewObject<UTestThing>();
    // Only Inner is stored in Root. The object around it has no reference but Inner's outer link,
    // so its survival shows that the link is followed upwards.
    UTestThing* Inner = NewObject<UTestThing>(NewObject<UTestThing>()); // keeps its outer alive
    Root->Children.Add(Inner);
    // Holder is a local outside the object graph, so what it holds must be reported to the
    // collector without any help from Root.
    FTestHolder Holder;
    Holder.Held = NewObject<UTestThing>();

    // Weak pointers are taken before the collection, because they can be asked afterwards whether
    // an object died, while a raw pointer to a freed object must not be touched.
    TArray<TWeakObjectPtr<UTestThing>> Kept = {Root->Child,
                                               Root->Children[0],
                                               Root->Named[TEXT("Key")],
                                               Root->Slot.Thing,
                                               Root->ManualChild,
                                               Inner,
                                               Cast<UTestThing>(Inner->GetOuter()),
                                               Holder.Held};
    CollectGarbage();
    for (const TWeakObjectPtr<UTestThing>& Weak : Kept)
    {
        EXPECT_TRUE(Weak.IsValid());
    }
}

TEST_F(ObjectModel, GarbageCollectionFreesWhatOnlyRawOrWeakPointersReach)
{
    UTestThing* Root = MakeRooted();
    Root->RawChild = NewObject<UTestThing>();
    UTestThing* WeaklyHeld = NewObject<UTestThing>();
    Root->Weak = WeaklyHeld;
    // RawChild is invisible to the collector and may dangle after it has run, so the object's fate
    // is followed through this weak copy.
    TWeakObjectPtr<UTestThing> Raw = Root->RawChild;

    CollectGarbage();
    EXPECT_FALSE(Raw.IsValid());
    EXPECT_TRUE(Raw.IsStale());
    EXPECT_FALSE(Root->Weak.IsValid());
}

TEST_F(ObjectModel, GarbageMarkedObjectsReadNullAtOnceAndTheirReferencesAreCleared)
{
    UTestThing* Root = MakeRooted();
    UTestThing* Doomed = NewObject<UTestThing>();
    Root->Child = Doomed;
    Root->Children.Add(Doomed);
    TWeakObjectPtr<UTestThing> Weak = Doomed;

    Doomed->MarkAsGarbage();
    // No collection has run yet. The mark alone makes the weak pointer read null, while the
    // object's memory still exists, so passing Doomed to IsValid is still allowed here.
    EXPECT_FALSE(Weak.IsValid());
    EXPECT_FALSE(IsValid(Doomed));

    CollectGarbage();
    EXPECT_EQ(Root->Child, nullptr);
    // The reference in the array is nulled in place and the element stays, so code that walks such
    // arrays after a collection has to expect null entries.
    ASSERT_EQ(Root->Children.Num(), 1);
    EXPECT_EQ(Root->Children[0], nullptr);
}

TEST_F(ObjectModel, WeakPointerToAReusedSlotStaysNull)
{
    TWeakObjectPtr<UTestThing> Weak = NewObject<UTestThing>();
    CollectGarbage();
    UTestThing* Successor = MakeRooted(); // likely takes the freed slot
    EXPECT_FALSE(Weak.IsValid());
    // If the successor did take the slot, both share an index and only the serial number keeps
    // Weak from returning it.
    EXPECT_NE(Weak.Get(), Successor);
}

TEST_F(ObjectModel, EventsRunTheirDefaultOrTheBlueprintOverride)
{
    // Static, because a lambda without captures can still reach it and such a lambda converts to a
    // plain function pointer. It outlives the test, so it is emptied first in case the test runs
    // again in the same process.
    static TArray<FString> Raised;
    Raised.Reset();
    auto Hook = [](const UObject*, const TCHAR* Event) { Raised.Add(Event); };
    UE::CodeGen::AddEventRaisedHook(Hook);

    UTestThing* Native = MakeRooted();
    UTestThingBlueprint* Blueprint = MakeRooted<UTestThingBlueprint>();
    Native->OnFished(7);
    Blueprint->OnFished(9);
    EXPECT_EQ(Blueprint->LastFishedWeight, 9);
    // Apply(2) gives 3 from the default body and 20 from the override, so the result shows which
    // one ran.
    EXPECT_EQ(Native->Apply(2), 3);
    EXPECT_EQ(Blueprint->Apply(2), 20);
    // The hook is global and has to go before the test ends. Only EXPECT checks stand above, since
    // a failing ASSERT would return early and leave it registered for later tests.
    UE::CodeGen::RemoveEventRaisedHook(Hook);

    // One entry per call and in call order, whether the default or the override handled the event.
    const TArray<FString> Expected = {TEXT("OnFished"), TEXT("OnFished"), TEXT("Apply"), TEXT("Apply")};
    EXPECT_EQ(Raised, Expected);
}

TEST_F(ObjectModel, DuplicateObjectCopiesReflectedStateAndCallsPostDuplicate)
{
    UTestThing* Source = MakeRooted();
    Source->Width = 8;
    Source->Size = ETestSize::Large;
    Source->Slot.X = 4;
    // Source is passed twice, as the object to copy and as the outer of the copy.
    UTestThing* Copy = DuplicateObject(Source, Source);
    ASSERT_NE(Copy, nullptr);
    EXPECT_NE(Copy, Source);
    EXPECT_EQ(Copy->Width, 8);
    EXPECT_EQ(Copy->Size, ETestSize::Large);
    EXPECT_EQ(Copy->Slot.X, 4);
    // The call is made on the copy alone. It gives a class the chance to fix up state that must
    // not be shared with the source.
    EXPECT_EQ(Copy->PostDuplicateCalls, 1);
    EXPECT_EQ(Source->PostDuplicateCalls, 0);
}

TEST_F(ObjectModel, DynamicMulticastFollowsTheEngineBindingRules)
{
    UTestThing* Listener = MakeRooted();
    UTestThing* Other = MakeRooted();
    FOnTestSignal Signal;

    Signal.AddDynamic(Listener, &UTestThing::Hear);
    Signal.AddDynamic(Listener, &UTestThing::Hear); // a second binding, as the engine makes
    Signal.AddUniqueDynamic(Listener, &UTestThing::Hear);
    Signal.Broadcast(1);
    // Two plain adds make two bindings, and AddUniqueDynamic adds none because the pair is already
    // bound. One broadcast therefore raises Heard from 0 to 2.
    EXPECT_EQ(Listener->Heard, 2);

    Signal.RemoveDynamic(Listener, &UTestThing::Hear);
    Signal.Broadcast(1);
    // RemoveDynamic takes away one of the two bindings, not both, so this broadcast adds 1 to the
    // 2.
    EXPECT_EQ(Listener->Heard, 3);

    Signal.AddDynamic(Other, &UTestThing::Hear);
    // Marked but not collected, so the object can still be read below, yet the broadcast must
    // already pass over it.
    Other->MarkAsGarbage();
    Signal.Broadcast(1);
    EXPECT_EQ(Other->Heard, 0);
    EXPECT_EQ(Listener->Heard, 4);
}

TEST_F(ObjectModel, ImportTextReadsTheEngineTextForm)
{
    UTestThing* Thing = MakeRooted();
    const UClass* Class = UTestThing::StaticClass();
    struct FCase
    {
        const TCHAR* Property;
        const TCHAR* Text;
        bool bAccepted;
    };
    // Order matters: each rejected text follows an accepted one for the same property, so the
    // checks after the loop also show that a failed import leaves the old value. Width stays 12
    // after "twelve", and Size stays Large after "Huge".
    const FCase Cases[] = {
        {TEXT("Width"), TEXT("12"), true},
        {TEXT("Width"), TEXT("twelve"), false},
        {TEXT("Size"), TEXT("Large"), true},
        {TEXT("Size"), TEXT("Huge"), false},
        {TEXT("Slot"), TEXT("(X=5,bIsActive=True)"), true},
    };
    for (const FCase& Case : Cases)
    {
        const FProperty* Property = Class->FindPropertyByName(Case.Property);
        // ContainerPtrToValuePtr turns the object's address into that of the member, which is
        // where ImportText writes.
        EXPECT_EQ(Property->ImportText(Case.Text, Property->ContainerPtrToValuePtr<void>(Thing)), Case.bAccepted)
            << Case.Property << " = " << Case.Text;
    }
    EXPECT_EQ(Thing->Width, 12);
    EXPECT_EQ(Thing->Size, ETestSize::Large);
    EXPECT_EQ(Thing->Slot.X, 5);
    EXPECT_TRUE(Thing->Slot.bIsActive);
}

TEST_F(ObjectModel, AbstractClassesHaveADefaultObjectButNoInstances)
{
    EXPECT_NE(UTestAbstractThing::StaticClass()->GetDefaultObject(), nullptr);
    // Creating an instance of an abstract class yields null, so code that makes objects from a
    // class chosen at run time has to check the result.
    EXPECT_EQ(NewObject<UTestAbstractThing>(), nullptr);
}
