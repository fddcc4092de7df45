#pragma once
#include "tests/support/EngineTestSupport.h"
