/*
 * Keeps each problem as one "where: what" string, in the order reported, beside a separate tally
 * of what was looked at.
 */
#include "game/checks/ContentReport.h"

void ContentReport::problem(const std::string& where, const std::string& what) {
    problems_.push_back(where + ": " + what);
}

bool ContentReport::expect(bool ok, const std::string& where, const std::string& what) {
    if (!ok) problem(where, what);
    return ok;
}

std::string ContentReport::text() const {
    std::string out;
    for (const auto& p : problems_) out += p + "\n";
    return out;
}

int ContentReport::count(const std::string& what) const {
    // Uses find because operator[] would add an entry for an unknown kind.
    auto it = counts_.find(what);
    return it == counts_.end() ? 0 : it->second;
}
