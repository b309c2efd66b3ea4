/*
 * Supplies the random numbers behind FMath and lets a caller script them. Integers come from
 * FRandomSeam::Draw, which hands out queued values first and falls back to std::rand(), or fails a
 * check in strict mode. FRand scales such an integer to a fraction, and the range, bool and vector
 * functions build on FRand, so a script steers them too. SRand runs on a seed of its own and
 * ignores the script.
 */
#include "Math/RandomSeam.h"

#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Misc/AssertionMacros.h"

#include <cstdlib>
#include <cstring>
#include <deque>

namespace
{
struct FSeamState
{
    std::deque<int32> Scripted;
    bool bStrict = false;
    int32 Drawn = 0;
};

FSeamState& GetSeamState()
{
    static FSeamState State;
    return State;
}

// The engine's SRand state; separate from rand().
uint32 GSRandSeed = 0;
} // namespace

void FRandomSeam::Script(std::initializer_list<int32> Values)
{
    // Replaces whatever is still queued instead of adding to it.
    GetSeamState().Scripted.assign(Values.begin(), Values.end());
}

void FRandomSeam::Script(const TArray<int32>& Values)
{
    GetSeamState().Scripted.assign(Values.begin(), Values.end());
}

void FRandomSeam::SetStrict(bool bInStrict)
{
    GetSeamState().bStrict = bInStrict;
}

// Leaves the seeds of std::rand() and SRand alone.
void FRandomSeam::Reset()
{
    FSeamState& State = GetSeamState();
    State.Scripted.clear();
    State.bStrict = false;
    State.Drawn = 0;
}

int32 FRandomSeam::NumDrawn()
{
    return GetSeamState().Drawn;
}

int32 FRandomSeam::NumScriptedLeft()
{
    return int32(GetSeamState().Scripted.size());
}

int32 FRandomSeam::Draw()
{
    FSeamState& State = GetSeamState();
    // Counts scripted and unscripted draws alike, before the check, so the first draw is reported
    // as 1.
    ++State.Drawn;
    if (!State.Scripted.empty())
    {
        const int32 Value = State.Scripted.front();
        State.Scripted.pop_front();
        return Value;
    }
    checkf(!State.bStrict, TEXT("FMath::Rand() drew value %d with nothing scripted (strict random seam)"), State.Drawn);
    return std::rand();
}

int32 FMath::Rand()
{
    return FRandomSeam::Draw();
}

void FMath::RandInit(int32 Seed)
{
    std::srand(uint32(Seed));
}

float FMath::FRand()
{
    // Both ends are reachable: a scripted 0 gives 0.0 and 32767 gives 1.0.
    return float(Rand() & 0x7fff) / 32767.f;
}

float FMath::FRandRange(float InMin, float InMax)
{
    return InMin + (InMax - InMin) * FRand();
}

double FMath::FRandRange(double InMin, double InMax)
{
    return InMin + (InMax - InMin) * double(FRand());
}

int32 FMath::RandRange(int32 Min, int32 Max)
{
    // Widened first, since Max - Min + 1 can overflow 32 bits.
    const int64 Range = int64(Max) - int64(Min) + 1;
    if (Range < 1)
    {
        return Min;
    }
    // FRand can return exactly 1, hence the cap. For 1 to 6, Range is 6 and a draw of 1.0 gives 6,
    // capped to 5, so the result is 6 and not 7.
    return int32(Min + FMath::Min<int64>(TruncToInt32(FRand() * float(Range)), Range - 1));
}

int64 FMath::RandRange(int64 Min, int64 Max)
{
    const int64 Range = Max - Min + 1;
    if (Range < 1)
    {
        return Min;
    }
    return Min + FMath::Min<int64>(TruncToInt64(double(FRand() * float(Range))), Range - 1);
}

int32 FMath::RandHelper(int32 A)
{
    return A > 0 ? FMath::Min(TruncToInt32(FRand() * float(A)), A - 1) : 0;
}

int64 FMath::RandHelper64(int64 A)
{
    return A > 0 ? FMath::Min<int64>(TruncToInt64(double(FRand() * float(A))), A - 1) : 0;
}

bool FMath::RandBool()
{
    return RandRange(0, 1) == 1;
}

FVector FMath::VRand()
{
    FVector Result;
    double LengthSquared;
    do
    {
        Result.X = FRand() * 2.f - 1.f;
        Result.Y = FRand() * 2.f - 1.f;
        Result.Z = FRand() * 2.f - 1.f;
        // Points outside the unit sphere would favour the cube's corners, and tiny ones cannot be
        // normalised reliably, so both are redrawn. Each try uses three draws.
        LengthSquared = Result.SizeSquared();
    } while (LengthSquared > 1.0 || LengthSquared < UE_KINDA_SMALL_NUMBER);
    return Result * (1.0 / Sqrt(LengthSquared));
}

void FMath::SRandInit(int32 Seed)
{
    GSRandSeed = uint32(Seed);
}

int32 FMath::GetRandSeed()
{
    return int32(GSRandSeed);
}

float FMath::SRand()
{
    // Unsigned arithmetic, so the overflow wraps by definition.
    GSRandSeed = (GSRandSeed * 196314165u) + 907633515u;
    // Put the seed's low bits in the mantissa of 1.0f: a float in [1, 2), whose fraction is the result.
    const float One = 1.0f;
    uint32 Bits;
    std::memcpy(&Bits, &One, sizeof(Bits));
    Bits = (Bits & 0xff800000u) | (GSRandSeed & 0x007fffffu);
    float Result;
    std::memcpy(&Result, &Bits, sizeof(Result));
    return Fractional(Result);
}
