#pragma once
#include <string>

// The languages of the language drop-down, by index. The index is stored as "DDValue" and the
// name as "Language", the name the localisation tables and the splash use.
class LanguageTable {
public:
    static constexpr int kCount = 12;
    static constexpr const char* kIndexKey = "DDValue";
    static constexpr const char* kLanguageKey = "Language";

    // The language at `index`; empty outside 0..11.
    static std::string name(int index);
    // How the language at `index` names itself, as the drop-down shows it; empty outside
    // 0..11.
    static std::string ownName(int index);
    // Every own name, one after another: the letters the drop-down needs.
    static std::string ownNames();
    // The stored drop-down index ("DDValue", default 0).
    static int storedIndex();
    // Stores the index; for 0..11 also makes the language current and stores its name.
    // Returns the name chosen, empty when the index names none.
    static std::string choose(int index);
};
