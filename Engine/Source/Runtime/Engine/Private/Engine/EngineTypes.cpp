/*
 * Defines the shared attachment and detachment rule presets, each built from a single rule except
 * the one that treats scale separately.
 */
#include "Engine/EngineTypes.h"

const FAttachmentTransformRules FAttachmentTransformRules::KeepRelativeTransform(EAttachmentRule::KeepRelative, false);
const FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform(EAttachmentRule::KeepWorld, false);
// The constructor takes one rule for everything, so the lambda starts with snapping and then
// changes scale alone to keep its world value, before the constant is initialized.
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetNotIncludingScale = []
{
    FAttachmentTransformRules Rules(EAttachmentRule::SnapToTarget, false);
    Rules.ScaleRule = EAttachmentRule::KeepWorld;
    return Rules;
}();
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetIncludingScale(EAttachmentRule::SnapToTarget,
                                                                                      false);
const FDetachmentTransformRules FDetachmentTransformRules::KeepRelativeTransform(EAttachmentRule::KeepRelative, true);
const FDetachmentTransformRules FDetachmentTransformRules::KeepWorldTransform(EAttachmentRule::KeepWorld, true);
