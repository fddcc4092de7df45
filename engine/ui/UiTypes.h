/*
 * Defines the UI enumerations and how each is read from JSON. A macro specializes FieldIO for each
 * type with its list of names, and the specialization passes the work to readNamedEnum(). A name's
 * position in its list is the enumerator's value, so enum and list must keep the same order and
 * length, and reordering either changes what numeric data means.
 */
#pragma once
#include <array>
#include <string>

#include "engine/core/FieldIO.h"

namespace engine {

// The small enumerations of the UI components. Data files write them by name ("WorldSpace") or
// by number.
enum class RenderMode { ScreenSpace, WorldSpace };
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// Row by row, so the value is row * 3 + column: MiddleCenter is 1 * 3 + 1 = 4.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

namespace detail {
// Accepts an exact, case-sensitive name or an integer in 0..N-1. For ImageType, "Tiled" and 2 both
// give Tiled, while 4 is refused. On refusal out keeps the value it had, so a component's default
// survives bad data.
template <class E, size_t N>
void readNamedEnum(const Json& j, E& out, const std::array<const char*, N>& names,
                   LoadContext& ctx) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        for (size_t i = 0; i < N; ++i) {
            if (s == names[i]) return void(out = E(int(i)));
        }
    } else if (j.is_number_integer()) {
        const int v = j.get<int>();
        if (v >= 0 && size_t(v) < N) return void(out = E(v));
    }
    // Reached by unknown names, by integers out of range and by other JSON types such as null or a
    // fraction.
    ctx.error("no such choice: " + j.dump());
}
}  // namespace detail

// The array's size is deduced from the arguments, which is where N, and so the accepted range,
// comes from.
#define ENGINE_UI_NAMED_ENUM(Type, ...)                                \
    template <>                                                        \
    struct FieldIO<Type> {                                             \
        static void read(const Json& j, Type& out, LoadContext& ctx) { \
            static constexpr std::array names{__VA_ARGS__};            \
            detail::readNamedEnum(j, out, names, ctx);                 \
        }                                                              \
    };

ENGINE_UI_NAMED_ENUM(RenderMode, "ScreenSpace", "WorldSpace")
ENGINE_UI_NAMED_ENUM(ScaleMode, "ConstantPixelSize", "ScaleWithScreenSize")
ENGINE_UI_NAMED_ENUM(ImageType, "Simple", "Sliced", "Tiled", "Filled")
ENGINE_UI_NAMED_ENUM(FillMethod, "Horizontal", "Vertical", "Radial90", "Radial180", "Radial360")
ENGINE_UI_NAMED_ENUM(TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft",
                     "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight")
ENGINE_UI_NAMED_ENUM(SliderDirection, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom")
ENGINE_UI_NAMED_ENUM(AxisOption, "Both", "OnlyHorizontal", "OnlyVertical")

#undef ENGINE_UI_NAMED_ENUM

}  // namespace engine
