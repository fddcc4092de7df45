#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/l10n/StringTable.h"

namespace engine {

// The current language and its texts. Tables are read on first use from
// <tables directory>/<Language>.json (by default the assets' l10n folder). A key missing from
// the current language falls back to English, then to the key itself.
class Localization {
public:
    static constexpr const char* kFallbackLanguage = "English";

    // Installs the reset hook (idempotent); every entry point calls it.
    static void install();

    // An empty name means English. A name that could leave the tables folder (a path, a dot)
    // is refused with a log line and the language stays as it was. A language without a table
    // is kept as the current name; its texts come from English. Raises languageChanged() when
    // the language changes.
    static void setLanguage(std::string_view name);
    static const std::string& language();

    static std::string get(std::string_view key);
    // get(key) with {0}, {1}, ... replaced by args; a place with no argument stays as written.
    static std::string format(std::string_view key, const std::vector<std::string>& args);
    // Whether the current language or English has the key.
    static bool has(std::string_view key);

    // Asks every localised label to read its text again.
    static void refresh();
    static Event<>& languageChanged();

    static void setTablesDirectory(std::filesystem::path dir);
    static std::filesystem::path tablesDirectory();
    // The languages with a table file, sorted by name.
    static std::vector<std::string> availableLanguages();
    // A table made in code (tests, tools); it replaces the file's table for that language.
    static void setTable(std::string_view language, StringTable table);
    // Forgets every table, code-made ones too; files are read again on next use.
    static void reload();

    static bool isValidLanguageName(std::string_view name);
};

}  // namespace engine
