/*
 * Holds the built-in collision profiles and the shared default query values. Each profile is a
 * template with a name, an enabled state, an object type and one response per channel, built from
 * a single response for all channels and then adjusted. GetProfileTemplate copies the template
 * with the asked name to the caller, and primitive components take their collision settings from
 * it.
 */
#include "Engine/CollisionProfile.h"

#include "CollisionQueryParams.h"

const FName UCollisionProfile::NoCollision_ProfileName(TEXT("NoCollision"));
const FName UCollisionProfile::BlockAll_ProfileName(TEXT("BlockAll"));
const FName UCollisionProfile::BlockAllDynamic_ProfileName(TEXT("BlockAllDynamic"));
const FName UCollisionProfile::OverlapAll_ProfileName(TEXT("OverlapAll"));
const FName UCollisionProfile::OverlapAllDynamic_ProfileName(TEXT("OverlapAllDynamic"));
const FName UCollisionProfile::Pawn_ProfileName(TEXT("Pawn"));
const FName UCollisionProfile::PhysicsActor_ProfileName(TEXT("PhysicsActor"));
const FName UCollisionProfile::Trigger_ProfileName(TEXT("Trigger"));
// No template is built under this name, so looking it up fails. It marks a component whose
// settings no longer follow a profile.
const FName UCollisionProfile::CustomCollisionProfileName(TEXT("Custom"));

const FCollisionQueryParams FCollisionQueryParams::DefaultQueryParam;
const FCollisionResponseParams FCollisionResponseParams::DefaultResponseParam;
const FCollisionShape FCollisionShape::LineShape;

// A box counts as zero only when all three half extents are, so a flat 50 by 50 by 0 box does not.
// A capsule is judged by its radius alone, whatever its height, and a line is always zero.
bool FCollisionShape::IsNearlyZero() const
{
    switch (ShapeType)
    {
    case ECollisionShape::Box:
        return HalfExtent.IsNearlyZero();
    case ECollisionShape::Sphere:
        return FMath::IsNearlyZero(Radius);
    case ECollisionShape::Capsule:
        return FMath::IsNearlyZero(Radius);
    default:
        return true;
    }
}

namespace
{
FCollisionResponseTemplate MakeTemplate(FName Name, ECollisionEnabled::Type Enabled, ECollisionChannel ObjectType,
                                        ECollisionResponse AllChannels)
{
    FCollisionResponseTemplate Template;
    Template.Name = Name;
    Template.CollisionEnabled = Enabled;
    Template.ObjectType = ObjectType;
    Template.ResponseToChannels.SetAllChannels(AllChannels);
    return Template;
}

TArray<FCollisionResponseTemplate> MakeProfiles()
{
    using P = UCollisionProfile;
    TArray<FCollisionResponseTemplate> Profiles;
    Profiles.Add(MakeTemplate(P::NoCollision_ProfileName, ECollisionEnabled::NoCollision, ECC_WorldStatic, ECR_Ignore));
    Profiles.Add(MakeTemplate(P::BlockAll_ProfileName, ECollisionEnabled::QueryAndPhysics, ECC_WorldStatic, ECR_Block));
    Profiles.Add(
        MakeTemplate(P::BlockAllDynamic_ProfileName, ECollisionEnabled::QueryAndPhysics, ECC_WorldDynamic, ECR_Block));
    Profiles.Add(MakeTemplate(P::OverlapAll_ProfileName, ECollisionEnabled::QueryOnly, ECC_WorldStatic, ECR_Overlap));
    Profiles.Add(
        MakeTemplate(P::OverlapAllDynamic_ProfileName, ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Overlap));

    FCollisionResponseTemplate Pawn =
        MakeTemplate(P::Pawn_ProfileName, ECollisionEnabled::QueryAndPhysics, ECC_Pawn, ECR_Block);
    // Traces on the visibility channel pass through pawns, while the other channels are still
    // blocked.
    Pawn.ResponseToChannels.SetResponse(ECC_Visibility, ECR_Ignore);
    Profiles.Add(Pawn);

    Profiles.Add(
        MakeTemplate(P::PhysicsActor_ProfileName, ECollisionEnabled::QueryAndPhysics, ECC_PhysicsBody, ECR_Block));

    FCollisionResponseTemplate Trigger =
        MakeTemplate(P::Trigger_ProfileName, ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Overlap);
    // Triggers report overlaps to moving bodies, but neither sight traces nor camera probes should
    // notice them.
    Trigger.ResponseToChannels.SetResponse(ECC_Visibility, ECR_Ignore);
    Trigger.ResponseToChannels.SetResponse(ECC_Camera, ECR_Ignore);
    Profiles.Add(Trigger);
    return Profiles;
}
} // namespace

bool UCollisionProfile::GetProfileTemplate(FName ProfileName, FCollisionResponseTemplate& OutTemplate)
{
    // Built on the first call and shared by all later ones. The list is const, so callers get a
    // copy they may change freely.
    static const TArray<FCollisionResponseTemplate> Profiles = MakeProfiles();
    for (const FCollisionResponseTemplate& Template : Profiles)
    {
        if (Template.Name == ProfileName)
        {
            OutTemplate = Template;
            return true;
        }
    }
    // OutTemplate is left untouched when the name is unknown, so the result must be checked before
    // it is used.
    return false;
}
