/*
 * Checks the core value and ownership templates: shared, weak and unique pointers, optionals,
 * tuples and flag enums. The tests share no state. Each builds its values locally, changes them
 * step by step and checks what the template reports after each change, so the order of statements
 * within a test matters.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

namespace
{
struct FNode : public TSharedFromThis<FNode>
{
    int32 Value = 0;
};
} // namespace

TEST(TSharedPtr, WeakPointersReadNullOnceTheLastOwnerIsGone)
{
    TSharedPtr<FNode> Owner = MakeShared<FNode>();
    Owner->Value = 3;
    const TWeakPtr<FNode> Weak = Owner;
    // AsShared adds a second strong owner, so the count is 2 and resetting Owner alone leaves the
    // node alive.
    TSharedRef<FNode> Self = Owner->AsShared();
    EXPECT_EQ(Owner.GetSharedReferenceCount(), 2);
    EXPECT_EQ(Weak.Pin()->Value, 3);
    Owner.Reset();
    EXPECT_TRUE(Weak.IsValid());
    // A TSharedRef is never empty, so the last reference is dropped by pointing Self at a new
    // node.
    Self = MakeShared<FNode>();
    EXPECT_FALSE(Weak.IsValid());
    EXPECT_FALSE(Weak.Pin().IsValid());
}

TEST(TSharedPtr, MakeShareableOwnsARawPointer)
{
    TSharedRef<FNode> Ref = MakeShareable(new FNode());
    TSharedPtr<FNode> Ptr = Ref;
    EXPECT_EQ(Ptr.Get(), &Ref.Get());
    EXPECT_EQ(Ptr.ToSharedRef(), Ref);
    TSharedPtr<FNode> Null;
    EXPECT_FALSE(Null.IsValid());
    EXPECT_TRUE(Null == nullptr);
}

TEST(TUniquePtr, OwnsAndReleases)
{
    TUniquePtr<int32> Ptr = MakeUnique<int32>(4);
    EXPECT_TRUE(Ptr.IsValid());
    // Release gives up ownership without deleting, so Raw must go back through Reset or the
    // integer leaks.
    int32* Raw = Ptr.Release();
    EXPECT_FALSE(Ptr.IsValid());
    Ptr.Reset(Raw);
    EXPECT_EQ(*Ptr, 4);
    Ptr = nullptr;
    EXPECT_FALSE(Ptr);
}

TEST(TOptional, GetFallsBackToTheDefault)
{
    TOptional<int32> Value;
    EXPECT_FALSE(Value.IsSet());
    EXPECT_EQ(Value.Get(7), 7);
    Value = 3;
    EXPECT_EQ(Value.GetValue(), 3);
    EXPECT_EQ(Value.Get(7), 3);
    Value.Reset();
    EXPECT_EQ(Value.Emplace(9), 9);
    EXPECT_TRUE(Value == TOptional<int32>(9));
}

TEST(TOptionalDeathTest, GetValueOfAnUnsetOptionalFailsCheck)
{
    const TOptional<int32> Value;
    EXPECT_DEATH((void)Value.GetValue(), "unset TOptional");
}

TEST(TTuple, PairsHaveKeyAndValueAndBindStructurally)
{
    TPair<FString, int32> Pair(TEXT("Cod"), 3);
    // Binding by reference makes Value an alias of the pair's second element; with plain auto the
    // write would change a copy.
    auto& [Key, Value] = Pair;
    Value = 4;
    EXPECT_EQ(Key, TEXT("Cod"));
    EXPECT_EQ(Pair.Value, 4);
    EXPECT_EQ(Pair.Get<1>(), 4);
    const auto Triple = MakeTuple(1, 2.5, FString(TEXT("x")));
    EXPECT_EQ(Triple.Get<0>(), 1);
    EXPECT_EQ(Triple.Get<2>(), TEXT("x"));
}

enum class ECoreTestFlags : uint8
{
    None = 0,
    A = 1 << 0,
    B = 1 << 1,
};
ENUM_CLASS_FLAGS(ECoreTestFlags);

TEST(EnumClassFlags, OperatorsAndQueries)
{
    ECoreTestFlags Flags = ECoreTestFlags::A | ECoreTestFlags::B;
    EXPECT_TRUE(EnumHasAllFlags(Flags, ECoreTestFlags::A | ECoreTestFlags::B));
    EnumRemoveFlags(Flags, ECoreTestFlags::A);
    EXPECT_FALSE(EnumHasAnyFlags(Flags, ECoreTestFlags::A));
    EXPECT_TRUE(EnumHasAnyFlags(Flags, ECoreTestFlags::B));
    // The count includes the terminating null: 3 characters + 1.
    EXPECT_EQ(UE_ARRAY_COUNT("abc"), 4u);
}
