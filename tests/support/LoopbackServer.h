#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// An HTTP server on a free loopback port, serving from a thread of its own until it is destroyed.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body = {};
        std::map<std::string, std::string> headers = {};
        /// Keeps the connection open and never answers.
        bool stalls = false;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Answers requests for a path ("/a/b", whatever the query) with these replies in turn, the last one for ever.
    /// Any other path gets 404.
    void Serve(const std::string& path, std::vector<Reply> replies);
    void Serve(const std::string& path, const std::string& body);

    int Port() const { return port; }
    std::string Url(const std::string& path) const;
    int RequestCount(const std::string& path) const;

private:
    void Run();
    void Answer(int connection);
    Reply NextReply(const std::string& path);

    int listener = -1;
    int port = 0;
    std::vector<int> stalledConnections;
    mutable std::mutex mutex;
    std::map<std::string, std::vector<Reply>> repliesByPath;
    std::map<std::string, int> requestCounts;
    std::thread thread;
};
