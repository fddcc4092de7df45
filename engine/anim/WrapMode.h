#pragma once
#include <optional>
#include <string_view>

#include "engine/core/FieldIO.h"

namespace engine {

// What a clip does at its end. Once stops it (and rewinds), Loop and PingPong go on for ever,
// ClampForever holds the last pose and keeps counting as playing.
enum class WrapMode { Once, Loop, PingPong, ClampForever };

std::optional<WrapMode> parseWrapMode(std::string_view name);
const char* toString(WrapMode mode);
inline bool isLooping(WrapMode m) {
    return m == WrapMode::Loop || m == WrapMode::PingPong;
}

// In data: "once", "loop", "pingPong", "clampForever", or the number.
template <>
struct FieldIO<WrapMode> {
    static void read(const Json& j, WrapMode& out, LoadContext& ctx);
};

}  // namespace engine
