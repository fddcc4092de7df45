#include "game/hud/typewriter.h"

#include "engine/core/RefField.h"
#include "game/hud/HudSounds.h"

void typewriter::bind(engine::ClassInfo<typewriter>& c) {
    c.field("txt", &typewriter::txt)
        .field("story", &typewriter::story)
        .field("delay", &typewriter::delay)
        .field("shouldStoreLocal", &typewriter::shouldStoreLocal)
        .field("playSound", &typewriter::playSound)
        .method("PlayText", &typewriter::PlayText);
}

void typewriter::awake() {
    if (!HudSounds::exists()) playSound = false;
}

void typewriter::onEnable() {
    txt = getComponent<engine::Text>();
    storyRead_ = false;
    if (!txt) return;
    txt->setEnabled(false);
    startCoroutine(PlayText(), "PlayText");
}

void typewriter::onDisable() {
    // Hidden before the delay ran out, the label still holds its text and `story` does not.
    if (shouldStoreLocal && storyRead_ && txt) restore();
}

// A keyed label gets its key back once whole, so it follows a change of language again.
void typewriter::restore() {
    if (key_.empty())
        txt->setText(story);
    else
        txt->setLocalized(key_, args_);
}

engine::Routine typewriter::PlayText() {
    co_await engine::seconds(delay);
    if (!txt) co_return;
    story = txt->text();
    key_ = txt->localizationKey();
    args_ = txt->localizationArgs();
    storyRead_ = true;
    txt->setText("");
    txt->setEnabled(true);
    size_t i = 0;
    while (i < story.size()) {
        // A whole UTF-8 sequence at a time, so a half-typed label never shows half a letter.
        size_t n = 1;
        while (i + n < story.size() && (static_cast<unsigned char>(story[i + n]) & 0xC0) == 0x80)
            ++n;
        txt->setText(txt->text() + story.substr(i, n));
        i += n;
        if (playSound) HudSounds::typeWriter();
        co_await engine::seconds(0.05f);
    }
    restore();
}
