#include "game/stage/TimeScaleDisabler.h"
