// The property tree of a save file, as the reader and the writer exchange it.
#include "SaveGameSystem.h"

// Builds the text recursively, such as MapProperty(NameProperty,IntProperty); a type without
// parameters is just its name.
FString FSaveGameTypeName::ToString() const
{
    FString Result = Name;
    if (!Parameters.IsEmpty())
    {
        Result += TEXT("(");
        for (int32 Index = 0; Index < Parameters.Num(); ++Index)
        {
            Result += (Index > 0 ? TEXT(",") : TEXT("")) + Parameters[Index].ToString();
        }
        Result += TEXT(")");
    }
    return Result;
}

// Compares the whole tree: names without regard to case, parameters in order, so
// ArrayProperty(IntProperty) differs from ArrayProperty(FloatProperty).
bool FSaveGameTypeName::operator==(const FSaveGameTypeName& Other) const
{
    if (!Name.Equals(Other.Name, ESearchCase::IgnoreCase) || Parameters.Num() != Other.Parameters.Num())
    {
        return false;
    }
    for (int32 Index = 0; Index < Parameters.Num(); ++Index)
    {
        if (Parameters[Index] != Other.Parameters[Index])
        {
            return false;
        }
    }
    return true;
}

// Returns the first match, or null if there is none. The pointer goes into Fields, so adding or
// removing fields may leave it dangling.
const FSaveGameProperty* FSaveGameValue::FindField(const FString& FieldName) const
{
    return Fields.FindByPredicate([&FieldName](const FSaveGameProperty& Field)
                                  { return Field.Name.Equals(FieldName, ESearchCase::IgnoreCase); });
}

// The same lookup as FindField, for the top level of the tree.
const FSaveGameProperty* FSaveGameData::FindProperty(const FString& PropertyName) const
{
    return Properties.FindByPredicate([&PropertyName](const FSaveGameProperty& Property)
                                      { return Property.Name.Equals(PropertyName, ESearchCase::IgnoreCase); });
}
