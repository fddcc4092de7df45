/*
 * Answers requests on a background thread that waits for a connection, reads one request, looks up
 * its path, sends the response and closes. The constructor has the port bound and known before the
 * thread starts, so url() is right as soon as the object exists. Tests set responses and read hit
 * counts while the thread uses the same maps, so one mutex guards them all; the response is copied
 * under the lock and sent after its release. The destructor stops and joins the thread before it
 * closes the listening socket.
 */
#pragma once
// A small HTTP/1.1 server for the updater tests: 127.0.0.1, an ephemeral port, one thread,
// one connection at a time, canned responses by path.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace updatertest {

class TestHttpServer {
public:
    // The tests fill this by position, as in {200, body, std::nullopt}, so the order of the fields
    // is part of its use.
    struct Response {
        int status = 200;
        std::string body;
        // A Content-Length above the body's size makes the body arrive cut short.
        std::optional<std::size_t> declaredLength;
    };

    TestHttpServer() {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_listen < 0) throw std::runtime_error("socket");
        int on = 1;
        ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port; getsockname below reads back which one it
        // was.
        addr.sin_port = 0;
        if (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(m_listen, 8) != 0) {
            throw std::runtime_error("bind/listen");
        }
        socklen_t len = sizeof addr;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        // Started last, in the constructor's body, when the socket is listening and all members,
        // even those declared after m_thread, are built.
        m_thread = std::thread([this] { serve(); });
    }
    ~TestHttpServer() {
        // The thread sees the flag after at most one 20 ms wait when idle; a connection in hand is
        // finished first, so join() may take longer.
        m_stop = true;
        m_thread.join();
        ::close(m_listen);
    }
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // Takes effect from the next request on. A list set by routeInTurn for the same path still
    // wins.
    void route(const std::string& path, Response response) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_routes[path] = std::move(response);
    }
    // The nth request for the path gets the nth response; the last one answers the rest.
    void routeInTurn(const std::string& path, std::vector<Response> responses) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_turns[path] = std::move(responses);
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    // Counts requests, not successes: a path without a route is counted too, although it is
    // answered with 404.
    int hits(const std::string& path) const {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_hits.find(path);
        return it == m_hits.end() ? 0 : it->second;
    }
    int totalHits() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        int n = 0;
        for (const auto& [path, count] : m_hits) n += count;
        return n;
    }

private:
    void serve() {
        while (!m_stop) {
            pollfd p{m_listen, POLLIN, 0};
            // The short timeout lets the loop look at m_stop again. A timeout and an error are
            // treated alike.
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0) continue;
            handle(fd);
            ::close(fd);
        }
    }

    void handle(int fd) {
        std::string request;
        char buffer[2048];
        // The blank line ends the headers. A request may arrive in several pieces, so they are
        // collected until it shows up or the size cap is reached.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
            pollfd p{fd, POLLIN, 0};
            // A client silent for two seconds is dropped, unanswered and uncounted, so it cannot
            // hold up the single thread for good.
            if (::poll(&p, 1, 2000) <= 0) return;
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        // The path lies between the first two blanks. For "GET /a.xml HTTP/1.1", start is 4, the
        // next blank is at 10, and the 6 characters between are "/a.xml".
        std::size_t start = request.find(' ') + 1;
        std::string path = request.substr(start, request.find(' ', start) - start);
        Response response{404, "not found", std::nullopt};
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // hit is the count before this request, so it starts at 0 and serves as the index into
            // the list below.
            int hit = m_hits[path]++;
            if (auto it = m_routes.find(path); it != m_routes.end()) response = it->second;
            // A list overrides a single route. With two responses, hits 0, 1 and 2 give entries 0,
            // 1 and 1. An empty list is passed over, which also keeps size() - 1 from wrapping.
            if (auto it = m_turns.find(path); it != m_turns.end() && !it->second.empty()) {
                response =
                    it->second[std::min<std::size_t>(std::size_t(hit), it->second.size() - 1)];
            }
        }
        std::size_t length = response.declaredLength.value_or(response.body.size());
        std::string out =
            "HTTP/1.1 " + std::to_string(response.status) + " Status\r\n" +
            "Content-Type: application/xml\r\nContent-Length: " + std::to_string(length) +
            "\r\nConnection: close\r\n\r\n" + response.body;
        std::string_view rest = out;
        while (!rest.empty()) {
            // send may take only part of the data, hence the loop. A client that hangs up early,
            // say over its size limit, would raise SIGPIPE and end the test process without
            // MSG_NOSIGNAL.
            ssize_t n = ::send(fd, rest.data(), rest.size(), MSG_NOSIGNAL);
            if (n <= 0) return;
            rest.remove_prefix(static_cast<std::size_t>(n));
        }
    }

    int m_listen = -1;
    int m_port = 0;
    // Written by the destroying thread and read by the server thread without the mutex, so it has
    // to be atomic.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::map<std::string, Response> m_routes;
    std::map<std::string, std::vector<Response>> m_turns;
    std::map<std::string, int> m_hits;
};

}  // namespace updatertest
