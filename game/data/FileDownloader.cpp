/*
 * Runs one web request through the component's life cycle: limits are read on waking, the request
 * is made at the start, and physics steps poll it until it ends.
 */
#include "game/data/FileDownloader.h"

#include "engine/core/Log.h"
#include "game/data/GameSettings.h"

void FileDownloader::bind(engine::ClassInfo<FileDownloader>& c) {
    c.field("URL", &FileDownloader::URL);
}

void FileDownloader::awake() {
    limits = WebRequest::Limits::fromSettings();
}

void FileDownloader::start() {
    if (URL.empty()) URL = GameSettings::getString("dataUpdate", "downloaderUrl");
    m_request = std::make_unique<WebRequest>(URL, limits);
}

void FileDownloader::fixedUpdate() {
    // After the first finished poll this returns at once.
    if (!m_request || dwnlded || !m_request->poll()) return;
    if (m_request->failed()) {
        engine::Log::warning("FileDownloader :: " + URL + " : " + m_request->error());
    }
    Info = m_request->text();
    // Set after a failure too, so it marks the end of the request, not its success.
    dwnlded = true;
    m_request.reset();
}
