#include "game/beta/B.h"
#include "game/gamma/C.h"
