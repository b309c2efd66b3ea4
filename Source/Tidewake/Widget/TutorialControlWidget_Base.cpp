#include "Widget/TutorialControlWidget_Base.h"
