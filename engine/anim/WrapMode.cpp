/*
 * Turns wrap modes into text and back, and reads them from data, where a name goes through
 * parseWrapMode and an integer is taken as the enum's position.
 */
#include "engine/anim/WrapMode.h"

namespace engine {

std::optional<WrapMode> parseWrapMode(std::string_view name) {
    if (name == "once" || name == "Once" || name == "default") return WrapMode::Once;
    if (name == "loop" || name == "Loop") return WrapMode::Loop;
    if (name == "pingPong" || name == "PingPong") return WrapMode::PingPong;
    if (name == "clampForever" || name == "ClampForever" || name == "clamp") {
        return WrapMode::ClampForever;
    }
    return std::nullopt;
}

const char* toString(WrapMode mode) {
    switch (mode) {
        case WrapMode::Once:
            return "once";
        case WrapMode::Loop:
            return "loop";
        case WrapMode::PingPong:
            return "pingPong";
        case WrapMode::ClampForever:
            return "clampForever";
    }
    return "once";
}

void FieldIO<WrapMode>::read(const Json& j, WrapMode& out, LoadContext& ctx) {
    // The range test comes before the cast: 2 becomes PingPong, while 4 or -1 reaches the error
    // and leaves out unchanged. The enum's order is therefore part of the data format.
    if (j.is_number_integer() && j.get<int>() >= 0 && j.get<int>() <= 3) {
        return void(out = WrapMode(j.get<int>()));
    }
    if (j.is_string()) {
        if (auto m = parseWrapMode(j.get<std::string>())) return void(out = *m);
    }
    ctx.error("unknown wrap mode: " + j.dump());
}

}  // namespace engine
