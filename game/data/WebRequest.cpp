/*
 * Runs one libcurl transfer on its own multi handle. The constructor sets the options and adds the
 * easy handle; poll() then lets libcurl call onData and onProgress, which fill the body and the
 * byte counts, and hands the final result to finish(). Success and failure both end with m_done
 * set, and fail() is the one place that sets m_error. A setup error takes the same path, so the
 * owner meets it on its first poll().
 */
#include "game/data/WebRequest.h"

#include <curl/curl.h>

#include "game/data/GameSettings.h"

namespace {

// The static local makes the global setup run once, however many requests are built.
void initCurlOnce() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)ready;
}

CURL* easyOf(void* p) {
    return static_cast<CURL*>(p);
}
CURLM* multiOf(void* p) {
    return static_cast<CURLM*>(p);
}

}  // namespace

struct WebRequest::Callbacks {
    static std::size_t onData(char* data, std::size_t size, std::size_t count, void* self) {
        auto* r = static_cast<WebRequest*>(self);
        std::size_t n = size * count;
        // Guards bodies whose size was not announced up front. The limit itself still fits: with
        // 4194304, a body of exactly that many bytes passes and one more byte stops it.
        if (r->m_body.size() + n > r->m_limits.maxBytes) {
            r->m_tooLarge = true;
            return 0;  // ends the transfer with a write error
        }
        r->m_body.append(data, n);
        return n;
    }
    static int onProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
        auto* r = static_cast<WebRequest*>(self);
        r->m_total = total;
        r->m_received = now;
        // Any other value would make libcurl abort the transfer.
        return 0;
    }
};

WebRequest::Limits WebRequest::Limits::fromSettings() {
    Limits l;
    const char* s = "dataUpdate";
    l.maxBytes =
        static_cast<std::size_t>(GameSettings::getNumber(s, "maxBytes", double(l.maxBytes)));
    // The settings hold seconds and libcurl takes milliseconds: 20 becomes 20000.
    l.timeoutMs = static_cast<long>(GameSettings::getNumber(s, "timeoutSeconds", 20) * 1000);
    l.connectTimeoutMs =
        static_cast<long>(GameSettings::getNumber(s, "connectTimeoutSeconds", 10) * 1000);
    l.allowPlainHttp = GameSettings::getBool(s, "allowPlainHttp", false);
    return l;
}

WebRequest::WebRequest(const std::string& url, const Limits& limits) : m_limits(limits) {
    initCurlOnce();
    m_easy = curl_easy_init();
    m_multi = curl_multi_init();
    // fail() sets m_done, so poll() returns before it could use a null handle.
    if (!m_easy || !m_multi) {
        fail("cannot start a transfer");
        return;
    }
    if (!configure(url)) return;
    if (curl_multi_add_handle(multiOf(m_multi), easyOf(m_easy)) != CURLM_OK) {
        fail("cannot start a transfer");
    }
}

WebRequest::~WebRequest() {
    // The easy handle has to leave the multi handle before either is freed.
    if (m_multi && m_easy) curl_multi_remove_handle(multiOf(m_multi), easyOf(m_easy));
    if (m_easy) curl_easy_cleanup(easyOf(m_easy));
    if (m_multi) curl_multi_cleanup(multiOf(m_multi));
}

// Redirects get the same protocol list as the address, so an https request cannot be sent on to
// plain http unless allowPlainHttp is set.
bool WebRequest::configure(const std::string& url) {
    CURL* e = easyOf(m_easy);
    const char* protocols = m_limits.allowPlainHttp ? "http,https" : "https";
    bool ok = curl_easy_setopt(e, CURLOPT_URL, url.c_str()) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, protocols) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, protocols) == CURLE_OK;
    if (!ok) {
        fail("address refused: " + url);
        return false;
    }
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, m_limits.timeoutMs);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, m_limits.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_limits.maxBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Callbacks::onData);
    // libcurl keeps this pointer, so the object must stay where it is; the deleted copy operations
    // see to that.
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Callbacks::onProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, this);
    // Without this libcurl leaves onProgress uncalled and progress() would stay at 0 until the
    // end.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    return true;
}

bool WebRequest::poll() {
    if (m_done) return true;
    int running = 0;
    if (curl_multi_perform(multiOf(m_multi), &running) != CURLM_OK) {
        fail("transfer failed");
        return true;
    }
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multiOf(m_multi), &left)) {
        if (msg->msg == CURLMSG_DONE) finish(msg->data.result);
    }
    return m_done;
}

float WebRequest::progress() const {
    if (m_done) return failed() ? 0.f : 1.f;
    if (m_total <= 0) return 0.f;
    return static_cast<float>(static_cast<double>(m_received) / static_cast<double>(m_total));
}

void WebRequest::finish(int code) {
    curl_easy_getinfo(easyOf(m_easy), CURLINFO_RESPONSE_CODE, &m_status);
    auto result = static_cast<CURLcode>(code);
    // Tested first: a body stopped by onData arrives here as a plain write error, and only
    // m_tooLarge tells the real reason.
    if (m_tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        return fail("body larger than " + std::to_string(m_limits.maxBytes) + " bytes");
    }
    if (result == CURLE_HTTP_RETURNED_ERROR) return fail("HTTP " + std::to_string(m_status));
    if (result != CURLE_OK) return fail(curl_easy_strerror(result));
    m_done = true;
}

void WebRequest::fail(std::string error) {
    // failed() recognises a failure by a non-empty m_error, so an empty text is replaced.
    m_error = error.empty() ? "transfer failed" : std::move(error);
    m_body.clear();
    m_done = true;
}
