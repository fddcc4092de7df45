/*
 * Converts the stored unlock text to a mission and stage pair and back, refusing text that does
 * not hold two 16-bit numbers.
 */
#include "game/data/UnlockState.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "game/data/Numbers.h"

namespace {

std::optional<int> parseInt16(std::string_view text) {
    text = Utils::Numbers::trimWhiteSpace(text);
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    // from_chars accepts a minus but no plus, so the plus is removed by hand; this test then
    // refuses "+" alone and "+-5".
    if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Parsed as int first, so 40000 reads well and is refused here.
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<UnlockState> UnlockState::parse(std::string_view text) {
    size_t first = text.find('_');
    if (first == std::string_view::npos) return std::nullopt;
    std::string_view rest = text.substr(first + 1);
    auto mission = parseInt16(text.substr(0, first));
    // Text after a second "_" is ignored: "2_7_9" gives mission 2, stage 7.
    auto stage = parseInt16(rest.substr(0, rest.find('_')));
    if (!mission || !stage) return std::nullopt;
    return UnlockState{*mission, *stage};
}

std::string UnlockState::toString() const {
    return std::to_string(mission) + "_" + std::to_string(stage);
}
