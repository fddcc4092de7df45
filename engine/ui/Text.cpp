/*
 * Keeps a label's text in step with its localisation key. The label is subscribed to language
 * changes only while it has a key and is enabled, and each change formats the text again from the
 * key and its arguments. Enabling formats it too, which catches up on changes missed while
 * disabled.
 */
#include "engine/ui/Text.h"

#include "engine/l10n/Localization.h"

namespace engine {

Text::Text() {
    color_ = Color{0.196f, 0.196f, 0.196f, 1};
}

void Text::bind(ClassInfo<Text>& c) {
    c.inherits<Graphic>()
        .field("text", &Text::text_)
        .field("fontSize", &Text::fontSize_)
        .field("alignment", &Text::alignment_)
        .field("font", &Text::font_)
        .field("localizationKey", &Text::localizationKey_)
        .field("localizationArgs", &Text::args_);
}

void Text::onEnable() {
    if (localizationKey_.empty()) return;
    listen(true);
    refreshLocalization();
}

void Text::onDisable() {
    listen(false);
}

void Text::listen(bool on) {
    // The flag keeps this to one subscription, and lets onDisable call it for a label that never
    // had a key.
    if (on == listening_) return;
    listening_ = on;
    if (on)
        Localization::languageChanged().subscribe(this, &Text::onLanguageChanged);
    else
        Localization::languageChanged().unsubscribe(this, &Text::onLanguageChanged);
}

void Text::setText(std::string text) {
    text_ = std::move(text);
    if (!localizationKey_.empty()) setLocalizationKey("");
}

void Text::setLocalized(std::string key, std::vector<std::string> args) {
    // The arguments go in first, because an active label formats its text inside
    // setLocalizationKey.
    args_ = std::move(args);
    setLocalizationKey(std::move(key));
    if (!isActiveAndEnabled()) refreshLocalization();  // shown right when it is shown
}

void Text::setLocalizationKey(std::string key) {
    localizationKey_ = std::move(key);
    if (localizationKey_.empty()) args_.clear();
    if (localizationKey_.empty()) return listen(false);
    if (isActiveAndEnabled()) {
        listen(true);
        refreshLocalization();
    }
}

void Text::refreshLocalization() {
    if (!localizationKey_.empty()) text_ = Localization::format(localizationKey_, args_);
}

}  // namespace engine
