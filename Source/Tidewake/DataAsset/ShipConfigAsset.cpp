#include "DataAsset/ShipConfigAsset.h"
