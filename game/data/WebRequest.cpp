/*
 * Runs one download through a libcurl easy handle attached to its own multi handle. The
 * constructor configures and attaches it, poll drives it, and libcurl calls back into onData and
 * onProgress during that drive to fill the body and the byte counts. When libcurl reports the end,
 * finish turns its result into success or an error. Every failure, set-up included, goes through
 * fail, so a request that could not start is already done at its first poll.
 */
#include "game/data/WebRequest.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include <curl/curl.h>

#include "engine/core/Log.h"
#include "game/data/GameSettings.h"

namespace {

// Lets libcurl's own URL parser find the host, so the answer follows the parser that the transfer
// uses. Gives nothing when the address does not parse.
std::optional<std::string> hostOf(const std::string& url) {
    CURLU* u = curl_url();
    if (!u) return std::nullopt;
    std::optional<std::string> host;
    char* part = nullptr;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &part, 0) == CURLUE_OK && part) {
        // Copies the text before curl_free releases libcurl's buffer; curl_free accepts null when
        // no host was found.
        host = part;
    }
    curl_free(part);
    curl_url_cleanup(u);
    return host;
}

bool isReservedInvalid(std::string host) {
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A fully qualified name may end in a dot, so "Game.Invalid." is compared as "game.invalid".
    if (!host.empty() && host.back() == '.') host.pop_back();
    const std::string tld = ".invalid";
    // Matches "invalid" itself or a name ending in ".invalid"; "notinvalid" fails because the dot
    // is part of the comparison.
    return host == tld.substr(1) || (host.size() > tld.size() &&
                                     host.compare(host.size() - tld.size(), tld.size(), tld) == 0);
}

void initCurlOnce() {
    // A local static is initialized once, so later requests skip the global set-up.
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
        // With a limit of 10 and 8 bytes held, a chunk of 2 is kept and a chunk of 3 ends the
        // transfer. This check also covers bodies whose size the server did not announce, which
        // MAXFILESIZE_LARGE cannot refuse up front.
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
        // Any other value, apart from libcurl's reserved continue code, would abort the transfer.
        return 0;
    }
};

namespace {

// A setting in [low, high], else the fallback with a warning: a negative, huge or non-finite
// number would switch a limit off or convert with undefined results.
double limitSetting(const char* key, double fallback, double low, double high) {
    engine::Json value = GameSettings::get("dataUpdate", key);
    if (value.is_null()) return fallback;
    if (value.is_number()) {
        double v = value.get<double>();
        if (std::isfinite(v) && v >= low && v <= high) return v;
    }
    engine::Log::warning("WebRequest :: settings : dataUpdate." + std::string(key) + " = " +
                         value.dump().substr(0, 40) + " is not a number from " +
                         engine::Json(low).dump() + " to " + engine::Json(high).dump() +
                         "; using " + engine::Json(fallback).dump());
    return fallback;
}

}  // namespace

WebRequest::Limits WebRequest::Limits::fromSettings() {
    Limits l;
    l.maxBytes = static_cast<std::size_t>(
        limitSetting("maxBytes", double(l.maxBytes), 1, double(kMaxBytesCeiling)));
    // Seconds become whole milliseconds, so 2.5 gives 2500. The lower bound of 0.001 gives 1,
    // because libcurl reads a timeout of 0 as no limit of its own choosing by the caller.
    l.timeoutMs = static_cast<long>(
        limitSetting("timeoutSeconds", l.timeoutMs / 1000.0, 0.001, kMaxSeconds) * 1000);
    l.connectTimeoutMs = static_cast<long>(
        limitSetting("connectTimeoutSeconds", l.connectTimeoutMs / 1000.0, 0.001, kMaxSeconds) *
        1000);
    l.allowPlainHttp = GameSettings::getBool("dataUpdate", "allowPlainHttp", false);
    return l;
}

// libcurl keeps this object's address for its callbacks, so the object must stay in place for its
// whole life.
WebRequest::WebRequest(const std::string& url, const Limits& limits) : m_limits(limits) {
    initCurlOnce();
    m_easy = curl_easy_init();
    m_multi = curl_multi_init();
    if (!m_easy || !m_multi) {
        fail("cannot start a transfer");
        return;
    }
    if (!configure(url)) return;
    if (curl_multi_add_handle(multiOf(m_multi), easyOf(m_easy)) != CURLM_OK) {
        fail("cannot start a transfer");
    }
}

// The easy handle has to leave the multi handle before either is cleaned up. The null checks cover
// a constructor that got only one of them.
WebRequest::~WebRequest() {
    if (m_multi && m_easy) curl_multi_remove_handle(multiOf(m_multi), easyOf(m_easy));
    if (m_easy) curl_easy_cleanup(easyOf(m_easy));
    if (m_multi) curl_multi_cleanup(multiOf(m_multi));
}

bool WebRequest::configure(const std::string& url) {
    // A name under ".invalid" never resolves; asking a resolver only makes the player wait.
    if (std::optional<std::string> host = hostOf(url); host && isReservedInvalid(*host)) {
        fail("no such host: " + *host);
        return false;
    }
    CURL* e = easyOf(m_easy);
    const char* protocols = m_limits.allowPlainHttp ? "http,https" : "https";
    bool ok = curl_easy_setopt(e, CURLOPT_URL, url.c_str()) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, protocols) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, protocols) == CURLE_OK;
    if (!ok) {
        fail("address refused: " + url);
        return false;
    }
    // Every limit must hold: a transfer that could not be bounded does not start.
    const char* failed = nullptr;
    // Remembers the first option that was refused; later refusals do not replace its name.
    auto set = [&](const char* name, CURLcode code) {
        if (code != CURLE_OK && !failed) failed = name;
    };
    set("NOSIGNAL", curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
    set("FOLLOWLOCATION", curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L));
    set("MAXREDIRS", curl_easy_setopt(e, CURLOPT_MAXREDIRS, 3L));
    set("FAILONERROR", curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L));
    set("TIMEOUT_MS", curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, m_limits.timeoutMs));
    set("CONNECTTIMEOUT_MS",
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, m_limits.connectTimeoutMs));
    set("MAXFILESIZE_LARGE",
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_limits.maxBytes)));
    set("WRITEFUNCTION", curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Callbacks::onData));
    set("WRITEDATA", curl_easy_setopt(e, CURLOPT_WRITEDATA, this));
    set("XFERINFOFUNCTION", curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Callbacks::onProgress));
    set("XFERINFODATA", curl_easy_setopt(e, CURLOPT_XFERINFODATA, this));
    set("NOPROGRESS", curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L));
    if (failed) {
        fail(std::string("cannot set up the transfer (") + failed + ")");
        return false;
    }
    return true;
}

bool WebRequest::poll() {
    // After the end libcurl is not touched again, which also covers null handles from a failed
    // set-up.
    if (m_done) return true;
    int running = 0;
    if (curl_multi_perform(multiOf(m_multi), &running) != CURLM_OK) {
        fail("transfer failed");
        return true;
    }
    int left = 0;
    // The result of a transfer arrives as a message, not from curl_multi_perform, whose return
    // value speaks only for the multi handle.
    while (CURLMsg* msg = curl_multi_info_read(multiOf(m_multi), &left)) {
        if (msg->msg == CURLMSG_DONE) finish(msg->data.result);
    }
    return m_done;
}

float WebRequest::progress() const {
    if (m_done) return failed() ? 0.f : 1.f;
    // libcurl reports a total of 0 while the size is unknown, so this also prevents a division by
    // zero.
    if (m_total <= 0) return 0.f;
    return static_cast<float>(static_cast<double>(m_received) / static_cast<double>(m_total));
}

void WebRequest::finish(int code) {
    // Read before the result is judged, so failed requests keep their status too; it is 0 when no
    // response came.
    curl_easy_getinfo(easyOf(m_easy), CURLINFO_RESPONSE_CODE, &m_status);
    auto result = static_cast<CURLcode>(code);
    // Comes first because a stop by onData reaches here as a plain write error, which would hide
    // the real reason.
    if (m_tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        return fail("body larger than " + std::to_string(m_limits.maxBytes) + " bytes");
    }
    if (result == CURLE_HTTP_RETURNED_ERROR) return fail("HTTP " + std::to_string(m_status));
    if (result != CURLE_OK) return fail(curl_easy_strerror(result));
    m_done = true;
}

void WebRequest::fail(std::string error) {
    // The error must not be empty, since failed() recognizes a failure by its text.
    m_error = error.empty() ? "transfer failed" : std::move(error);
    m_body.clear();
    m_done = true;
}
