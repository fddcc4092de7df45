#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// The share button: hands the game's name and store page to the platform's share sheet. With
// no share service on the device the player is told so.
class Share : public engine::Behaviour {
public:
    static constexpr const char* kSubject = "Amazing";
    static constexpr const char* kNoShareText = "Sharing is not available on this device";

    std::string title;
    std::string content;

    static void bind(engine::ClassInfo<Share>& c);

    static void CallShare(std::string handline, std::string subject, std::string text);
    void CallToShare();

protected:
    void start() override;
};
