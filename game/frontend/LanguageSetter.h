#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// Makes the stored language current whenever its object is shown.
class LanguageSetter : public engine::Behaviour {
public:
    static constexpr const char* kDefaultLanguage = "English";

    static void bind(engine::ClassInfo<LanguageSetter>& c);

    void setLanguage();

protected:
    void onEnable() override;
};
