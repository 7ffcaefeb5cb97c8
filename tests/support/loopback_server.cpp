/*
 * Answers HTTP requests on a thread of its own from a table of replies that the test fills in. The
 * test's thread and the server's handlers share that table and the list of requests, both under
 * one mutex. Shutting down has to release any hanging handler before the server thread can be
 * joined.
 */
#include "support/loopback_server.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include <httplib.h>

struct LoopbackServer::State {
    struct Reply {
        int status = 404;
        std::string body, location;
        bool hangs = false;
    };

    void Set(const std::string& path, Reply reply) {
        const std::lock_guard lock(mutex);
        replies[path] = std::move(reply);
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        // A unique_lock, because the wait below has to give the mutex up; otherwise one hanging
        // request would block all others.
        std::unique_lock lock(mutex);
        requests.push_back(request.target);
        // Copied, so that a reply set during the wait can't change this one. An unknown path gets
        // a default entry, which is the 404.
        const Reply reply = replies[request.path];
        // Once released by the destructor, the handler goes on and finishes with its default 404.
        if (reply.hangs) closed.wait(lock, [this] { return closing; });
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
        if (!reply.location.empty()) response.set_header("Location", reply.location);
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable closed;
    bool closing = false;
    std::map<std::string, Reply> replies;
    std::vector<std::string> requests;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    // Keeps clients that honour the variable from sending loopback requests through a proxy. It
    // holds for the whole process.
    setenv("no_proxy", "127.0.0.1", 1);
    // One request per connection, so no idle connection keeps a handler busy when the server is to
    // stop.
    state->server.set_keep_alive_max_count(1);
    state->server.Get(".*", std::bind_front(&State::Serve, state.get()));
    // Binding comes before the thread starts, so the port is known to Url, and a failure can be
    // thrown while there is no thread to join.
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("no loopback port is free");
    // The loop below holds the constructor until the server runs, so that stop() can't come before
    // the listening has begun.
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the mutex, or a handler that has just found `closing` false could miss the
        // notification and wait for ever.
        const std::lock_guard lock(state->mutex);
        state->closing = true;
    }
    state->closed.notify_all();
    state->server.stop();
    state->thread.join();
}

void LoopbackServer::Answer(const std::string& path, std::string body, int status) {
    state->Set(path, {.status = status, .body = std::move(body)});
}

void LoopbackServer::Redirect(const std::string& path, std::string location) {
    state->Set(path, {.status = 302, .location = std::move(location)});
}

void LoopbackServer::Hang(const std::string& path) { state->Set(path, {.hangs = true}); }

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}
