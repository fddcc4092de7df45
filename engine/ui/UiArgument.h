#pragma once
#include "engine/core/FieldIO.h"
#include "engine/core/Value.h"

namespace engine {

// The fixed argument of a UI binding. In data files: a string, a whole number (int), a number
// with a point (float), true / false, {"ref": "path"} for an object, [x, y, z] for a vector, or
// an explicit {"int": 2} / {"float": 1} / {"string": "a"} / {"bool": true}. Absent or null: none,
// and the binding passes the event's own value (a slider's float, a toggle's bool) if it has one.
struct UiArgument {
    Value value;
    bool present() const { return hasValue(value); }
};

template <>
struct FieldIO<UiArgument> {
    static void read(const Json& j, UiArgument& out, LoadContext& ctx);
};

}  // namespace engine
