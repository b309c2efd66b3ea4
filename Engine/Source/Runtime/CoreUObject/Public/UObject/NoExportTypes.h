// Reflection of Core's value types, which cannot carry a StaticStruct of their own. The mirrors below are read
// by the header tool only; C++ sees the TBaseStructure declarations.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/PrimaryAssetId.h"
#include "NoExportTypes.generated.h"

class UScriptStruct;

// Get is only declared here, so each listed type also needs a definition in this module. A
// specialisation must be visible before the first use that would instantiate TBaseStructure for
// its type, so code reflecting these types has to include this header first.
#define TW_DECLARE_BASE_STRUCTURE(Type)                                                                              \
    template <>                                                                                                       \
    struct TBaseStructure<Type>                                                                                       \
    {                                                                                                                 \
        COREUOBJECT_API static UScriptStruct* Get();                                                                  \
    }

// Each type in this list has a mirror of the same name below; keep the two in step.
TW_DECLARE_BASE_STRUCTURE(FGuid);
TW_DECLARE_BASE_STRUCTURE(FVector);
TW_DECLARE_BASE_STRUCTURE(FVector2D);
TW_DECLARE_BASE_STRUCTURE(FIntPoint);
TW_DECLARE_BASE_STRUCTURE(FRotator);
TW_DECLARE_BASE_STRUCTURE(FLinearColor);
TW_DECLARE_BASE_STRUCTURE(FPrimaryAssetType);
TW_DECLARE_BASE_STRUCTURE(FPrimaryAssetId);

#undef TW_DECLARE_BASE_STRUCTURE

#if !CPP
// C++ builds must define CPP as non-zero, or these mirrors would redefine Core's types. The four
// 32-bit parts, at 8 hex digits each, make up the 32 digits of a GUID's text form.
USTRUCT(noexport, immutable, BlueprintType)
struct FGuid
{
    UPROPERTY(EditAnywhere, SaveGame)
    uint32 A;
    UPROPERTY(EditAnywhere, SaveGame)
    uint32 B;
    UPROPERTY(EditAnywhere, SaveGame)
    uint32 C;
    UPROPERTY(EditAnywhere, SaveGame)
    uint32 D;
};

USTRUCT(noexport, immutable, BlueprintType)
struct FVector
{
    UPROPERTY(EditAnywhere, SaveGame)
    double X;
    UPROPERTY(EditAnywhere, SaveGame)
    double Y;
    UPROPERTY(EditAnywhere, SaveGame)
    double Z;
};

USTRUCT(noexport, immutable, BlueprintType)
struct FVector2D
{
    UPROPERTY(EditAnywhere, SaveGame)
    double X;
    UPROPERTY(EditAnywhere, SaveGame)
    double Y;
};

USTRUCT(noexport, immutable, BlueprintType)
struct FIntPoint
{
    UPROPERTY(EditAnywhere, SaveGame)
    int32 X;
    UPROPERTY(EditAnywhere, SaveGame)
    int32 Y;
};

// Member names serve as keys in content files, and their order here is the order in which
// properties are written: Pitch, Yaw, Roll. Renaming one would stop existing files from matching.
USTRUCT(noexport, immutable, BlueprintType)
struct FRotator
{
    UPROPERTY(EditAnywhere, SaveGame)
    double Pitch;
    UPROPERTY(EditAnywhere, SaveGame)
    double Yaw;
    UPROPERTY(EditAnywhere, SaveGame)
    double Roll;
};

USTRUCT(noexport, immutable, BlueprintType)
struct FLinearColor
{
    UPROPERTY(EditAnywhere, SaveGame)
    float R;
    UPROPERTY(EditAnywhere, SaveGame)
    float G;
    UPROPERTY(EditAnywhere, SaveGame)
    float B;
    UPROPERTY(EditAnywhere, SaveGame)
    float A;
};

USTRUCT(noexport, BlueprintType)
struct FPrimaryAssetType
{
    UPROPERTY(EditAnywhere, SaveGame)
    FName Name;
};

// Holds the type as a nested structure, so its mirror comes first. In the text form "Shape:Hull3",
// "Shape" belongs to PrimaryAssetType.Name and "Hull3" to PrimaryAssetName.
USTRUCT(noexport, BlueprintType)
struct FPrimaryAssetId
{
    UPROPERTY(EditAnywhere, SaveGame)
    FPrimaryAssetType PrimaryAssetType;
    UPROPERTY(EditAnywhere, SaveGame)
    FName PrimaryAssetName;
};
#endif
