// Everything a generated reflection source needs.
#pragma once

#include "CoreMinimal.h"
#include "UObject/CodeGen.h"
#include "UObject/NoExportTypes.h"
