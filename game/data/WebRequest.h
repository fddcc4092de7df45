#pragma once
#include <cstddef>
#include <string>

// One HTTP(S) GET run by libcurl's multi interface: nothing blocks and no thread is started;
// whoever owns the request calls poll() once a frame until it reports the end. A transfer
// fails on a network error, a timeout, an HTTP status of 400 or above, a body cut short or a
// body over the size limit; a failed request keeps no text.
class WebRequest {
public:
    struct Limits {
        std::size_t maxBytes = 4u << 20;
        long timeoutMs = 20000;
        long connectTimeoutMs = 10000;
        bool allowPlainHttp = false;  // https only unless set

        // The settings' ceilings: a limit is never switched off by a huge value.
        static constexpr std::size_t kMaxBytesCeiling = std::size_t(256) << 20;
        static constexpr double kMaxSeconds = 3600;

        // From the settings file's "dataUpdate" section: maxBytes (1 to 256 MiB),
        // timeoutSeconds and connectTimeoutSeconds (above 0, up to an hour), allowPlainHttp.
        // A value out of range or not a finite number gives the default and a warning.
        static Limits fromSettings();
    };

    WebRequest(const std::string& url, const Limits& limits);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Moves the transfer on without waiting; true once it has ended.
    bool poll();
    bool isDone() const { return m_done; }
    bool failed() const { return m_done && !m_error.empty(); }
    // 0 to 1 while running (0 while the size is unknown), 1 once it succeeded.
    float progress() const;
    const std::string& error() const { return m_error; }
    const std::string& text() const { return m_body; }
    long status() const { return m_status; }

private:
    struct Callbacks;  // libcurl's, in the source file
    bool configure(const std::string& url);
    void finish(int code);
    void fail(std::string error);

    Limits m_limits;
    void* m_multi = nullptr;
    void* m_easy = nullptr;
    std::string m_body;
    std::string m_error;
    long m_status = 0;
    long long m_total = 0;
    long long m_received = 0;
    bool m_tooLarge = false;
    bool m_done = false;
};
