/*
 * Checks how a Text label follows the language: by key, by a pattern with numbered places, or not
 * at all once code sets its text. The fixture installs small English and French tables, and the
 * tests then change the language or the tables and read the label back. The last test calls
 * Localization::format directly, without a label.
 */
#include "UiTestKit.h"

#include "engine/l10n/Localization.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// French has no "Back" on purpose, so that a missing entry can be tested.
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

// A hidden label keeps its old text through the change of language and reads the table again when
// it is activated, so text() on an inactive label can be out of date.
TEST_F(TextTest, HiddenLabelCatchesUpWhenShown) {
    Text* play = label("Play", "Play");
    play->gameObject()->setActive(false);
    Localization::setLanguage("French");
    EXPECT_EQ(play->text(), "Play");
    play->gameObject()->setActive(true);
    EXPECT_EQ(play->text(), "Jouer");
}

TEST_F(TextTest, RefreshRereadsTablesAndAPlainLabelStaysPlain) {
    Text* play = label("Play", "Play");
    StringTable english;
    english.set("Play", "Start");
    Localization::setTable("English", english);
    // Replacing a table does not touch labels already showing; they change at refresh() or a
    // change of language.
    EXPECT_EQ(play->text(), "Play");
    Localization::refresh();
    EXPECT_EQ(play->text(), "Start");
    play->setLocalizationKey("");
    play->setText("Mine");
    Localization::setLanguage("French");
    EXPECT_EQ(play->text(), "Mine");
    destroyImmediate(play->gameObject());
    // There is nothing to compare after this: the test passes if the change of language runs
    // without reaching the destroyed label.
    Localization::setLanguage("English");  // a destroyed label is not called
}

}  // namespace

namespace {

// Texts built at run time keep their numbers and follow the language.
TEST_F(TextTest, AFormattedLabelIsBuiltAgainInTheNewLanguage) {
    StringTable english, french;
    english.set("Gift", "You have got {0} cash and {1} gold");
    french.set("Gift", "Vous avez reçu {0} d'argent et {1} d'or");
    Localization::setTable("English", english);
    Localization::setTable("French", french);
    Text* gift = panel("Gift", {0, 0}, {200, 40})->addComponent<Text>();
    // The label keeps the arguments, so the French text is built with 500 and 5 though the test
    // passes them only once.
    gift->setLocalized("Gift", {"500", "5"});
    EXPECT_EQ(gift->text(), "You have got 500 cash and 5 gold");
    Localization::setLanguage("French");
    EXPECT_EQ(gift->text(), "Vous avez reçu 500 d'argent et 5 d'or");
    // Code's own text takes over: a later change of language leaves it alone.
    gift->setText("42");
    Localization::setLanguage("English");
    EXPECT_EQ(gift->text(), "42");
    // setText also dropped the key, which is why the switch back to English left "42" standing.
    EXPECT_EQ(gift->localizationKey(), "");
}

// No fixture here, so the test calls reload itself, before and after, around tables and a language
// set through static calls. With the one argument "a", {9} and {12345} have no argument and {x}
// and {} hold no number, so these stay, while both {0} are filled. A key without an entry serves
// as the pattern itself, and its places are filled too.
TEST(LocalizationFormat, PlacesTakeTheirArgumentsAndOthersStayAsWritten) {
    Localization::reload();
    StringTable english;
    english.set("Two", "{1} of {0}");
    english.set("Odd", "{x} {} {9} {0}{0} {12345}");
    Localization::setTable("English", english);
    Localization::setLanguage("English");
    const struct {
        const char* key;
        std::vector<std::string> args;
        const char* shown;
    } cases[] = {
        {"Two", {"8", "3"}, "3 of 8"},
        {"Two", {"8"}, "{1} of 8"},
        {"Odd", {"a"}, "{x} {} {9} aa {12345}"},
        {"NoSuchKey {0}", {"a"}, "NoSuchKey a"},
    };
    for (const auto& c : cases) EXPECT_EQ(Localization::format(c.key, c.args), c.shown) << c.key;
    Localization::reload();
}

}  // namespace
