#include "DataAsset/MapConfigAsset.h"
