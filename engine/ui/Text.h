#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiTypes.h"

namespace engine {

// A label. With a localisation key it shows that key's text in the current language, and reads
// it again whenever the language changes or the localisation is refreshed (while disabled it
// catches up when enabled again).
class Text : public Graphic {
public:
    Text();

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    const std::string& font() const { return font_; }
    void setFont(std::string name) { font_ = std::move(name); }

    const std::string& localizationKey() const { return localizationKey_; }
    // An empty key makes it a plain label again (its text stays).
    void setLocalizationKey(std::string key);
    void refreshLocalization();

    static void bind(ClassInfo<Text>& c);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void onLanguageChanged() { refreshLocalization(); }
    void listen(bool on);
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    std::string font_;
    std::string localizationKey_;
    bool listening_ = false;
};

}  // namespace engine
