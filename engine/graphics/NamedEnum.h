/*
 * Turns a JSON string or integer into an enum value through a small list of names, searched in
 * order with exact, case-sensitive matching.
 */
#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FieldIO.h"

namespace engine {

// An enum read from data files by name ("Directional") or by number.
template <class E>
class NamedEnum {
public:
    // Only the name pointers are stored, so the text must outlive this object, as string literals
    // do.
    NamedEnum(std::initializer_list<std::pair<const char*, E>> names) : names_(names) {}

    void read(const Json& j, E& out, LoadContext& ctx) const {
        // Integers are cast without consulting the list. On an error below, out keeps its previous
        // value.
        if (j.is_number_integer()) return void(out = E(j.get<int>()));
        if (j.is_string()) {
            for (auto& [name, value] : names_) {
                if (j.get<std::string>() == name) return void(out = value);
            }
        }
        ctx.error("unknown value: " + j.dump());
    }

private:
    std::vector<std::pair<const char*, E>> names_;
};

}  // namespace engine
