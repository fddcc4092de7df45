#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

// A loaded set of root objects. The engine owns scenes; objects belong to exactly one.
class Scene {
public:
    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<GameObject*>& rootObjects() const { return roots_; }
    int rootCount() const { return int(roots_.size()); }
    // The scene of objects kept across loads.
    bool keepsAcrossLoads() const { return keep_; }
    // The file's "settings" block (lighting and the like), for the modules that use it.
    const nlohmann::json& settings() const { return settings_; }
    void setSettings(nlohmann::json s) { settings_ = std::move(s); }

private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    std::string name_;
    int handle_ = 0;
    bool loaded_ = true;
    bool keep_ = false;
    std::vector<GameObject*> roots_;
    nlohmann::json settings_ = nlohmann::json::object();
};

}  // namespace engine
