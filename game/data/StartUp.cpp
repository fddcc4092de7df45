#include "game/data/StartUp.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/data/DataFiles.h"
#include "game/data/GameSettings.h"
#include "game/data/MissionFileError.h"
#include "game/data/MissionReader.h"
#include "game/data/UpdateFile.h"
#include "game/data/ValueConvert.h"

namespace {

std::string percentOf(float progress) {
    return Utils::ValueConvert::toText(Utils::JsonValue(progress * 100.f));
}

}  // namespace

void StartUp::bind(engine::ClassInfo<StartUp>& c) {
    c.field("url", &StartUp::url)
        .field("files", &StartUp::files)
        .field("nextScene", &StartUp::nextScene)
        .method("BtnAction", &StartUp::BtnAction)
        .method("chkFile", &StartUp::chkFile);
}

void StartUp::awake() {
    limits = WebRequest::Limits::fromSettings();
}

void StartUp::start() {
    if (url.size() < files.size()) url.resize(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (url[i].empty()) url[i] = GameSettings::getString("dataUpdate.files", files[i]);
    }
    chkFile();
    engine::Time::setTimeScale(1, "StartUp");
}

void StartUp::BtnAction() {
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
}

engine::Routine StartUp::fetch(std::shared_ptr<WebRequest> request, std::string label) {
    while (!request->poll()) {
        progress = prefix() + label + percentOf(request->progress()) + "%";
        co_await engine::nextFrame();
    }
}

engine::Routine StartUp::checkVersion() {
    auto request = std::make_shared<WebRequest>(fileURL, limits);
    co_await fetch(request, " Checking Update... ");
    if (request->failed())
        co_return showFailure(" Check your internet connection!", request->error());
    std::optional<UpdateFile> file = readBody(*request);
    if (!file) co_return;
    if (engine::Prefs::getInt(fileName + "_version", 0) < file->version) {
        co_await downloadUpdate();
        co_return;
    }
    progress = prefix() + " Downloaded 100%";
    bar = fill();
    chkFile();
}

engine::Routine StartUp::downloadUpdate() {
    auto request = std::make_shared<WebRequest>(fileURL, limits);
    co_await fetch(request, " Installing Update ");
    if (request->failed()) {
        bar = fill();
        co_return showFailure(" Check your internet connection!", request->error());
    }
    std::optional<UpdateFile> file = readBody(*request);
    if (!file) co_return;
    // The check and the download may meet different server states; never go back a version.
    const int installed = engine::Prefs::getInt(fileName + "_version", 0);
    if (file->version <= installed) {
        co_return showFailure(" Update file is damaged!",
                              "the download is version " + std::to_string(file->version) +
                                  ", not above the installed " + std::to_string(installed));
    }
    if (!install(request->text(), file->version)) co_return;
    progress = prefix() + " Successfully Updated ... 100%";
    chkFile();
}

engine::Routine StartUp::downloadFirst() {
    auto request = std::make_shared<WebRequest>(fileURL, limits);
    co_await fetch(request, " Installing Update ");
    if (request->failed()) {
        readBundledMissions();
        co_return showFailure(" Check your internet connection!", request->error());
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
    progress = prefix() + " Successfully Updated ... 100%";
    bar = fill();
    chkFile();
}

std::string StartUp::prefix() const {
    return std::to_string(counter) + "/" + std::to_string(files.size());
}

float StartUp::fill() const {
    return files.empty() ? 0.f : static_cast<float>(counter) / static_cast<float>(files.size());
}

void StartUp::showFailure(const std::string& text, const std::string& why) {
    engine::Log::warning("StartUp :: " + fileName + " : " + why);
    progress = prefix() + text;
    action = "refresh";
    actionButtonText = "Refresh";
}

std::optional<UpdateFile> StartUp::readBody(const WebRequest& request) {
    std::string error;
    std::optional<UpdateFile> file = UpdateFile::parse(request.text(), error);
    if (!file) showFailure(" Update file is damaged!", error);
    return file;
}

bool StartUp::install(const std::string& body, int version) {
    std::string error;
    if (!DataFiles::writeAtomically(filePath, body, error)) {
        showFailure(" Could not save the update!", error);
        return false;
    }
    engine::Prefs::setInt(fileName + "_version", version);
    return true;
}

void StartUp::readBundledMissions() {
    std::optional<std::string> text = engine::Resources::loadText("MissionsMeta/Missions");
    if (!text) return;
    try {
        Singleton<MissionReader>::Instance()->ReadFromResources(*text, "resource MissionsMeta/Missions");
    } catch (const MissionFileError&) {
        // Logged by the reader.
    }
}
