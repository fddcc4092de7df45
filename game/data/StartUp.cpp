#include "game/data/StartUp.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataFiles.h"
#include "game/data/GameSettings.h"
#include "game/data/MissionFileError.h"
#include "game/data/MissionReader.h"
#include "game/data/UpdateFile.h"
#include "game/data/ValueConvert.h"

namespace {

// The progress lines are their own English text keys; {0}/{1} is the file count.
constexpr const char* kChecking = "{0}/{1} Checking Update... {2}%";
constexpr const char* kInstalling = "{0}/{1} Installing Update {2}%";
constexpr const char* kOffline = "{0}/{1} Check your internet connection!";
constexpr const char* kCurrent = "{0}/{1} Downloaded 100%";
constexpr const char* kUpdated = "{0}/{1} Successfully Updated ... 100%";
constexpr const char* kDamaged = "{0}/{1} Update file is damaged!";
constexpr const char* kNotSaved = "{0}/{1} Could not save the update!";
constexpr const char* kRefresh = "Refresh";

// Takes a fraction from 0 to 1, so 0.5 is scaled to 50 before it becomes text.
std::string percentOf(float progress) {
    return Utils::ValueConvert::toText(Utils::JsonValue(progress * 100.f));
}

std::string filled(std::string text, const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string place = "{" + std::to_string(i) + "}";
        for (std::size_t at = text.find(place); at != std::string::npos;
             at = text.find(place, at + args[i].size()))
            text.replace(at, place.size(), args[i]);
    }
    return text;
}

}  // namespace

void StartUp::bind(engine::ClassInfo<StartUp>& c) {
    c.field("url", &StartUp::url)
        .field("files", &StartUp::files)
        .field("nextScene", &StartUp::nextScene)
        .field("goOnByItself", &StartUp::goOnByItself)
        .field("progressText", &StartUp::progressText)
        .field("barImage", &StartUp::barImage)
        .field("ActionButton", &StartUp::ActionButton)
        .method("BtnAction", &StartUp::BtnAction)
        .method("chkFile", &StartUp::chkFile);
}

void StartUp::awake() {
    // Must be set before start(), which begins the first request with these limits.
    limits = WebRequest::Limits::fromSettings();
}

void StartUp::update() {
    if (engine::Input::getKeyUp(engine::KeyCode::Escape)) engine::Platform::requestQuit();
}

void StartUp::start() {
    // Makes url[i] valid for each file. With three files and one address, two empty entries are
    // added and then filled from the settings.
    if (url.size() < files.size()) url.resize(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (url[i].empty()) url[i] = GameSettings::getString("dataUpdate.files", files[i]);
    }
    chkFile();
    engine::Time::setTimeScale(1, "StartUp");
}

void StartUp::BtnAction() {
    // While a check is running the action is "refresh", so a press in mid-transfer starts the
    // whole list again.
    if (action == "next") {
        engine::SceneManager::loadScene(nextScene);
    } else if (action == "refresh") {
        // A check still running would race the new one over the same files.
        stopAllCoroutines();
        counter = 0;
        chkFile();
    }
}

void StartUp::chkFile() {
    int n = static_cast<int>(files.size());
    while (counter < n) {
        fileName = files[counter];
        fileURL = counter < static_cast<int>(url.size()) ? url[counter] : std::string();
        ++counter;
        action = "refresh";
        std::optional<std::filesystem::path> path = DataFiles::pathFor(fileName, ".xml");
        if (!path) {
            engine::Log::error("StartUp :: chkFile : refused file name \"" + fileName +
                               "\" (only plain names inside the data folder)");
            continue;
        }
        filePath = path->string();
        std::error_code ec;
        startCoroutine(std::filesystem::exists(*path, ec) ? checkVersion() : downloadFirst());
        return;
    }
    action = "next";
    if (goOnByItself) BtnAction();
}

engine::Routine StartUp::fetch(std::shared_ptr<WebRequest> request, const char* key) {
    while (!request->poll()) {
        showProgress(key, {percentOf(request->progress())});
        co_await engine::nextFrame();
    }
}

engine::Routine StartUp::checkVersion() {
    auto request = std::make_shared<WebRequest>(fileURL, limits);
    co_await fetch(request, kChecking);
    if (request->failed()) co_return showFailure(kOffline, request->error());
    std::optional<UpdateFile> file = readBody(*request);
    if (!file) co_return;
    if (engine::Prefs::getInt(fileName + "_version", 0) < file->version) {
        co_await downloadUpdate();
        co_return;
    }
    showProgress(kCurrent);
    showBar(fill());
    readInstalledMissions();
    chkFile();
}

engine::Routine StartUp::downloadUpdate() {
    auto request = std::make_shared<WebRequest>(fileURL, limits);
    co_await fetch(request, kInstalling);
    if (request->failed()) {
        showBar(fill());
        co_return showFailure(kOffline, request->error());
    }
    std::optional<UpdateFile> file = readBody(*request);
    if (!file) co_return;
    // The check and the download may meet different server states; never go back a version.
    const int installed = engine::Prefs::getInt(fileName + "_version", 0);
    if (file->version <= installed) {
        co_return showFailure(kDamaged, "the download is version " + std::to_string(file->version) +
                                            ", not above the installed " +
                                            std::to_string(installed));
    }
    if (!install(request->text(), file->version)) co_return;
    showProgress(kUpdated);
    readInstalledMissions();
    chkFile();
}

engine::Routine StartUp::downloadFirst() {
    auto request = std::make_shared<WebRequest>(fileURL, limits);
    co_await fetch(request, kInstalling);
    if (request->failed()) {
        readBundledMissions();
        co_return showFailure(kOffline, request->error());
    }
    std::optional<UpdateFile> file = readBody(*request);
    if (!file) co_return readBundledMissions();
    if (!install(request->text(), file->version)) co_return;
    if (file->missions) {
        try {
            Singleton<MissionReader>::Instance()->ReadFromResources(*file->missions, fileURL);
        } catch (const MissionFileError&) {
            // Checked before install; the reader has logged what it found.
        }
    }
    showProgress(kUpdated);
    showBar(fill());
    chkFile();
}

void StartUp::showProgress(const char* key, std::vector<std::string> extra) {
    std::vector<std::string> args{std::to_string(counter), std::to_string(files.size())};
    args.insert(args.end(), extra.begin(), extra.end());
    progress = filled(key, args);
    if (engine::Text* label = progressText.get()) label->setLocalized(key, std::move(args));
}

void StartUp::showBar(float fill) {
    bar = fill;
    if (engine::Image* image = barImage.get()) image->setFillAmount(fill);
}

// The first of four files gives 0.25; the test for an empty list avoids dividing by zero.
float StartUp::fill() const {
    return files.empty() ? 0.f : static_cast<float>(counter) / static_cast<float>(files.size());
}

void StartUp::showFailure(const char* key, const std::string& why) {
    engine::Log::warning("StartUp :: " + fileName + " : " + why);
    showProgress(key);
    // The copy installed before (if any) stays the game's data.
    readInstalledMissions();
    action = "refresh";
    actionButtonText = kRefresh;
    if (engine::GameObject* button = ActionButton.get()) {
        if (auto* label = button->getComponentInChildren<engine::Text>())
            label->setLocalized(kRefresh);
    }
    // What is installed (or bundled) is played; the next file may still answer.
    if (goOnByItself) chkFile();
}

std::optional<UpdateFile> StartUp::readBody(const WebRequest& request) {
    std::string error;
    std::optional<UpdateFile> file = UpdateFile::parse(request.text(), error);
    if (!file) showFailure(kDamaged, error);
    return file;
}

bool StartUp::install(const std::string& body, int version) {
    std::string error;
    if (!DataFiles::writeAtomically(filePath, body, error)) {
        showFailure(kNotSaved, error);
        return false;
    }
    engine::Prefs::setInt(fileName + "_version", version);
    return true;
}

void StartUp::readInstalledMissions() {
    MissionReader* reader = Singleton<MissionReader>::Instance();
    if (!reader->missionsList.empty() || filePath.empty()) return;
    std::error_code ec;
    const auto size = std::filesystem::file_size(filePath, ec);
    if (ec || size > limits.maxBytes) return;
    std::ifstream in(filePath, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) return;
    std::string error;
    std::optional<UpdateFile> file = UpdateFile::parse(text, error);
    if (!file) {
        engine::Log::warning("StartUp :: installed " + fileName + " : " + error);
        return;
    }
    if (!file->missions) return;
    try {
        reader->ReadFromResources(*file->missions, filePath);
    } catch (const MissionFileError&) {
        // Checked when installed; the reader has logged what it found.
    }
}

void StartUp::readBundledMissions() {
    std::optional<std::string> text = engine::Resources::loadText("MissionsMeta/Missions");
    if (!text) return;
    try {
        Singleton<MissionReader>::Instance()->ReadFromResources(*text,
                                                                "resource MissionsMeta/Missions");
    } catch (const MissionFileError&) {
        // Logged by the reader.
    }
}
