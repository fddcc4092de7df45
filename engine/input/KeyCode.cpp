/*
 * Converts keys to and from their names, and reads them from JSON data. Both directions look in
 * kNamed first and then work out letters, digits and function keys from the layout of the enum, so
 * the two functions must be changed together.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <utility>

namespace engine {

namespace {

using Named = std::pair<const char*, KeyCode>;
// Keys whose names do not follow from their codes. A new key outside the letter, digit and F
// ranges needs an entry here, or keyName() gives "None" for it.
constexpr std::array kNamed = {
    Named{"Backspace", KeyCode::Backspace},
    Named{"Tab", KeyCode::Tab},
    Named{"Return", KeyCode::Return},
    Named{"Escape", KeyCode::Escape},
    Named{"Space", KeyCode::Space},
    Named{"Quote", KeyCode::Quote},
    Named{"Comma", KeyCode::Comma},
    Named{"Minus", KeyCode::Minus},
    Named{"Period", KeyCode::Period},
    Named{"Slash", KeyCode::Slash},
    Named{"Semicolon", KeyCode::Semicolon},
    Named{"Equals", KeyCode::Equals},
    Named{"LeftBracket", KeyCode::LeftBracket},
    Named{"Backslash", KeyCode::Backslash},
    Named{"RightBracket", KeyCode::RightBracket},
    Named{"BackQuote", KeyCode::BackQuote},
    Named{"Delete", KeyCode::Delete},
    Named{"UpArrow", KeyCode::UpArrow},
    Named{"DownArrow", KeyCode::DownArrow},
    Named{"RightArrow", KeyCode::RightArrow},
    Named{"LeftArrow", KeyCode::LeftArrow},
    Named{"Insert", KeyCode::Insert},
    Named{"Home", KeyCode::Home},
    Named{"End", KeyCode::End},
    Named{"PageUp", KeyCode::PageUp},
    Named{"PageDown", KeyCode::PageDown},
    Named{"LeftShift", KeyCode::LeftShift},
    Named{"RightShift", KeyCode::RightShift},
    Named{"LeftControl", KeyCode::LeftControl},
    Named{"RightControl", KeyCode::RightControl},
    Named{"LeftAlt", KeyCode::LeftAlt},
    Named{"RightAlt", KeyCode::RightAlt},
};

// Relies on the enumerators between lo and hi being consecutive.
bool inRange(int v, KeyCode lo, KeyCode hi) {
    return v >= int(lo) && v <= int(hi);
}

}  // namespace

KeyCode keyCodeFromName(std::string_view name) {
    for (const auto& [n, k] : kNamed) {
        if (name == n) return k;
    }
    // Names use capitals but the codes are lower case: "C" is 2 past 'A', giving 'c'. A lone "F"
    // is settled here as the letter, since function keys need at least two characters.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return KeyCode(name[0] - 'A' + 'a');
    if (name.size() == 6 && name.substr(0, 5) == "Alpha" && name[5] >= '0' && name[5] <= '9') {
        return KeyCode(name[5]);
    }
    // At most two digits follow, so n cannot overflow. "F12" gives n = 1, then 12, which is F1 +
    // 11; "F0" and "F13" end as None.
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int n = 0;
        for (char ch : name.substr(1)) {
            if (ch < '0' || ch > '9') return KeyCode::None;
            n = n * 10 + (ch - '0');
        }
        if (n >= 1 && n <= 12) return KeyCode(int(KeyCode::F1) + n - 1);
    }
    return KeyCode::None;
}

std::string keyName(KeyCode key) {
    for (const auto& [n, k] : kNamed) {
        if (k == key) return n;
    }
    const int v = int(key);
    if (inRange(v, KeyCode::A, KeyCode::Z)) return std::string(1, char(v - 'a' + 'A'));
    if (inRange(v, KeyCode::Alpha0, KeyCode::Alpha9)) return "Alpha" + std::string(1, char(v));
    if (inRange(v, KeyCode::F1, KeyCode::F12))
        return "F" + std::to_string(v - int(KeyCode::F1) + 1);
    return "None";
}

void FieldIO<KeyCode>::read(const Json& j, KeyCode& out, LoadContext& ctx) {
    if (j.is_string()) {
        KeyCode k = keyCodeFromName(j.get<std::string>());
        if (k != KeyCode::None) return void(out = k);
    } else if (j.is_number_integer()) {
        int v = j.get<int>();
        if (v > 0 && v < int(KeyCode::Last)) return void(out = KeyCode(v));
    }
    // Reached by unknown names, numbers out of range and other JSON types; out keeps the value it
    // had.
    ctx.error("not a key: " + j.dump());
}

}  // namespace engine
