#pragma once

#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on a free loopback port, for as long as it exists. A path with no answer gets a 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// A path is matched as decoded, without its query.
    void Answer(const std::string& path, std::string body, int status = 200);
    void Redirect(const std::string& path, std::string location);
    /// Takes the request and never answers.
    void Hang(const std::string& path);

    std::string Url(const std::string& path = {}) const;
    /// An address at which connections are refused.
    static std::string RefusingUrl() { return "http://127.0.0.1:1"; }
    /// The path and query of each request so far, as they were sent.
    std::vector<std::string> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};
