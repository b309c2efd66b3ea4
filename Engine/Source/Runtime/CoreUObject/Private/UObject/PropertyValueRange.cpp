// The numbers a property can store, shared by every reader that turns outside input into numbers (content files,
// editor edits, config values), so none of them wraps a value the others refuse.
#include "UObject/UnrealType.h"

#include <limits>

FIntegerRange FProperty::GetIntegerRange() const
{
    switch (GetKind())
    {
    case EPropertyKind::Bool:
        return {0, 1};
    case EPropertyKind::Int8:
        return FIntegerRange::Of<int8>();
    case EPropertyKind::Int16:
        return FIntegerRange::Of<int16>();
    case EPropertyKind::Int32:
        return FIntegerRange::Of<int32>();
    case EPropertyKind::Int64:
        return FIntegerRange::Of<int64>();
    case EPropertyKind::Byte:
        return FIntegerRange::Of<uint8>();
    case EPropertyKind::UInt16:
        return FIntegerRange::Of<uint16>();
    case EPropertyKind::UInt32:
        return FIntegerRange::Of<uint32>();
    case EPropertyKind::UInt64:
        return FIntegerRange::Of<uint64>();
    default:
        // Enumerations: any value their storage holds.
        if (GetSize() >= 8)
        {
            return {std::numeric_limits<int64>::min(), std::numeric_limits<uint64>::max()};
        }
        return {-(int64(1) << (GetSize() * 8 - 1)), (uint64(1) << (GetSize() * 8)) - 1};
    }
}

double FProperty::GetFloatLimit() const
{
    return GetKind() == EPropertyKind::Float ? double(std::numeric_limits<float>::max())
                                             : std::numeric_limits<double>::max();
}
