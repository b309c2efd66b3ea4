// What the editor tells an object after one of its properties was edited (PostEditChangeProperty).
#pragma once

#include "CoreMinimal.h"
#include "UObject/UnrealType.h"

class UObject;

namespace EPropertyChangeType
{
enum Type : uint32
{
    Unspecified = 1 << 0,
    ArrayAdd = 1 << 1,
    ArrayRemove = 1 << 2,
    ArrayClear = 1 << 3,
    ValueSet = 1 << 4,
    Duplicate = 1 << 5,
    Interactive = 1 << 6,
    Redirected = 1 << 7,
    ArrayMove = 1 << 8,
    ToggleEditable = 1 << 9,
};
}

struct FPropertyChangedEvent
{
    explicit FPropertyChangedEvent(FProperty* InProperty,
                                   EPropertyChangeType::Type InChangeType = EPropertyChangeType::Unspecified,
                                   const UObject* InObjectBeingEdited = nullptr)
        : Property(InProperty), MemberProperty(InProperty), ChangeType(InChangeType),
          ObjectBeingEdited(InObjectBeingEdited)
    {
    }

    /** The edited property names the member it lives in when the edit was inside a structure or container. */
    void SetActiveMemberProperty(FProperty* InActiveMemberProperty) { MemberProperty = InActiveMemberProperty; }

    FName GetPropertyName() const { return Property ? Property->GetFName() : NAME_None; }
    FName GetMemberPropertyName() const { return MemberProperty ? MemberProperty->GetFName() : NAME_None; }
    int32 GetNumObjectsBeingEdited() const { return ObjectBeingEdited ? 1 : 0; }
    const UObject* GetObjectBeingEdited(int32 Index) const { return Index == 0 ? ObjectBeingEdited : nullptr; }

    /** The property that was changed: the leaf, inside a structure or container. */
    FProperty* Property;
    /** The object's own property that holds the change. */
    FProperty* MemberProperty;
    EPropertyChangeType::Type ChangeType;

private:
    const UObject* ObjectBeingEdited;
};

#ifndef GET_MEMBER_NAME_CHECKED
/** The member's name as an FName; does not compile when the class has no such member. */
#define GET_MEMBER_NAME_CHECKED(ClassName, MemberName)                                                                 \
    ((void)sizeof(static_cast<ClassName*>(nullptr)->MemberName), FName(TEXT(#MemberName)))
#endif
#ifndef GET_MEMBER_NAME_STRING_CHECKED
#define GET_MEMBER_NAME_STRING_CHECKED(ClassName, MemberName)                                                          \
    ((void)sizeof(static_cast<ClassName*>(nullptr)->MemberName), TEXT(#MemberName))
#endif
