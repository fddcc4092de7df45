#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/graphics/Texture2D.h"

// Small helpers of the debug console and the test scaffolding.
class Utils1 {
public:
    Utils1() = delete;

    // tag + msg split at every "$"; each piece is one log line wrapped in colour markup.
    static void CLog(std::string_view tag, std::string_view msg, std::string_view color);
    // A new 1 x 1 texture of the colour, applied (the debug console's backgrounds).
    static engine::TextureRef CreateTexture1x1(const engine::Color& color);
    // `_length` characters drawn uniformly from a 60-character alphabet without "l" and "I".
    static std::string CreateRandomString(int _length);
    // True when every character is a space, so also for "".
    static bool IsStringEmpty(std::string_view str);
    // One turn removed from an angle beyond ±360, then clamped to [min, max].
    static float ClampAngle(float angle, float min, float max);

    static constexpr std::string_view kRandomAlphabet =
        "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNOPQRSTUVWXYZ0123456789";
};
