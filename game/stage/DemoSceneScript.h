#pragma once
#include <string>

#include "engine/core/ClassInfo.h"

// A demonstration scene's button router; it knows no action yet.
class DemoSceneScript : public engine::Behaviour {
public:
    static void bind(engine::ClassInfo<DemoSceneScript>& c);

    void OnButtonClick(const std::string& doAction);
};
