/*
 * Checks how text labels with a localization key follow the language. The fixture fills an English
 * and a French table, and the tests then switch language, hide labels or replace a table, and read
 * the label's text after each step. Labels without a key have to keep the text they were given.
 */
#include "UiTestKit.h"

#include "engine/l10n/Localization.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class TextTest : public UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        StringTable english, french;
        english.set("Play", "Play");
        english.set("Back", "Back");
        french.set("Play", "Jouer");
        Localization::setTable("English", english);
        Localization::setTable("French", french);
    }
    Text* label(const std::string& name, const std::string& key) {
        Text* t = panel(name, {0, 0}, {200, 40})->addComponent<Text>();
        t->setLocalizationKey(key);
        return t;
    }
};

TEST_F(TextTest, LanguageChangeRefreshesALocalisedText) {
    Text* play = label("Play", "Play");
    Text* back = label("Back", "Back");
    Text* plain = panel("Score", {0, 0}, {200, 40})->addComponent<Text>();
    plain->setText("120");
    EXPECT_EQ(play->text(), "Play");
    Localization::setLanguage("French");
    EXPECT_EQ(play->text(), "Jouer");
    EXPECT_EQ(back->text(), "Back");  // no French text: English stands in
    EXPECT_EQ(plain->text(), "120");
}

TEST_F(TextTest, HiddenLabelCatchesUpWhenShown) {
    Text* play = label("Play", "Play");
    play->gameObject()->setActive(false);
    Localization::setLanguage("French");
    // The change passes over an inactive label, so the old text stays until activation makes it
    // look its key up again.
    EXPECT_EQ(play->text(), "Play");
    play->gameObject()->setActive(true);
    EXPECT_EQ(play->text(), "Jouer");
}

TEST_F(TextTest, RefreshRereadsTablesAndAPlainLabelStaysPlain) {
    Text* play = label("Play", "Play");
    StringTable english;
    english.set("Play", "Start");
    Localization::setTable("English", english);
    // Replacing a table does not touch labels already showing its text; refresh() is what makes
    // them read it again.
    EXPECT_EQ(play->text(), "Play");
    Localization::refresh();
    EXPECT_EQ(play->text(), "Start");
    play->setLocalizationKey("");
    play->setText("Mine");
    Localization::setLanguage("French");
    EXPECT_EQ(play->text(), "Mine");
    destroyImmediate(play->gameObject());
    // There is nothing to compare here: the step passes if the language change runs without
    // reaching the dead label.
    Localization::setLanguage("English");  // a destroyed label is not called
}

}  // namespace
