#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Slider;
class Text;
class Dropdown;
class AudioSource;
}  // namespace engine

// The settings screen (menu screen 3): sound and music toggles, look sensitivity, language and
// the version.
class SettingsUIController : public engine::Behaviour {
public:
    std::vector<std::string> onOffSprite;  // [0] on, [1] off
    engine::Ref<engine::Image> Sound, Music;
    engine::Ref<engine::Slider> sensitivitySlider;
    engine::AudioClipRef clickClip;
    engine::Ref<engine::AudioSource> source;
    engine::Ref<engine::Text> version;
    std::string Language;
    engine::Ref<engine::Dropdown> dropdown;
    int change = 0;

    static void bind(engine::ClassInfo<SettingsUIController>& c);

    void SettingBtnsClicked(std::string action);
    void MusicClicked();
    void SoundClicked();
    void sensitivityChanged();
    // The drop-down's value-changed handler: `value` is the index chosen.
    void FuctionDropdown(int value);
    void setBtns();
    void setLanguage();

protected:
    void start() override;
    void onEnable() override;

private:
    void showToggle(engine::Image* image, bool on);
    std::string sprite(bool on) const;
};
