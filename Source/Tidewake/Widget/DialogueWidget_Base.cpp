#include "Widget/DialogueWidget_Base.h"
