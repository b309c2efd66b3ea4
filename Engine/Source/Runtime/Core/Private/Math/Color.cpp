/*
 * Converts colours between 8-bit channels and linear floats. Going in, R, G and B pass through the
 * sRGB curve while alpha is only divided by 255; ToFColor reverses this, applying the curve only
 * when asked.
 */
#include "Math/Color.h"
#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Transform.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"

#include <cmath>

namespace
{
float SRGBToLinear(uint8 Channel)
{
    const float C = Channel / 255.f;
    return C <= 0.04045f ? C / 12.92f : std::pow((C + 0.055f) / 1.055f, 2.4f);
}

// Scaling by 255.999 before the floor lets 1.0 reach 255 but not 256, and byte values survive the
// trip: 128 / 255 * 255.999 is about 128.5, which floors to 128.
uint8 Quantize(float Channel)
{
    return uint8(FMath::FloorToInt32(FMath::Clamp(Channel, 0.f, 1.f) * 255.999f));
}
} // namespace

FLinearColor::FLinearColor(const FColor& Color)
    : R(SRGBToLinear(Color.R)), G(SRGBToLinear(Color.G)), B(SRGBToLinear(Color.B)), A(Color.A / 255.f)
{
}

FColor FLinearColor::ToFColor(bool bSRGB) const
{
    auto Encode = [bSRGB](float C)
    {
        C = FMath::Clamp(C, 0.f, 1.f);
        if (bSRGB)
        {
            // Linear 0.5 becomes about 0.735 here and is stored as 188; without bSRGB it is stored
            // as 127.
            C = C <= 0.0031308f ? C * 12.92f : 1.055f * std::pow(C, 1.0f / 2.4f) - 0.055f;
        }
        return Quantize(C);
    };
    return FColor(Encode(R), Encode(G), Encode(B), Quantize(A));
}

FColor FLinearColor::ToFColorSRGB() const
{
    return ToFColor(true);
}

FString FLinearColor::ToString() const
{
    return FString::Printf(TEXT("(R=%f,G=%f,B=%f,A=%f)"), R, G, B, A);
}

FString FColor::ToHex() const
{
    return FString::Printf(TEXT("%02X%02X%02X%02X"), R, G, B, A);
}

FString FColor::ToString() const
{
    return FString::Printf(TEXT("(R=%i,G=%i,B=%i,A=%i)"), R, G, B, A);
}
