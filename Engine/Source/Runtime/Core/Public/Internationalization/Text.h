// FText: display text. Only the source (native) culture exists here, so a text shows its source string;
// localised texts remember their namespace and key.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"

#include <memory>

class FText
{
public:
    /** The empty text. */
    CORE_API FText();

    CORE_API static const FText& GetEmpty();
    CORE_API static FText FromString(const FString& String);
    CORE_API static FText FromString(FString&& String);
    CORE_API static FText FromName(const FName& Name);
    CORE_API static FText AsCultureInvariant(const FString& String);
    /** Source-culture number text: digits grouped by ','. */
    CORE_API static FText AsNumber(int32 Value);
    CORE_API static FText AsNumber(int64 Value);
    CORE_API static FText AsNumber(uint32 Value);
    /** At most three fractional digits, trailing zeros dropped, digits grouped by ','. */
    CORE_API static FText AsNumber(float Value);
    CORE_API static FText AsNumber(double Value);
    /** What NSLOCTEXT and LOCTEXT make. */
    CORE_API static FText AsLocalizable_Advanced(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* SourceString);

    const FString& ToString() const;
    bool IsEmpty() const { return ToString().IsEmpty(); }
    bool IsEmptyOrWhitespace() const { return ToString().TrimStartAndEnd().IsEmpty(); }
    bool IsCultureInvariant() const;
    bool IsFromLocalization() const;

    /** The same display string. */
    CORE_API bool EqualTo(const FText& Other) const;
    CORE_API bool EqualToCaseIgnored(const FText& Other) const;
    CORE_API int32 CompareTo(const FText& Other) const;
    CORE_API int32 CompareToCaseIgnored(const FText& Other) const;
    /** The same text instance (a copy of it), or the same localised entry. */
    CORE_API bool IdenticalTo(const FText& Other) const;

    CORE_API FText ToUpper() const;
    CORE_API FText ToLower() const;

private:
    friend class FTextInspector;
    struct FTextData
    {
        FString Display;
        FString Namespace;
        FString Key;
        bool bLocalized = false;
        bool bCultureInvariant = false;
    };
    explicit FText(std::shared_ptr<const FTextData> InData) : Data(std::move(InData)) {}
    std::shared_ptr<const FTextData> Data;
};

/** Reads what a text is made of, for serialisation. */
class FTextInspector
{
public:
    static const FString& GetSourceString(const FText& Text) { return Text.Data->Display; }
    /** Empty for a text that does not come from localisation. */
    static const FString& GetNamespace(const FText& Text) { return Text.Data->Namespace; }
    static const FString& GetKey(const FText& Text) { return Text.Data->Key; }
};

inline const FString& FText::ToString() const
{
    return Data->Display;
}

inline bool FText::IsCultureInvariant() const
{
    return Data->bCultureInvariant;
}

inline bool FText::IsFromLocalization() const
{
    return Data->bLocalized;
}

#define NSLOCTEXT(InNamespace, InKey, InTextLiteral)                                                                   \
    FText::AsLocalizable_Advanced(TEXT(InNamespace), TEXT(InKey), TEXT(InTextLiteral))
#define LOCTEXT(InKey, InTextLiteral)                                                                                  \
    FText::AsLocalizable_Advanced(TEXT(LOCTEXT_NAMESPACE), TEXT(InKey), TEXT(InTextLiteral))
#define INVTEXT(InTextLiteral) FText::AsCultureInvariant(TEXT(InTextLiteral))
