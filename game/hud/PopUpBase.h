#pragma once
#include <functional>
#include <memory>
#include <string>

// One popup as its caller describes it. The popup manager sets the callback, which hears the
// name of the button pressed.
struct PopUpBase {
    std::string name;
    std::string title;
    std::string description;
    bool isCancelBtn = false;
    float screenStayTime = 0;  // seconds; 0 stays until a button is pressed
    std::function<void(const std::string&)> callback;
};
using PopUpBasePtr = std::shared_ptr<PopUpBase>;
