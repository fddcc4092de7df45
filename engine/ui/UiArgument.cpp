/*
 * Reads a binding argument from JSON, letting the JSON type choose the stored type. Plain values
 * are stored at once, an object reference is looked up later, and a one-key object names its type
 * outright. Input that fits no form is reported and leaves the argument as it was.
 */
#include "engine/ui/UiArgument.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {

bool readExplicit(const Json& j, UiArgument& out) {
    // Exactly one key is required, which also keeps begin() off an empty object.
    if (j.size() != 1) return false;
    const auto it = j.begin();
    const std::string& kind = it.key();
    const Json& v = it.value();
    if (kind == "int" && v.is_number()) return out.value = v.get<int>(), true;
    if (kind == "float" && v.is_number()) return out.value = v.get<float>(), true;
    if (kind == "bool" && v.is_boolean()) return out.value = v.get<bool>(), true;
    if (kind == "string" && v.is_string()) return out.value = v.get<std::string>(), true;
    return false;
}

}  // namespace

void FieldIO<UiArgument>::read(const Json& j, UiArgument& out, LoadContext& ctx) {
    if (j.is_null()) return void(out.value = std::monostate{});
    if (j.is_boolean()) return void(out.value = j.get<bool>());
    // Must precede the general number test, which also accepts integers: 2 is stored as an int,
    // 2.0 as a float.
    if (j.is_number_integer()) return void(out.value = j.get<int>());
    if (j.is_number()) return void(out.value = j.get<float>());
    if (j.is_string()) return void(out.value = j.get<std::string>());
    if (j.is_array()) {
        Vec3 v(0);
        if (!detail::readFloats(j, &v[0], 3)) return ctx.error("a vector argument is [x, y, z]");
        return void(out.value = v);
    }
    if (j.is_object() && j.contains("ref") && j["ref"].is_string()) {
        std::string path = j["ref"].get<std::string>();
        // The lookup runs with the deferred work, so out and ctx must stay alive and in place
        // until then; the path is copied.
        ctx.defer([&out, path, &ctx] {
            GameObject* go = ctx.resolvePath(path);
            if (!go) return ctx.error("no object at " + path);
            out.value = Ref<GameObject>(go);
        });
        return;
    }
    if (j.is_object() && readExplicit(j, out)) return;
    ctx.error("not a binding argument: " + j.dump());
}

}  // namespace engine
