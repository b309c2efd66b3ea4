/*
 * Creates display texts, formats numbers and compares texts. Each factory fills a fresh FTextData
 * and then hands it to an FText, which afterwards only reads it. Numbers pass through digit
 * grouping and are marked culture invariant. EqualTo and CompareTo, with their case-ignoring
 * forms, look only at the displayed string, while IdenticalTo asks whether two texts share data or
 * come from the same localised entry.
 */
#include "Internationalization/Text.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace
{
// Puts a comma wherever the number of digits left is a multiple of three, except before the first
// digit. "-1234567" has seven digits, so commas fall with six and three left, giving "-1,234,567".
FString GroupDigits(const std::string& Digits)
{
    // Digits may start with '-'.
    const size_t SignLength = (!Digits.empty() && Digits[0] == '-') ? 1 : 0;
    std::string Result = Digits.substr(0, SignLength);
    const size_t Count = Digits.size() - SignLength;
    for (size_t Index = 0; Index < Count; ++Index)
    {
        if (Index > 0 && (Count - Index) % 3 == 0)
        {
            Result += ',';
        }
        Result += Digits[SignLength + Index];
    }
    return FString(std::move(Result));
}

FString FormatFractional(double Value)
{
    // The largest double has 309 whole digits, so sign, point, three decimals and terminator still
    // fit.
    char Buffer[512];
    std::snprintf(Buffer, sizeof(Buffer), "%.3f", Value);
    std::string Text = Buffer;
    const size_t Dot = Text.find('.');
    std::string Whole = Text.substr(0, Dot);
    std::string Fraction = Dot == std::string::npos ? std::string() : Text.substr(Dot + 1);
    // Drops padding zeros: 1234.5 prints as "1234.500" and ends up as "1,234.5", while 2.0 becomes
    // plain "2".
    while (!Fraction.empty() && Fraction.back() == '0')
    {
        Fraction.pop_back();
    }
    // Small negatives such as -0.0001 round to "-0.000", which would otherwise show as "-0". A
    // value like -0.5 keeps its sign because its fraction is not empty.
    if (Whole == "-0" && Fraction.empty())
    {
        Whole = "0";
    }
    FString Result = GroupDigits(Whole);
    if (!Fraction.empty())
    {
        Result += TEXT(".");
        Result += FString(Fraction);
    }
    return Result;
}
} // namespace

// Every empty text shares one instance, so empty texts are identical to each other, as in the engine.
FText::FText()
{
    // Built once, on first use, and then shared, which lets IdenticalTo match empty texts by
    // pointer.
    static const std::shared_ptr<const FTextData> EmptyData = std::make_shared<FTextData>();
    Data = EmptyData;
}

const FText& FText::GetEmpty()
{
    static const FText Empty;
    return Empty;
}

FText FText::FromString(const FString& String)
{
    auto NewData = std::make_shared<FTextData>();
    NewData->Display = String;
    return FText(std::move(NewData));
}

FText FText::FromString(FString&& String)
{
    auto NewData = std::make_shared<FTextData>();
    NewData->Display = MoveTemp(String);
    return FText(std::move(NewData));
}

FText FText::FromName(const FName& Name)
{
    return FromString(Name.ToString());
}

FText FText::AsCultureInvariant(const FString& String)
{
    auto NewData = std::make_shared<FTextData>();
    NewData->Display = String;
    NewData->bCultureInvariant = true;
    return FText(std::move(NewData));
}

FText FText::AsNumber(int32 Value)
{
    return AsCultureInvariant(GroupDigits(std::to_string(Value)));
}

FText FText::AsNumber(int64 Value)
{
    return AsCultureInvariant(GroupDigits(std::to_string(Value)));
}

FText FText::AsNumber(uint32 Value)
{
    return AsCultureInvariant(GroupDigits(std::to_string(Value)));
}

FText FText::AsNumber(float Value)
{
    return AsNumber(double(Value));
}

FText FText::AsNumber(double Value)
{
    // Infinities and NaN have no digits to group, so they are given fixed words before formatting.
    if (!std::isfinite(Value))
    {
        return AsCultureInvariant(
            FString(std::isnan(Value) ? TEXT("NaN") : (Value > 0 ? TEXT("Infinity") : TEXT("-Infinity"))));
    }
    return AsCultureInvariant(FormatFractional(Value));
}

// Displays the source string as given, with no translation lookup. The namespace and key are
// stored so that IdenticalTo can match texts built by separate calls.
FText FText::AsLocalizable_Advanced(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* SourceString)
{
    auto NewData = std::make_shared<FTextData>();
    NewData->Display = SourceString;
    NewData->Namespace = Namespace;
    NewData->Key = Key;
    NewData->bLocalized = true;
    return FText(std::move(NewData));
}

bool FText::EqualTo(const FText& Other) const
{
    return ToString().Equals(Other.ToString(), ESearchCase::CaseSensitive);
}

bool FText::EqualToCaseIgnored(const FText& Other) const
{
    return ToString().Equals(Other.ToString(), ESearchCase::IgnoreCase);
}

int32 FText::CompareTo(const FText& Other) const
{
    return ToString().Compare(Other.ToString(), ESearchCase::CaseSensitive);
}

int32 FText::CompareToCaseIgnored(const FText& Other) const
{
    return ToString().Compare(Other.ToString(), ESearchCase::IgnoreCase);
}

// Unless both texts are localised, only shared data makes them identical, so two separate
// FromString("A") results are EqualTo each other without being identical.
bool FText::IdenticalTo(const FText& Other) const
{
    if (Data == Other.Data)
    {
        return true;
    }
    // Two evaluations of the same localised entry display the same shared string in the engine.
    return Data->bLocalized && Other.Data->bLocalized && Data->Namespace.Equals(Other.Data->Namespace) &&
           Data->Key.Equals(Other.Data->Key) && Data->Display.Equals(Other.Data->Display);
}

FText FText::ToUpper() const
{
    // The result is a new plain text: the namespace and key are not carried over. ToLower works
    // the same way.
    return FromString(ToString().ToUpper());
}

FText FText::ToLower() const
{
    return FromString(ToString().ToLower());
}
