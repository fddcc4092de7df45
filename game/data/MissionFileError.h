#pragma once
#include <stdexcept>
#include <string>

// A mission file entry the reader cannot take: the read stops at the first one. keyPath names
// the entry from the root ("Mission2/Stages[3]/stageBriefings").
class MissionFileError : public std::runtime_error {
public:
    MissionFileError(std::string keyPath, std::string reason);

    const std::string& keyPath() const { return m_keyPath; }
    const std::string& reason() const { return m_reason; }
    // The same error seen from the enclosing entry.
    MissionFileError within(const std::string& outer) const;

private:
    std::string m_keyPath;
    std::string m_reason;
};
