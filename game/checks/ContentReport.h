#pragma once
#include <map>
#include <string>
#include <vector>

// What a content check found: one line per problem, naming where it is, and how many things of
// each kind were looked at.
class ContentReport {
public:
    void problem(const std::string& where, const std::string& what);
    // Records the problem when `ok` is false; returns `ok`.
    bool expect(bool ok, const std::string& where, const std::string& what);
    bool ok() const { return problems_.empty(); }
    const std::vector<std::string>& problems() const { return problems_; }
    // Every problem on its own line.
    std::string text() const;

    void counted(const std::string& what) { ++counts_[what]; }
    int count(const std::string& what) const;

private:
    std::vector<std::string> problems_;
    std::map<std::string, int> counts_;
};
