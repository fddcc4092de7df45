/*
 * Splits an English text at its first run of digits and hands the label the pieces.
 */
#include "game/hud/DataText.h"

#include <cctype>

#include "engine/ui/Text.h"

DataText DataText::of(const std::string& english) {
    // isdigit is undefined for negative values, and a byte of a UTF-8 character can be negative as
    // a plain char, hence the cast.
    auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    size_t begin = 0;
    while (begin < english.size() && !digit(english[begin])) ++begin;
    // No digit at all: the whole text is the key and there are no arguments. An empty text ends
    // here too.
    if (begin == english.size()) return {english, {}};
    size_t end = begin;
    while (end < english.size() && digit(english[end])) ++end;
    // Later numbers stay in the key: "Kill 12 in 30 seconds" gives "Kill {0} in 30 seconds" with
    // "12".
    return {english.substr(0, begin) + "{0}" + english.substr(end),
            {english.substr(begin, end - begin)}};
}

void DataText::show(engine::Text* label, const std::string& english) {
    if (!label) return;
    DataText t = of(english);
    label->setLocalized(std::move(t.key), std::move(t.args));
}
