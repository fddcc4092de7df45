#pragma once
#include <string>
#include <vector>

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
    // Code's own text: a key the label had is dropped, so a language change leaves it alone.
    void setText(std::string text);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    const std::string& font() const { return font_; }
    void setFont(std::string name) { font_ = std::move(name); }

    const std::string& localizationKey() const { return localizationKey_; }
    // An empty key makes it a plain label again (its text stays).
    void setLocalizationKey(std::string key);
    // The key's text with {0}, {1}, ... filled from `args` (counts, prices, times), built again
    // in the new language whenever the language changes.
    void setLocalized(std::string key, std::vector<std::string> args = {});
    const std::vector<std::string>& localizationArgs() const { return args_; }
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
    std::vector<std::string> args_;
    bool listening_ = false;
};

}  // namespace engine
