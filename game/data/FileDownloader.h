#pragma once
#include <memory>
#include <string>

#include "engine/core/ClassInfo.h"
#include "game/data/WebRequest.h"

// Downloads URL once when it starts and keeps the text in Info (polled at the physics steps).
class FileDownloader : public engine::Behaviour {
public:
    std::string URL;  // empty: the settings file's "dataUpdate"/"downloaderUrl"
    std::string Info;
    bool dwnlded = false;
    WebRequest::Limits limits;  // from the settings file when it wakes

    static void bind(engine::ClassInfo<FileDownloader>& c);

    void start() override;
    void fixedUpdate() override;

protected:
    void awake() override;

private:
    std::unique_ptr<WebRequest> m_request;
};
