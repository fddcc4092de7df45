// Linked into every test program: a name called by string that its target does not bind is an
// error when the call is scheduled or sent.
#include "engine/core/NameCheck.h"

namespace {
const bool nameCheckOn = (engine::NameCheck::setEnabled(true), true);
}
