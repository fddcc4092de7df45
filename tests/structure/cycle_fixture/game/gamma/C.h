#pragma once
#include "game/alpha/A.h"
