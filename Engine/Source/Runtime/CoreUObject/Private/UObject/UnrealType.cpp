/*
 * Reads, writes and converts a property's value through an untyped pointer, choosing the method by
 * the property's kind. Integers, bools and enumerations pass through int64 and floating-point
 * numbers through double, while containers and object references go through the FPropertyValueOps
 * table. ImportText parses text into a value and calls itself for struct members and array
 * elements; ExportText walks the same structure to print it. Both need a pointer to an already
 * constructed value, and a failed import may leave that value partly changed.
 */
#include "UObject/UnrealType.h"

#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/UObjectGlobals.h"

#include <cstdlib>
#include <cstring>

namespace
{
// GetMetaData returns a reference, so its empty fallback has to be a string that outlives the
// call.
const FString& EmptyString()
{
    static const FString Empty;
    return Empty;
}

// Copying bytes avoids reading through a pointer of the wrong type or alignment. T must be
// trivially copyable.
template <typename T> T ReadAs(const void* Value)
{
    T Result;
    std::memcpy(&Result, Value, sizeof(T));
    return Result;
}

template <typename T> void WriteAs(void* Value, T NewValue)
{
    std::memcpy(Value, &NewValue, sizeof(T));
}

// Widens by the stored size: the byte 0xFF gives -1 when signed and 255 when not. Eight-byte
// values keep their bits whatever bSigned says.
int64 ReadInteger(const void* Value, int32 Size, bool bSigned)
{
    switch (Size)
    {
    case 1:
        return bSigned ? int64(ReadAs<int8>(Value)) : int64(ReadAs<uint8>(Value));
    case 2:
        return bSigned ? int64(ReadAs<int16>(Value)) : int64(ReadAs<uint16>(Value));
    case 4:
        return bSigned ? int64(ReadAs<int32>(Value)) : int64(ReadAs<uint32>(Value));
    default:
        return ReadAs<int64>(Value);
    }
}

// Keeps only the low bytes, so one writer serves signed and unsigned kinds: -1 in two bytes is
// 0xFFFF, which reads back as -1 or 65535. Nothing is range checked here; 300 in one byte stores
// 44, so the range has to be settled beforehand.
void WriteInteger(void* Value, int32 Size, int64 NewValue)
{
    switch (Size)
    {
    case 1:
        WriteAs<uint8>(Value, uint8(NewValue));
        break;
    case 2:
        WriteAs<uint16>(Value, uint16(NewValue));
        break;
    case 4:
        WriteAs<uint32>(Value, uint32(NewValue));
        break;
    default:
        WriteAs<int64>(Value, NewValue);
        break;
    }
}

// Enum counts as signed and ByteEnum does not, so a negative enumerator survives widening.
// IsSignedInteger leaves enumerations out altogether.
bool IsSignedKind(EPropertyKind Kind)
{
    return Kind == EPropertyKind::Int8 || Kind == EPropertyKind::Int16 || Kind == EPropertyKind::Int32 ||
           Kind == EPropertyKind::Int64 || Kind == EPropertyKind::Enum;
}

/** Splits the inside of "(A=1,B=(C=2),D="x,y")" into top-level items, keeping quotes and nesting intact. */
TArray<FString> SplitTopLevel(const FString& Inner)
{
    // Empty items between commas are kept but a blank tail is dropped: "1,,2" gives three items
    // with the middle one empty, "1," gives one, and empty text gives none.
    TArray<FString> Items;
    FString Current;
    int32 Depth = 0;
    bool bInQuotes = false;
    const TCHAR* Chars = *Inner;
    for (int32 Index = 0; Index < Inner.Len(); ++Index)
    {
        const TCHAR Char = Chars[Index];
        if (bInQuotes)
        {
            Current.AppendChar(Char);
            // The character after a backslash is taken along with it, so an escaped quote does not
            // end the string. The escapes stay in the item for Unquote to resolve.
            if (Char == '\\' && Index + 1 < Inner.Len())
            {
                Current.AppendChar(Chars[++Index]);
            }
            else if (Char == '"')
            {
                bInQuotes = false;
            }
            continue;
        }
        if (Char == '"')
        {
            bInQuotes = true;
        }
        else if (Char == '(')
        {
            ++Depth;
        }
        else if (Char == ')')
        {
            --Depth;
        }
        else if (Char == ',' && Depth == 0)
        {
            Items.Add(Current.TrimStartAndEnd());
            Current.Reset();
            continue;
        }
        Current.AppendChar(Char);
    }
    if (!Current.TrimStartAndEnd().IsEmpty())
    {
        Items.Add(Current.TrimStartAndEnd());
    }
    return Items;
}

FString Unquote(const FString& Text)
{
    if (Text.Len() >= 2 && Text.StartsWith(TEXT("\"")) && Text.EndsWith(TEXT("\"")))
    {
        FString Result;
        const TCHAR* Chars = *Text;
        for (int32 Index = 1; Index + 1 < Text.Len(); ++Index)
        {
            // A backslash makes the next character literal. The bound protects the closing quote:
            // in a quoted text of four characters whose third is a backslash, 2 + 2 < 4 is false,
            // so the backslash itself is kept.
            if (Chars[Index] == '\\' && Index + 2 < Text.Len())
            {
                ++Index;
            }
            Result.AppendChar(Chars[Index]);
        }
        return Result;
    }
    return Text;
}

bool StripParentheses(const FString& Text, FString& OutInner)
{
    const FString Trimmed = Text.TrimStartAndEnd();
    // "()" passes with an empty inside, so it reads as an empty array or as a struct with no
    // members to change.
    if (Trimmed.Len() < 2 || !Trimmed.StartsWith(TEXT("(")) || !Trimmed.EndsWith(TEXT(")")))
    {
        return false;
    }
    OutInner = Trimmed.Mid(1, Trimmed.Len() - 2);
    return true;
}
} // namespace

FProperty::FProperty(FName InName, EPropertyKind InKind, const FPropertyValueOps& InOps)
    : Name(InName), Kind(InKind), Ops(InOps)
{
}

FProperty::~FProperty() = default;

// Null tells an absent key from one stored with empty text; GetMetaData gives an empty string for
// both.
const FString* FProperty::FindMetaData(const FName& Key) const
{
    return MetaData.Find(Key);
}

const FString& FProperty::GetMetaData(const FName& Key) const
{
    const FString* Found = MetaData.Find(Key);
    return Found ? *Found : EmptyString();
}

void FProperty::SetMetaData(const FName& Key, const FString& Value)
{
    MetaData.Add(Key, Value);
}

bool FProperty::IsSignedInteger() const
{
    switch (Kind)
    {
    case EPropertyKind::Int8:
    case EPropertyKind::Int16:
    case EPropertyKind::Int32:
    case EPropertyKind::Int64:
        return true;
    default:
        return false;
    }
}

// Bool and enumerations are not integers here, although GetIntValue reads them, so ImportText
// sends them to their own cases, which accept words and names.
bool FProperty::IsInteger() const
{
    switch (Kind)
    {
    case EPropertyKind::Byte:
    case EPropertyKind::UInt16:
    case EPropertyKind::UInt32:
    case EPropertyKind::UInt64:
        return true;
    default:
        return IsSignedInteger();
    }
}

int64 FProperty::GetIntValue(const void* Value) const
{
    if (Kind == EPropertyKind::Bool)
    {
        return ReadAs<bool>(Value) ? 1 : 0;
    }
    return ReadInteger(Value, Ops.Size, IsSignedKind(Kind));
}

void FProperty::SetIntValue(void* Value, int64 NewValue) const
{
    if (Kind == EPropertyKind::Bool)
    {
        WriteAs<bool>(Value, NewValue != 0);
        return;
    }
    WriteInteger(Value, Ops.Size, NewValue);
}

double FProperty::GetFloatValue(const void* Value) const
{
    if (Kind == EPropertyKind::Float)
    {
        return ReadAs<float>(Value);
    }
    if (Kind == EPropertyKind::Double)
    {
        return ReadAs<double>(Value);
    }
    return double(GetIntValue(Value));
}

void FProperty::SetFloatValue(void* Value, double NewValue) const
{
    if (Kind == EPropertyKind::Float)
    {
        WriteAs<float>(Value, float(NewValue));
    }
    else if (Kind == EPropertyKind::Double)
    {
        WriteAs<double>(Value, NewValue);
    }
    else
    {
        // The fraction is cut towards zero: 2.9 stores 2 and -2.9 stores -2.
        SetIntValue(Value, int64(NewValue));
    }
}

// A struct answers from its list of reference properties, an array or set from its element type,
// and a map from its key or value type. Weak and soft references answer false.
bool FProperty::ContainsObjectReference() const
{
    switch (Kind)
    {
    case EPropertyKind::Object:
        return true;
    case EPropertyKind::Struct:
        return GetStruct() && GetStruct()->GetReferenceProperties().Num() > 0;
    case EPropertyKind::Array:
    case EPropertyKind::Set:
        return Inner->ContainsObjectReference();
    case EPropertyKind::Map:
        return Inner->ContainsObjectReference() || ValueInner->ContainsObjectReference();
    default:
        return false;
    }
}

bool FProperty::ImportText(const FString& InText, void* Value) const
{
    FString Unused;
    return ImportText(InText, Value, Unused);
}

// OutError is handed to the number parsers and to nested imports; other failures leave it as it
// was, so a caller must expect a false result without a reason. Sets and maps are not read from
// text here, which is why LoadContainer builds a set element by element.
bool FProperty::ImportText(const FString& InText, void* Value, FString& OutError) const
{
    const FString Text = InText.TrimStartAndEnd();
    if (IsInteger())
    {
        int64 Parsed = 0;
        // The range goes along because SetIntValue would cut an oversized number down to its low
        // bytes without notice.
        if (!NumericText::ParseInteger(Text, GetIntegerRange(), Parsed, OutError))
        {
            return false;
        }
        SetIntValue(Value, Parsed);
        return true;
    }
    switch (Kind)
    {
    case EPropertyKind::Bool:
        if (Text.Equals(TEXT("true"), ESearchCase::IgnoreCase) || Text == TEXT("1") ||
            Text.Equals(TEXT("yes"), ESearchCase::IgnoreCase))
        {
            SetIntValue(Value, 1);
            return true;
        }
        if (Text.Equals(TEXT("false"), ESearchCase::IgnoreCase) || Text == TEXT("0") ||
            Text.Equals(TEXT("no"), ESearchCase::IgnoreCase))
        {
            SetIntValue(Value, 0);
            return true;
        }
        return false;
    case EPropertyKind::Float:
    case EPropertyKind::Double:
    {
        double Parsed = 0.0;
        if (!NumericText::ParseFloat(Text, GetFloatLimit(), Parsed, OutError))
        {
            return false;
        }
        SetFloatValue(Value, Parsed);
        return true;
    }
    case EPropertyKind::Enum:
    case EPropertyKind::ByteEnum:
    {
        UEnum* Enum = GetEnum();
        const int64 EnumValue = Enum ? Enum->GetValueByNameString(Unquote(Text)) : int64(INDEX_NONE);
        if (EnumValue == INDEX_NONE)
        {
            return false;
        }
        SetIntValue(Value, EnumValue);
        return true;
    }
    case EPropertyKind::Name:
        *static_cast<FName*>(Value) = FName(*Unquote(Text));
        return true;
    case EPropertyKind::Str:
        *static_cast<FString*>(Value) = Unquote(Text);
        return true;
    case EPropertyKind::Text:
        *static_cast<FText*>(Value) = FText::FromString(Unquote(Text));
        return true;
    case EPropertyKind::SoftObject:
    case EPropertyKind::SoftClass:
        static_cast<FSoftObjectPath*>(Value)->SetPath(Unquote(Text));
        return true;
    case EPropertyKind::Class:
    {
        const FString Path = Unquote(Text);
        // Empty text and "None" in any case mean a null class and count as success. A path that
        // names no class, or one outside the required base, fails and leaves the value as it was.
        if (Path.IsEmpty() || Path.Equals(TEXT("None"), ESearchCase::IgnoreCase))
        {
            *static_cast<UClass**>(Value) = nullptr;
            return true;
        }
        UClass* Class = FindClassByPath(Path);
        if (!Class || (GetPropertyClass() && !Class->IsChildOf(GetPropertyClass())))
        {
            return false;
        }
        *static_cast<UClass**>(Value) = Class;
        return true;
    }
    case EPropertyKind::Struct:
    {
        FString Members;
        UScriptStruct* Struct = GetStruct();
        if (!Struct || !StripParentheses(Text, Members))
        {
            return false;
        }
        for (const FString& Item : SplitTopLevel(Members))
        {
            FString Key;
            FString ItemValue;
            // Splits at the first equals sign, so "B=(C=2)" gives the key B and the value "(C=2)",
            // which the member's own ImportText unpacks. An empty item has no equals sign and
            // fails the struct.
            if (!Item.Split(TEXT("="), &Key, &ItemValue))
            {
                return false;
            }
            const FProperty* Member = Struct->FindPropertyByName(FName(*Key.TrimStartAndEnd()));
            // Members not named keep their old value, and those already read stay written when a
            // later one fails. A caller that needs all or nothing imports into a copy, as
            // LoadConfig does.
            if (!Member || !Member->ImportText(ItemValue, Member->ContainerPtrToValuePtr<void>(Value), OutError))
            {
                return false;
            }
        }
        return true;
    }
    case EPropertyKind::Array:
    {
        FString Elements;
        if (!StripParentheses(Text, Elements))
        {
            return false;
        }
        // The text replaces the whole content. Emptying waits for the parentheses check, so text
        // that is no list leaves the array alone, whereas a bad element leaves those read so far.
        Ops.Empty(Value);
        for (const FString& Item : SplitTopLevel(Elements))
        {
            if (!Inner->ImportText(Item, Ops.AddDefaulted(Value), OutError))
            {
                return false;
            }
        }
        return true;
    }
    case EPropertyKind::Object:
    {
        const FString Path = Unquote(Text);
        if (Path.IsEmpty() || Path.Equals(TEXT("None"), ESearchCase::IgnoreCase))
        {
            Ops.SetObject(Value, nullptr);
            return true;
        }
        // May bring the object in through the installed asset loader. An object of the wrong class
        // also comes back as null and fails the import.
        UObject* Object = StaticLoadObject(GetPropertyClass(), nullptr, *Path);
        if (!Object)
        {
            return false;
        }
        Ops.SetObject(Value, Object);
        return true;
    }
    default:
        return false;
    }
}

FString FProperty::ExportText(const void* Value) const
{
    switch (Kind)
    {
    case EPropertyKind::Bool:
        return GetIntValue(Value) ? TEXT("True") : TEXT("False");
    case EPropertyKind::Float:
    case EPropertyKind::Double:
        return FString::SanitizeFloat(GetFloatValue(Value));
    case EPropertyKind::Enum:
    case EPropertyKind::ByteEnum:
        return GetEnum() ? GetEnum()->GetNameStringByValue(GetIntValue(Value)) : LexToString(GetIntValue(Value));
    case EPropertyKind::Name:
        return static_cast<const FName*>(Value)->ToString();
    case EPropertyKind::Str:
        return *static_cast<const FString*>(Value);
    case EPropertyKind::Text:
        return static_cast<const FText*>(Value)->ToString();
    case EPropertyKind::SoftObject:
    case EPropertyKind::SoftClass:
        return static_cast<const FSoftObjectPath*>(Value)->ToString();
    case EPropertyKind::Class:
    {
        const UClass* Class = *static_cast<UClass* const*>(Value);
        return Class ? Class->GetPathName() : FString(TEXT("None"));
    }
    case EPropertyKind::Object:
    case EPropertyKind::WeakObject:
    {
        const UObject* Object = Ops.GetObject(Value);
        return Object ? Object->GetPathName() : FString(TEXT("None"));
    }
    case EPropertyKind::Struct:
    {
        TArray<FString> Items;
        for (const FProperty* Member : GetStruct()->GetProperties())
        {
            // Integer members X and Y holding 1 and 2 come out as "(X=1,Y=2)", the form the struct
            // case of ImportText takes apart.
            Items.Add(Member->GetName() + TEXT("=") + Member->ExportText(Member->ContainerPtrToValuePtr<void>(Value)));
        }
        return TEXT("(") + FString::Join(Items, TEXT(",")) + TEXT(")");
    }
    case EPropertyKind::Array:
    case EPropertyKind::Set:
    {
        TArray<FString> Items;
        // The cast is there for ElementAt, which is handed a non-const container; the elements are
        // only read.
        void* Container = const_cast<void*>(Value);
        for (int32 Index = 0; Index < Ops.Num(Value); ++Index)
        {
            Items.Add(Inner->ExportText(Ops.ElementAt(Container, Index)));
        }
        return TEXT("(") + FString::Join(Items, TEXT(",")) + TEXT(")");
    }
    case EPropertyKind::Map:
    {
        TArray<FString> Items;
        void* Container = const_cast<void*>(Value);
        for (int32 Index = 0; Index < Ops.Num(Value); ++Index)
        {
            // Each pair gets its own parentheses: integer keys 1 and 2 with values 5 and 6 give
            // "((1, 5),(2, 6))".
            Items.Add(TEXT("(") + Inner->ExportText(Ops.ElementAt(Container, Index)) + TEXT(", ") +
                      ValueInner->ExportText(Ops.MapValueAt(Container, Index)) + TEXT(")"));
        }
        return TEXT("(") + FString::Join(Items, TEXT(",")) + TEXT(")");
    }
    // Without this case the default branch would read the delegate's bytes as an integer.
    case EPropertyKind::Delegate:
        return FString();
    default:
        return LexToString(GetIntValue(Value));
    }
}
