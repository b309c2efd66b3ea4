#include "DataAsset/FishingRewardDataAsset.h"
