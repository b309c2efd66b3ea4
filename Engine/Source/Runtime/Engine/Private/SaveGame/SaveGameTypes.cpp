/*
 * Translates between reflected properties and the type trees of save files. GetPropertyTypeName
 * builds a tree from a property: it tries GetNumericTypeName first, then handles enumerations,
 * strings, structures and, by recursion, arrays. In the other direction GetFixedWidth and
 * GetScalarKind look a tree's name up in ScalarTypes, and FindStructForType finds the registered
 * structure again. IsNativeStruct and GetNativeStructSize walk the members of structures stored as
 * raw bytes. No state is kept, but the names GetNumericTypeName returns must also stand in
 * ScalarTypes, because GetNativeStructSize feeds one into the other.
 */
#include "SaveGameTypes.h"

#include "Misc/CString.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

namespace UE::SaveGame::Private
{
bool IsNamed(const FSaveGameTypeName& Type, const TCHAR* Name)
{
    return FCString::Stricmp(*Type.Name, Name) == 0;
}

namespace
{
struct FScalarType
{
    const TCHAR* Name;
    // Bytes one value takes; 0 marks the types stored as text, whose length differs from value to
    // value.
    int32 Width;
    ESaveGameValueKind Kind;
};

// clang-format off
const FScalarType ScalarTypes[] = {
    {TEXT("BoolProperty"), 1, ESaveGameValueKind::Bool},
    {TEXT("Int8Property"), 1, ESaveGameValueKind::Int},
    {TEXT("Int16Property"), 2, ESaveGameValueKind::Int},
    {TEXT("IntProperty"), 4, ESaveGameValueKind::Int},
    {TEXT("Int64Property"), 8, ESaveGameValueKind::Int},
    {TEXT("ByteProperty"), 1, ESaveGameValueKind::UInt},
    {TEXT("UInt16Property"), 2, ESaveGameValueKind::UInt},
    {TEXT("UInt32Property"), 4, ESaveGameValueKind::UInt},
    {TEXT("UInt64Property"), 8, ESaveGameValueKind::UInt},
    {TEXT("FloatProperty"), 4, ESaveGameValueKind::Real},
    {TEXT("DoubleProperty"), 8, ESaveGameValueKind::Real},
    {TEXT("NameProperty"), 0, ESaveGameValueKind::String},
    {TEXT("StrProperty"), 0, ESaveGameValueKind::String},
    {TEXT("EnumProperty"), 0, ESaveGameValueKind::String},
};
// clang-format on

const FScalarType* FindScalarType(const FSaveGameTypeName& Type)
{
    for (const FScalarType& Scalar : ScalarTypes)
    {
        if (FCString::Stricmp(*Type.Name, Scalar.Name) == 0)
        {
            return &Scalar;
        }
    }
    return nullptr;
}

// ByteProperty has two forms: without a parameter it is a one-byte number, with an enumeration as
// parameter its value is stored as a string. The table row fits only the first form, so
// GetFixedWidth and GetScalarKind ask here before they look it up.
bool IsByteWithEnum(const FSaveGameTypeName& Type)
{
    return Type.Parameters.Num() > 0 && FCString::Stricmp(*Type.Name, TEXT("ByteProperty")) == 0;
}

/** (Name,1)(Package,0): how an enumeration or a structure is named inside a type tree. */
FSaveGameTypeName PathNode(const FString& Name, const FString& Package)
{
    return FSaveGameTypeName(Name, {FSaveGameTypeName(Package)});
}

/** The integer property an enumeration is stored in, by the size of its C++ type. */
FString EnumUnderlyingTypeName(int32 Size)
{
    switch (Size)
    {
    case 1:
        return TEXT("ByteProperty");
    case 2:
        return TEXT("UInt16Property");
    case 8:
        return TEXT("Int64Property");
    // Four-byte enumerations land here, together with any size not listed above.
    default:
        return TEXT("IntProperty");
    }
}
} // namespace

FString GetNumericTypeName(const FProperty& Property)
{
    switch (Property.GetKind())
    {
    case EPropertyKind::Bool:
        return TEXT("BoolProperty");
    case EPropertyKind::Int8:
        return TEXT("Int8Property");
    case EPropertyKind::Int16:
        return TEXT("Int16Property");
    case EPropertyKind::Int32:
        return TEXT("IntProperty");
    case EPropertyKind::Int64:
        return TEXT("Int64Property");
    case EPropertyKind::Byte:
        return TEXT("ByteProperty");
    case EPropertyKind::UInt16:
        return TEXT("UInt16Property");
    case EPropertyKind::UInt32:
        return TEXT("UInt32Property");
    case EPropertyKind::UInt64:
        return TEXT("UInt64Property");
    case EPropertyKind::Float:
        return TEXT("FloatProperty");
    case EPropertyKind::Double:
        return TEXT("DoubleProperty");
    default:
        return FString();
    }
}

bool GetPropertyTypeName(const FProperty& Property, FSaveGameTypeName& OutType)
{
    // Settles numbers and bools, so the switch below has no cases for them. An empty name means no
    // fixed width, not yet that the property is unsupported.
    const FString Numeric = GetNumericTypeName(Property);
    if (!Numeric.IsEmpty())
    {
        OutType = FSaveGameTypeName(Numeric);
        return true;
    }
    switch (Property.GetKind())
    {
    case EPropertyKind::Enum:
    {
        const UEnum* Enum = Property.GetEnum();
        if (!Enum)
        {
            return false;
        }
        // Two parameters: the enumeration's path and its integer type. A two-byte enumeration
        // gives EnumProperty(Name(Package), UInt16Property).
        OutType =
            FSaveGameTypeName(TEXT("EnumProperty"), {PathNode(Enum->GetName(), Enum->GetPackageName()),
                                                     FSaveGameTypeName(EnumUnderlyingTypeName(Property.GetSize()))});
        return true;
    }
    case EPropertyKind::ByteEnum:
    {
        const UEnum* Enum = Property.GetEnum();
        if (!Enum)
        {
            return false;
        }
        OutType = FSaveGameTypeName(TEXT("ByteProperty"), {PathNode(Enum->GetName(), Enum->GetPackageName())});
        return true;
    }
    case EPropertyKind::Name:
        OutType = FSaveGameTypeName(TEXT("NameProperty"));
        return true;
    case EPropertyKind::Str:
        OutType = FSaveGameTypeName(TEXT("StrProperty"));
        return true;
    case EPropertyKind::Struct:
    {
        const UScriptStruct* Struct = Property.GetStruct();
        // An immutable structure is stored as the bare values of its members, so it is refused
        // when a member has no fixed width. A structure without the flag passes here whatever its
        // members are, since they are not looked at.
        if (!Struct || (Struct->HasAnyStructFlags(STRUCT_Immutable) && !IsNativeStruct(*Struct)))
        {
            return false;
        }
        OutType = FSaveGameTypeName(TEXT("StructProperty"), {PathNode(Struct->GetName(), Struct->GetPackageName())});
        return true;
    }
    case EPropertyKind::Array:
    {
        // The element type goes into a local first, so an array of an unsupported kind fails as a
        // whole and leaves OutType as it was.
        FSaveGameTypeName InnerType;
        if (!Property.GetInner() || !GetPropertyTypeName(*Property.GetInner(), InnerType))
        {
            return false;
        }
        OutType = FSaveGameTypeName(TEXT("ArrayProperty"), {InnerType});
        return true;
    }
    default:
        return false;
    }
}

int32 GetFixedWidth(const FSaveGameTypeName& Type)
{
    if (IsByteWithEnum(Type))
    {
        return 0;
    }
    const FScalarType* Scalar = FindScalarType(Type);
    // Strings and unknown names both give 0; GetScalarKind tells them apart.
    return Scalar ? Scalar->Width : 0;
}

bool GetScalarKind(const FSaveGameTypeName& Type, ESaveGameValueKind& OutKind)
{
    if (IsByteWithEnum(Type))
    {
        OutKind = ESaveGameValueKind::String;
        return true;
    }
    const FScalarType* Scalar = FindScalarType(Type);
    if (!Scalar)
    {
        return false;
    }
    OutKind = Scalar->Kind;
    return true;
}

UScriptStruct* FindStructForType(const FSaveGameTypeName& StructPropertyType)
{
    // Expects the shape GetPropertyTypeName builds, StructProperty(Name(Package)). The path is put
    // together package first: Vector(/Script/CoreUObject) is looked up as
    // /Script/CoreUObject.Vector.
    if (StructPropertyType.Parameters.Num() != 1 || StructPropertyType.Parameters[0].Parameters.Num() != 1)
    {
        return nullptr;
    }
    const FSaveGameTypeName& StructNode = StructPropertyType.Parameters[0];
    return FindStructByPath(StructNode.Parameters[0].Name + TEXT(".") + StructNode.Name);
}

bool IsNativeStruct(const UScriptStruct& Struct)
{
    // A structure without members is not native, even when it is immutable.
    if (!Struct.HasAnyStructFlags(STRUCT_Immutable) || Struct.GetProperties().Num() == 0)
    {
        return false;
    }
    for (const FProperty* Member : Struct.GetProperties())
    {
        // A nested structure must itself be immutable and native. One member of another kind, such
        // as a string, an array or a byte with an enumeration, rules out the whole structure.
        const bool bNestedNative =
            Member->GetKind() == EPropertyKind::Struct && Member->GetStruct() && IsNativeStruct(*Member->GetStruct());
        if (!bNestedNative && GetNumericTypeName(*Member).IsEmpty())
        {
            return false;
        }
    }
    return true;
}

// Call this only for a structure that IsNativeStruct accepts: a nested structure is followed
// without a null check, and a member without a fixed width would count as 0. The sum has no
// padding, so a bool and a double give 1 + 8 = 9 bytes, whatever the size of the C++ type.
int32 GetNativeStructSize(const UScriptStruct& Struct)
{
    int32 Size = 0;
    for (const FProperty* Member : Struct.GetProperties())
    {
        Size += Member->GetKind() == EPropertyKind::Struct
                    ? GetNativeStructSize(*Member->GetStruct())
                    : GetFixedWidth(FSaveGameTypeName(GetNumericTypeName(*Member)));
    }
    return Size;
}
} // namespace UE::SaveGame::Private
