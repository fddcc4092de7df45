#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/data/WebRequest.h"

class UpdateFile;
namespace engine {
class Image;
class Text;
}  // namespace engine

// The data updater screen: for each data file it checks the version on the server against the
// installed one (preference <file>_version) and installs newer copies as <data folder>/<file>.xml.
// A file not installed yet is downloaded at once; mission data it carries goes to the mission
// reader. Transfers are polled from the frame; nothing blocks.
class StartUp : public engine::Behaviour {
public:
    // Scene data: local names and their addresses by index; an empty address is taken from the
    // settings file ("dataUpdate.files"/<name>).
    std::vector<std::string> url;
    std::vector<std::string> files;
    std::string nextScene = "MainMenuNew";
    // The start-up flow's choice: go on to nextScene by itself once every file is handled, a
    // failed one included, so a player without a network is never held here.
    bool goOnByItself = false;

    std::string fileURL;
    std::string fileName;
    std::string filePath;
    int counter = 0;
    std::string action;  // "refresh" or "next"

    // What the screen shows: the progress line, the bar's fill and the action button's label.
    std::string progress;
    float bar = 0;
    std::string actionButtonText;

    // The widgets that show them, when the scene has them: the progress label, the bar (its
    // fill) and the action button, whose first label child shows the button text.
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Image> barImage;
    engine::Ref<engine::GameObject> ActionButton;

    WebRequest::Limits limits;  // from the settings file when the screen wakes

    static void bind(engine::ClassInfo<StartUp>& c);

    // The action button: "next" leaves for nextScene, "refresh" checks again from the first file.
    void BtnAction();
    // Checks the file at `counter`, or sets `action` to "next" when every file is done.
    void chkFile();

    void start() override;
    // Releasing the back key quits.
    void update() override;

protected:
    void awake() override;

private:
    engine::Routine fetch(std::shared_ptr<WebRequest> request, const char* key);
    engine::Routine checkVersion();
    engine::Routine downloadUpdate();
    engine::Routine downloadFirst();

    // The progress line by its text key: {0}/{1} are the file count, `extra` fills {2}...
    void showProgress(const char* key, std::vector<std::string> extra = {});
    void showBar(float fill);
    float fill() const;
    void showFailure(const char* key, const std::string& why);
    std::optional<UpdateFile> readBody(const WebRequest& request);
    bool install(const std::string& body, int version);
    // The installed copy's missions, when it carries some and nothing read missions before.
    void readInstalledMissions();
    void readBundledMissions();
};
