/*
 * Maps class names to their descriptions, so that code and data can refer to classes by name.
 * add() fills the table, while find() and all() read it. The table holds plain pointers and frees
 * nothing, so each ClassData must outlive its use here.
 */
#include "engine/core/ClassInfo.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
StringMap<ClassData*>& registry() {
    // Built on first use, so a class may register during static initialisation, whatever the
    // order.
    static StringMap<ClassData*> r;
    return r;
}
}  // namespace

bool ClassData::isA(std::string_view typeName) const {
    // Does not climb from base to base: only names in this class's own list count.
    return name == typeName || std::find(bases.begin(), bases.end(), typeName) != bases.end();
}

const ClassData* ClassRegistry::find(std::string_view name) {
    auto& r = registry();
    auto it = r.find(name);
    return it == r.end() ? nullptr : it->second;
}

void ClassRegistry::add(ClassData* data) {
    auto [it, inserted] = registry().try_emplace(data->name, data);
    // The first class keeps the name. Adding the same data again is harmless and silent.
    if (!inserted && it->second != data) {
        Log::error("ClassRegistry :: add : two classes are named " + data->name);
    }
}

std::vector<const ClassData*> ClassRegistry::all() {
    std::vector<const ClassData*> out;
    for (auto& [k, v] : registry()) out.push_back(v);
    std::sort(out.begin(), out.end(), [](auto a, auto b) { return a->name < b->name; });
    return out;
}

std::string demangledShortName(const char* mangled) {
    int status = 0;
    // The demangler allocates with malloc, hence std::free as the deleter. If it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> d(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && d ? d.get() : mangled;
    // Drop namespaces: data files name classes as the game does.
    size_t depth = 0, cut = 0;
    // Colons inside template arguments are skipped: "engine::Foo<ns::Bar>" cuts at 8 and gives
    // "Foo<ns::Bar>".
    for (size_t i = 0; i < full.size(); ++i) {
        char ch = full[i];
        if (ch == '<')
            ++depth;
        else if (ch == '>')
            --depth;
        else if (depth == 0 && ch == ':' && i + 1 < full.size() && full[i + 1] == ':')
            cut = i + 2;
    }
    return full.substr(cut);
}

void detail::reportMismatch(const std::string& method, Component* c) {
    Log::warning("Call by name " + method + " to " + c->typeName() +
                 " carried an argument of the wrong kind; dropped");
}

}  // namespace engine
