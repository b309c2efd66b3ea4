// Which effect class an effect type builds.
#pragma once

#include "CoreMinimal.h"
#include "Definations.h"

class UClass;

/** The effect class of the type; null for a value outside the enumeration. */
UClass* GetSkillEffectClass(ESkillEffectType EffectType);
