/*
 * Stateless helpers for coloured logging, one-pixel textures, random text, blank checks and angle
 * limits.
 */
#include "game/data/Utils1.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

void Utils1::CLog(std::string_view tag, std::string_view msg, std::string_view color) {
    // The tag is joined on before the split, so a "$" in the tag also starts a new log line.
    const std::string text = std::string(tag) + std::string(msg);
    const std::string open = "<color=" + std::string(color) + ">";
    size_t start = 0;
    while (true) {
        size_t end = text.find('$', start);
        // For "a$b" this gives "a", then "b"; a trailing "$" gives one last empty piece. On the
        // last piece npos as the count takes the rest.
        std::string piece = text.substr(start, end == std::string::npos ? end : end - start);
        engine::Log::info(open + piece + "</color>");
        if (end == std::string::npos) return;
        start = end + 1;
    }
}

engine::TextureRef Utils1::CreateTexture1x1(const engine::Color& color) {
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    texture->setPixel(0, 0, color);
    texture->apply();
    return texture;
}

std::string Utils1::CreateRandomString(int _length) {
    std::string out;
    for (int i = 0; i < _length; ++i) {
        // Valid indexes are 0 to 59, so this relies on range leaving out its upper bound.
        out += kRandomAlphabet[engine::Random::range(0, int(kRandomAlphabet.size()))];
    }
    return out;
}

bool Utils1::IsStringEmpty(std::string_view str) {
    return std::all_of(str.begin(), str.end(), [](char c) { return c == ' '; });
}

float Utils1::ClampAngle(float angle, float min, float max) {
    // Only one turn is removed: with limits -90 and 90, 400 becomes 40, but 750 becomes 390 and is
    // held to 90.
    if (angle < -360.f) angle += 360.f;
    if (angle > 360.f) angle -= 360.f;
    // Not std::clamp: a range given the wrong way round must not be undefined.
    if (angle < min) return min;
    if (angle > max) return max;
    return angle;
}
