#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// The share button: hands the game's name and store page to the platform's share sheet.
class Share : public engine::Behaviour {
public:
    static constexpr const char* kSubject = "Amazing";

    std::string title;
    std::string content;

    static void bind(engine::ClassInfo<Share>& c);

    static void CallShare(std::string handline, std::string subject, std::string text);
    void CallToShare();

protected:
    void start() override;
};
