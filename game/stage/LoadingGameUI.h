#pragma once
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/RefField.h"
#include "engine/ui/Image.h"

// A timed loading bar. The screen named "Loading" also sets the stored language and opens the
// menu once its time is up.
class LoadingGameUI : public engine::Behaviour {
public:
    static constexpr const char* kMenuScene = "MainMenuNew";

    engine::Ref<engine::Image> loadingBar;
    std::string screenName = "Loading";
    float screenTime = 10;
    float deltaTime = 0;  // smoothed frame time
    float startTime = 0;

    static void bind(engine::ClassInfo<LoadingGameUI>& c);

    void start() override;
    void update() override;
    // The stored language ("English", written, when there is none) becomes current.
    static void applyStoredLanguage();

protected:
    void onDisable() override;

private:
    engine::Routine setLanguageSoon();
    void setFill(float amount);
    float fill() const;
    bool menuRequested_ = false;
};
