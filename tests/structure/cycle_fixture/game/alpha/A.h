#pragma once
#include "game/beta/B.h"
