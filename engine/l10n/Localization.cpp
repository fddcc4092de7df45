/*
 * Turns text keys into texts of the current language, reading each language's table from disk the
 * first time a lookup needs it and keeping the result in one function-local state. A lookup tries
 * the current table, then the English one, and get() returns the key itself when both lack it.
 * Changing the language raises an event, while swapping tables or their folder raises none, so
 * refresh() has to follow if listeners should see the new texts.
 */
#include "engine/l10n/Localization.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace engine {

namespace {

struct L10nState {
    bool installed = false;
    std::string language = Localization::kFallbackLanguage;
    std::optional<std::filesystem::path> dir;  // unset: the assets' l10n folder
    // The transparent comparator lets find() take a string_view without building a string.
    std::map<std::string, std::optional<StringTable>, std::less<>> tables;  // nullopt: no file
};

L10nState& st() {
    static L10nState s;
    return s;
}

// A failed load is stored as nullopt too, so a missing file is tried once and not again until the
// tables are cleared. The returned pointer survives later insertions, since map nodes don't move,
// but not a clear().
const StringTable* tableFor(std::string_view language) {
    auto& tables = st().tables;
    auto it = tables.find(language);
    if (it == tables.end()) {
        auto file = Localization::tablesDirectory() / (std::string(language) + ".json");
        it = tables.emplace(std::string(language), StringTable::load(file)).first;
    }
    return it->second ? &*it->second : nullptr;
}

const std::string* lookup(std::string_view key) {
    if (const StringTable* t = tableFor(st().language)) {
        if (const std::string* s = t->find(key)) return s;
    }
    // English was already searched above, so a second search would find nothing new.
    if (st().language == Localization::kFallbackLanguage) return nullptr;
    const StringTable* english = tableFor(Localization::kFallbackLanguage);
    return english ? english->find(key) : nullptr;
}

}  // namespace

void Localization::install() {
    if (st().installed) return;
    st().installed = true;
    // Reset keeps a custom tables directory and raises no languageChanged().
    Engine::get().addHook(Phase::Reset, [] {
        st().language = kFallbackLanguage;
        st().tables.clear();
    });
}

bool Localization::isValidLanguageName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == ' ' || c == '-' || c == '_' || c == '(' || c == ')';
    });
}

void Localization::setLanguage(std::string_view name) {
    install();
    std::string next = name.empty() ? std::string(kFallbackLanguage) : std::string(name);
    if (!isValidLanguageName(next)) {
        Log::error("Localization :: setLanguage : refused the name \"" + next + "\"");
        return;
    }
    if (next == st().language) return;
    st().language = std::move(next);
    // Loads the table now, so the warning comes once per switch and listeners find the table
    // ready.
    if (!tableFor(st().language)) {
        Log::warning("Localization :: " + st().language + " has no table; English texts stand in");
    }
    languageChanged().raise();
}

const std::string& Localization::language() {
    return st().language;
}

std::string Localization::get(std::string_view key) {
    install();
    const std::string* s = lookup(key);
    return s ? *s : std::string(key);
}

std::string Localization::format(std::string_view key, const std::vector<std::string>& args) {
    std::string pattern = get(key), out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i);
            size_t n = 0;
            // One or two digits fit between the braces: "{12}" gives close - i = 3, while "{}" and
            // "{123}" are copied as written.
            bool digits = close != std::string::npos && close > i + 1 && close - i <= 3;
            for (size_t j = i + 1; digits && j < close; ++j) {
                digits = pattern[j] >= '0' && pattern[j] <= '9';
                n = n * 10 + size_t(pattern[j] - '0');
            }
            if (digits && n < args.size()) {
                out += args[n];
                // Jumps past the placeholder. The inserted argument is not scanned, so braces
                // inside it stay literal.
                i = close;
                continue;
            }
        }
        out.push_back(pattern[i]);
    }
    return out;
}

bool Localization::has(std::string_view key) {
    install();
    return lookup(key) != nullptr;
}

void Localization::refresh() {
    languageChanged().raise();
}

Event<>& Localization::languageChanged() {
    static Event<> e;
    return e;
}

void Localization::setTablesDirectory(std::filesystem::path dir) {
    install();
    st().dir = std::move(dir);
    st().tables.clear();
}

std::filesystem::path Localization::tablesDirectory() {
    return st().dir ? *st().dir : Resources::assetsRoot() / "l10n";
}

std::vector<std::string> Localization::availableLanguages() {
    std::vector<std::string> out;
    std::error_code ec;
    // With the error code, a folder that can't be opened gives an empty list instead of an
    // exception. Tables made in code are not listed.
    for (const auto& entry : std::filesystem::directory_iterator(tablesDirectory(), ec)) {
        const auto& p = entry.path();
        if (p.extension() == ".json" && isValidLanguageName(p.stem().string())) {
            out.push_back(p.stem().string());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

void Localization::setTable(std::string_view language, StringTable table) {
    install();
    // Also overwrites a remembered missing file.
    st().tables[std::string(language)] = std::move(table);
}

void Localization::reload() {
    st().tables.clear();
}

}  // namespace engine
