/*
 * Provides two colour types and the routes between them: FLinearColor holds floats for arithmetic,
 * FColor holds four bytes for compact storage, packing and hashing. An FColor becomes linear
 * either through the converting constructor, which decodes sRGB, or through ReinterpretAsLinear,
 * which merely rescales; ToFColor goes back. Alpha takes part in arithmetic and comparison just as
 * the colour channels do. The named constants are declared inside each struct and defined at the
 * end, once the types are complete.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Templates/TypeHash.h"

/* Needed because FLinearColor's constructor and ToFColor name FColor before its definition. */
struct FColor;

/** Linear-space colour with float components. */
struct FLinearColor
{
    /* A default-constructed colour is transparent black, with alpha 0, whereas the component
       constructor defaults alpha to 1. */
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
    float A = 0.0f;

    static const FLinearColor White;
    static const FLinearColor Gray;
    static const FLinearColor Black;
    static const FLinearColor Transparent;
    static const FLinearColor Red;
    static const FLinearColor Green;
    static const FLinearColor Blue;
    static const FLinearColor Yellow;

    constexpr FLinearColor() = default;
    constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f) : R(InR), G(InG), B(InB), A(InA) {}
    explicit constexpr FLinearColor(EForceInit) {}
    /** Converts from sRGB. */
    CORE_API FLinearColor(const FColor& Color);

    /* Nothing is clamped in these operators, and alpha is included: White + White gives 2 in all
       four channels. */
    constexpr FLinearColor operator+(const FLinearColor& C) const
    {
        return FLinearColor(R + C.R, G + C.G, B + C.B, A + C.A);
    }
    constexpr FLinearColor operator-(const FLinearColor& C) const
    {
        return FLinearColor(R - C.R, G - C.G, B - C.B, A - C.A);
    }
    constexpr FLinearColor operator*(const FLinearColor& C) const
    {
        return FLinearColor(R * C.R, G * C.G, B * C.B, A * C.A);
    }
    /* Scales alpha as well: Red * 0.5f is (0.5, 0, 0, 0.5). Use CopyWithNewOpacity afterwards if
       the opacity must stay as it was. */
    constexpr FLinearColor operator*(float Scalar) const
    {
        return FLinearColor(R * Scalar, G * Scalar, B * Scalar, A * Scalar);
    }
    /* Exact float comparison; use Equals for values that have been through arithmetic. */
    constexpr bool operator==(const FLinearColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
    /* The tolerance applies to each channel separately and is inclusive, so small differences do
       not add up across channels. */
    constexpr bool Equals(const FLinearColor& C, float Tolerance = UE_KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(R - C.R) <= Tolerance && FMath::Abs(G - C.G) <= Tolerance &&
               FMath::Abs(B - C.B) <= Tolerance && FMath::Abs(A - C.A) <= Tolerance;
    }
    constexpr FLinearColor CopyWithNewOpacity(float NewOpacity) const { return FLinearColor(R, G, B, NewOpacity); }
    /** Quantised, through sRGB when bSRGB. */
    CORE_API FColor ToFColor(bool bSRGB) const;
    CORE_API FColor ToFColorSRGB() const;
    CORE_API FString ToString() const;
};

/** 8-bit sRGB colour. */
struct FColor
{
    /* Stored as B, G, R, A, so on a little-endian machine the four bytes read as one uint32 match
       ToPackedARGB. Reordering the fields would break that correspondence. */
    uint8 B = 0;
    uint8 G = 0;
    uint8 R = 0;
    uint8 A = 0;

    static const FColor White;
    static const FColor Black;
    static const FColor Transparent;
    static const FColor Red;
    static const FColor Green;
    static const FColor Blue;
    static const FColor Yellow;
    static const FColor Cyan;
    static const FColor Magenta;
    static const FColor Orange;
    static const FColor Purple;
    static const FColor Turquoise;
    static const FColor Silver;
    static const FColor Emerald;

    constexpr FColor() = default;
    /* Arguments come in R, G, B, A order although storage starts with B; alpha defaults to opaque. */
    constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : B(InB), G(InG), R(InR), A(InA) {}
    explicit constexpr FColor(EForceInit) {}

    constexpr bool operator==(const FColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
    /* Orange (243, 156, 18, 255) packs to 0xFFF39C12. The casts come before the shifts because a
       uint8 would otherwise promote to signed int, which cannot hold 255 << 24. */
    constexpr uint32 ToPackedARGB() const
    {
        return (uint32(A) << 24) | (uint32(R) << 16) | (uint32(G) << 8) | uint32(B);
    }
    /** Divides by 255 without the sRGB conversion. */
    constexpr FLinearColor ReinterpretAsLinear() const
    {
        /* A byte of 128 becomes about 0.502 here, while decoding it from sRGB would give about
           0.216. */
        return FLinearColor(R / 255.f, G / 255.f, B / 255.f, A / 255.f);
    }
    CORE_API FString ToHex() const;
    CORE_API FString ToString() const;
    /* The packed value holds all 32 bits of the colour, so different colours never share a hash. */
    friend uint32 GetTypeHash(const FColor& Color) { return Color.ToPackedARGB(); }
};

inline constexpr FLinearColor FLinearColor::White(1.f, 1.f, 1.f);
inline constexpr FLinearColor FLinearColor::Gray(0.5f, 0.5f, 0.5f);
inline constexpr FLinearColor FLinearColor::Black(0.f, 0.f, 0.f);
inline constexpr FLinearColor FLinearColor::Transparent(0.f, 0.f, 0.f, 0.f);
inline constexpr FLinearColor FLinearColor::Red(1.f, 0.f, 0.f);
inline constexpr FLinearColor FLinearColor::Green(0.f, 1.f, 0.f);
inline constexpr FLinearColor FLinearColor::Blue(0.f, 0.f, 1.f);
inline constexpr FLinearColor FLinearColor::Yellow(1.f, 1.f, 0.f);

inline constexpr FColor FColor::White(255, 255, 255);
inline constexpr FColor FColor::Black(0, 0, 0);
/* Alpha has to be passed explicitly here, since leaving it out would give opaque black. */
inline constexpr FColor FColor::Transparent(0, 0, 0, 0);
inline constexpr FColor FColor::Red(255, 0, 0);
inline constexpr FColor FColor::Green(0, 255, 0);
inline constexpr FColor FColor::Blue(0, 0, 255);
inline constexpr FColor FColor::Yellow(255, 255, 0);
inline constexpr FColor FColor::Cyan(0, 255, 255);
inline constexpr FColor FColor::Magenta(255, 0, 255);
inline constexpr FColor FColor::Orange(243, 156, 18);
inline constexpr FColor FColor::Purple(169, 7, 228);
inline constexpr FColor FColor::Turquoise(26, 188, 156);
inline constexpr FColor FColor::Silver(189, 195, 199);
inline constexpr FColor FColor::Emerald(46, 204, 113);
