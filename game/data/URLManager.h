#pragma once
#include <map>
#include <string>

// Remote addresses by name. "GameMeta" is the mission file's address from the settings file.
class URLManager {
public:
    URLManager() = delete;

    static inline const std::string GameMetaParam = "GameMeta";
    static std::map<std::string, std::string> urlDictionary();
};
