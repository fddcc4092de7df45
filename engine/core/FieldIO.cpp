/*
 * Reads a colour field from JSON, given as a list of numbers or as a hex string. Each accepted
 * form writes the result and returns at once; anything else falls through to the one error at the
 * end and leaves `out` untouched.
 */
#include "engine/core/FieldIO.h"

#include <cctype>

namespace engine {

static int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = char(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return 10 + c - 'a';
    return -1;
}

void FieldIO<Color>::read(const Json& j, Color& out, LoadContext& ctx) {
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        float v[4] = {1, 1, 1, 1};
        if (detail::readFloats(j, v, j.size())) return void(out = {v[0], v[1], v[2], v[3]});
    }
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() == 7 || s.size() == 9) {
            float v[4] = {1, 1, 1, 1};
            bool ok = s[0] == '#';
            // Each digit pair fills one channel: in "#ff8000", i = 2 reads "80" and stores 128 /
            // 255 in v[1].
            for (size_t i = 0; ok && i + 1 < s.size(); i += 2) {
                int hi = hexDigit(s[i + 1]), lo = i + 2 < s.size() ? hexDigit(s[i + 2]) : -1;
                ok = hi >= 0 && lo >= 0;
                if (ok) v[i / 2] = float(hi * 16 + lo) / 255.f;
            }
            if (ok) return void(out = {v[0], v[1], v[2], v[3]});
        }
    }
    ctx.error("colour must be [r, g, b(, a)] or \"#rrggbb(aa)\": " + j.dump());
}

}  // namespace engine
