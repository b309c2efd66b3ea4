// What the math sources share: degree conversions and the text forms of vectors and rotators.
#pragma once

#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"

namespace UE::Math::Private
{
constexpr double RadToDeg = 180.0 / UE_DOUBLE_PI;
constexpr double DegToRad = UE_DOUBLE_PI / 180.0;

/** Reads "Key=Number" out of text such as "X=1 Y=2 Z=3"; the key is matched ignoring case. */
bool ParseComponent(const FString& Text, const TCHAR* Key, double& OutValue);

/** "V(X=1.00, Z=2.00)": the components that are not nearly zero, or "V(0)". */
FString CompactComponents(const TCHAR* Prefix, const TCHAR* const Names[3], const double Values[3]);
} // namespace UE::Math::Private
