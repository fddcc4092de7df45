#pragma once
#include <string>

#include "engine/core/FieldIO.h"

namespace engine {

// One entry of a drop-down list. In data files a plain string, or {"text": ..., "image": ...}.
struct DropdownOption {
    std::string text;
    std::string image;  // a sprite name, may be empty
};

template <>
struct FieldIO<DropdownOption> {
    static void read(const Json& j, DropdownOption& out, LoadContext& ctx) {
        if (j.is_string()) return void(out = {j.get<std::string>(), {}});
        if (j.is_object() && j.value("text", Json()).is_string()) {
            out.text = j["text"].get<std::string>();
            if (auto it = j.find("image"); it != j.end() && it->is_string()) out.image = *it;
            return;
        }
        ctx.error("a drop-down option is a text or {\"text\": ...}: " + j.dump());
    }
};

}  // namespace engine
