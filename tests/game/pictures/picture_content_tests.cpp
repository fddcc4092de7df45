// The content check over the shipped pictures: every picture a scene or template names (an
// image's sprite, a raw image's texture, the sprite lists of the menu and HUD components, a
// material's texture) has a PNG under assets/resources that decodes, and every PNG in the
// picture folders is asked for by something, so a missing picture fails here rather than
// showing as an empty box.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path kAssets = GAME_ASSETS_DIR;
// The folders under assets/resources that hold pictures.
const std::vector<std::string> kPictureFolders = {"guns", "Rewards", "Spin", "ui", "Textures"};

// Fields that hold picture names, by component type ("*": any component).
const std::map<std::string, std::set<std::string>> kPictureFields = {
    {"Image", {"sprite"}},
    {"RawImage", {"texture"}},
    {"LevelSelectionItem", {"starsSprite"}},
    {"LevelSelectionUI", {"selectedSprite", "clearedLevel", "lockedLvl"}},
    {"CompleteAnimationController", {"starsSprites"}},
    {"StoreUIController", {"armourEquippedTextures"}},
    {"SettingsUIController", {"onOffSprite"}},
    {"DailyBonusUIController", {"rewardImages"}},
    {"DailyBonusRewardItemUI", {"rewardImages"}},
    {"AchievementModelUI", {"rewardSprites"}},
    {"TaskModelUI", {"rewardSprites"}},
    {"TaskPanelUI", {"rewardSprites"}},
    {"AutoFireUIHandler", {"sprites"}},
};

// A picture's name is its path under assets/resources without the extension, such as "ui/lock";
// where is text for the failure messages and takes no part in a comparison.
struct Use {
    std::string name, where;
};

// The slash belongs to the compared prefix, so "guns/3" matches while "gunsmith" does not. Calling
// rfind with position 0 can match at the start alone, which makes it a case-sensitive starts-with
// test.
bool inPictureFolder(const std::string& s) {
    for (const auto& f : kPictureFolders) {
        if (s.rfind(f + "/", 0) == 0) return true;
    }
    return false;
}

// Takes a single name or arrays of names nested to any depth. An empty string means no picture and
// is dropped; null, numbers and objects are passed over, which walkObject relies on for a material
// without a texture.
void addNames(const Json& v, const std::string& where, std::vector<Use>& out) {
    if (v.is_string()) {
        if (!v.get<std::string>().empty()) out.push_back({v.get<std::string>(), where});
    } else if (v.is_array()) {
        for (const Json& e : v) addNames(e, where, out);
    }
}

// Any string in a picture folder's namespace counts as a picture name too, so a field missing
// from the table above cannot slip a name past the check.
void addFolderStrings(const Json& v, const std::string& where, std::vector<Use>& out) {
    if (v.is_string()) {
        if (inPictureFolder(v.get<std::string>())) out.push_back({v.get<std::string>(), where});
    } else if (v.is_array() || v.is_object()) {
        // Looping over a JSON object yields its values, so keys are not mistaken for names. The
        // recursion also reaches names inside nested structures.
        for (const Json& e : v) addFolderStrings(e, where, out);
    }
}

// Walks an object and its children depth first, extending the path as it goes, so that a failure
// can say which component of which object asked for the picture.
void walkObject(const Json& o, const std::string& file, const std::string& parent,
                std::vector<Use>& out) {
    if (!o.is_object()) return;
    // An object without a name is labelled by its template, and by "?" when it has neither.
    std::string path = parent + "/" + o.value("name", o.value("template", std::string("?")));
    for (const Json& c : o.value("components", Json::array())) {
        std::string type = c.value("type", "");
        // Kept in a local because value() returns a copy: begin() and end() below must come from
        // the same object, and it must outlive the loop.
        const Json fields = c.value("fields", Json::object());
        auto table = kPictureFields.find(type);
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            std::string where = file + " " + path + " " + type + "." + it.key();
            // The order matters. A field in the table yields every non-empty string, even one
            // outside the picture folders, so a wrong name is still reported. In other fields a
            // string counts just when it starts with a picture folder, since it may be ordinary
            // text.
            if (table != kPictureFields.end() && table->second.count(it.key())) {
                addNames(it.value(), where, out);
            } else if (it.key() == "material" && it.value().is_object()) {
                addNames(it.value().value("texture", Json()), where, out);
            } else {
                addFolderStrings(it.value(), where, out);
            }
        }
    }
    for (const Json& child : o.value("children", Json::array())) walkObject(child, file, path, out);
}

// Covers every .json file under the assets folder, not just those in resources. The directory
// order is unspecified and a name appears once per use, so callers wanting unique names put them
// in a set.
std::vector<Use> namedPictures() {
    std::vector<Use> uses;
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(kAssets)) {
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    }
    for (const fs::path& f : files) {
        std::ifstream in(f);
        // The last argument turns parse exceptions off; malformed text gives a discarded value,
        // which is skipped below instead of ending the test.
        Json j = Json::parse(in, nullptr, false);
        if (j.is_discarded()) continue;  // the mission file's own reader is lenient
        std::string rel = fs::relative(f, kAssets).string();
        // Two shapes are accepted: a file with a list of root objects under "objects", or a file
        // that is itself one root. contains() is false for a top-level array, which walkObject
        // then ignores.
        if (j.contains("objects")) {
            for (const Json& o : j["objects"]) walkObject(o, rel, "", uses);
        } else {
            walkObject(j, rel, "", uses);
        }
    }
    return uses;
}

// The extension is appended rather than replaced, so a dot inside a name would survive. "ui/lock"
// becomes resources/ui/lock.png under the assets folder.
fs::path pictureFile(const std::string& name) {
    return kAssets / "resources" / (name + ".png");
}

TEST(PictureContent, EveryNamedPictureHasAnImage) {
    std::vector<Use> uses = namedPictures();
    // Without this floor, a walk that found nothing would let the loop below pass with nothing
    // checked.
    ASSERT_GT(uses.size(), 100u) << "the walk found almost no picture names";
    std::set<std::string> reported;
    for (const Use& u : uses) {
        // The insert runs just for names whose file is missing, thanks to the short circuit. A
        // missing picture is therefore reported once, with the first use met, and the loop goes on
        // to list the others.
        if (fs::is_regular_file(pictureFile(u.name)) || !reported.insert(u.name).second) continue;
        ADD_FAILURE() << "no picture \"" << u.name << "\" (" << pictureFile(u.name).string()
                      << "), asked for by " << u.where;
    }
}

TEST(PictureContent, ThePicturesTheMenuAndHudMustShowAreNamed) {
    std::set<std::string> named;
    for (const Use& u : namedPictures()) named.insert(u.name);
    std::vector<std::string> must = {
        "ui/stageLocked",    "ui/stageCleared",  "ui/stageSelected", "ui/starEmpty",
        "ui/starFull",       "ui/lock",          "ui/toggleOn",      "ui/toggleOff",
        "Spin/Wheel",        "Spin/Pointer",     "ui/crosshair",     "ui/enemyBadge",
        "ui/timer",          "ui/iconAirStrike", "ui/iconMediPack",  "ui/iconMissile",
        "ui/iconGrenade",    "ui/iconArmour",    "ui/panel",         "ui/dialog",
        "ui/menuBackdrop",   "Rewards/Cash",     "Rewards/Gold",     "Rewards/XP",
        "Rewards/MediPack",  "Rewards/Spin",     "ui/medi0",         "ui/medi1",
        "ui/medi2",          "ui/armour0",       "ui/armour1",       "ui/armour2",
        "ui/missilePack0",   "ui/missilePack1",  "ui/missilePack2",  "ui/airStrikePack0",
        "ui/airStrikePack1", "ui/airStrikePack2"};
    // Adds "guns/0" to "guns/21". This test asks that the names are used; whether their files
    // exist is checked by the test above.
    for (int gun = 0; gun < 22; ++gun) must.push_back("guns/" + std::to_string(gun));
    for (const std::string& n : must) EXPECT_TRUE(named.count(n)) << n << " is shown nowhere";
}

TEST(PictureContent, EveryPictureFileDecodesAndIsAskedFor) {
    std::set<std::string> named;
    for (const Use& u : namedPictures()) named.insert(u.name);
    int files = 0;
    for (const std::string& folder : kPictureFolders) {
        fs::path dir = kAssets / "resources" / folder;
        // Must stop the test here, because the directory iterator below throws on a missing
        // folder.
        ASSERT_TRUE(fs::is_directory(dir)) << dir;
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            if (!e.is_regular_file()) continue;
            fs::path rel = fs::relative(e.path(), kAssets / "resources");
            // Has to be spelled the way the JSON spells it: relative to resources, forward slashes
            // on every platform, no extension. The file ui/lock.png gives "ui/lock", and
            // subfolders stay in the name.
            std::string name = (rel.parent_path() / rel.stem()).generic_string();
            ASSERT_EQ(e.path().extension(), ".png") << rel << " in a picture folder";
            ++files;
            int w = 0, h = 0, n = 0;
            // Asking for 4 channels gives RGBA whatever the file stores; a picture without alpha
            // gets 255 there. n receives the file's own channel count and is not used.
            unsigned char* px = stbi_load(e.path().string().c_str(), &w, &h, &n, 4);
            ASSERT_NE(px, nullptr) << rel << ": " << stbi_failure_reason();
            bool seen = false;
            // Alpha is the fourth byte of a pixel. The scan stops at the first pixel that is not
            // fully transparent.
            for (int i = 0; i < w * h && !seen; ++i) seen = px[size_t(i) * 4 + 3] > 0;
            stbi_image_free(px);
            EXPECT_TRUE(seen) << rel << " is fully transparent";
            EXPECT_TRUE(named.count(name)) << rel << " is asked for by no scene or template";
        }
    }
    EXPECT_GT(files, 60);
}

// The overlays a hit fades over the view (the damage splashes, the blood) are pictures that
// cover the whole screen and are clear in its middle: a flat tinted box hid the fight.
TEST(PictureContent, TheHurtOverlaysColourTheEdgesAndLeaveTheMiddleClear) {
    std::ifstream in(kAssets / "resources" / "HUD" / "GameplayHUD.json");
    const Json hud = Json::parse(in);
    // Holds pointers into hud, so hud must stay alive and unchanged, and the walk must reach
    // children by reference. value("children", ...) would hand out a copy and leave the pointers
    // dangling.
    std::map<std::string, const Json*> byPath;
    std::vector<std::string> overlays;
    // A lambda cannot name itself, so it receives itself as the first argument to recurse.
    auto walk = [&](auto&& self, const Json& o, const std::string& parent) -> void {
        const std::string path = parent + "/" + o.value("name", std::string("?"));
        byPath[path] = &o;
        for (const Json& c : o.value("components", Json::array())) {
            const std::string type = c.value("type", "");
            if (type != "PlayerDamageEffect" && type != "PlayerBloodEffect") continue;
            // The stored reference has no leading slash while the walk's paths begin with one,
            // hence the prefix.
            for (const Json& r : c["fields"]["cg"])
                overlays.push_back("/" + r["ref"].get<std::string>());
        }
        if (!o.contains("children")) return;
        for (const Json& child : o["children"]) self(self, child, path);  // kept: byPath points in
    };
    walk(walk, hud, "");
    ASSERT_EQ(overlays.size(), 5u) << "three splashes and two blood overlays";
    for (const std::string& path : overlays) {
        SCOPED_TRACE(path);
        // Guards the lookup below: operator[] on a missing path would insert a null pointer, which
        // is then dereferenced.
        ASSERT_TRUE(byPath.count(path));
        std::string sprite;
        Json rect;
        for (const Json& c : byPath[path]->value("components", Json::array())) {
            if (c.value("type", "") == "Image") sprite = c["fields"].value("sprite", "");
            if (c.value("type", "") == "RectTransform") rect = c["fields"];
        }
        ASSERT_TRUE(rect.is_object());
        // Anchors from (0, 0) to (1, 1) tie the overlay to all of its parent's area. JSON numbers
        // compare by value, so 0.0 would match 0 as well.
        EXPECT_EQ(rect["anchorMin"], Json::parse("[0, 0]"));
        EXPECT_EQ(rect["anchorMax"], Json::parse("[1, 1]"));
        ASSERT_FALSE(sprite.empty()) << "a flat box, not a picture";
        int w = 0, h = 0, n = 0;
        unsigned char* px = stbi_load(pictureFile(sprite).string().c_str(), &w, &h, &n, 4);
        ASSERT_NE(px, nullptr) << sprite;
        int middle = 0, edge = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const int a = px[(size_t(y) * w + x) * 4 + 3];
                // For a 640 x 320 picture the middle is x 161 to 479 and y 81 to 239; the edge is
                // a band 40 pixels wide at the sides and 20 high at top and bottom.
                const bool inMiddle = x > w / 4 && x < w * 3 / 4 && y > h / 4 && y < h * 3 / 4;
                const bool atEdge = x < w / 16 || x >= w - w / 16 || y < h / 16 || y >= h - h / 16;
                // The middle keeps its strongest alpha, so a single opaque pixel there fails the
                // test, while the edge counts the pixels with alpha above 64.
                if (inMiddle) middle = std::max(middle, a);
                if (atEdge && a > 64) ++edge;
            }
        }
        stbi_image_free(px);
        EXPECT_LE(middle, 16) << sprite << " hides the middle of the view";
        // More than half a percent of all pixels must show at the edge: for 640 x 320 that is over
        // 1024 of the band's 48000.
        EXPECT_GT(edge, w * h / 200) << sprite << " hardly shows at the edges";
    }
}

}  // namespace
