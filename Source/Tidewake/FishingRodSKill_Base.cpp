#include "FishingRodSKill_Base.h"
