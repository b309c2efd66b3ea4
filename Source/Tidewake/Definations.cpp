#include "Definations.h"
