#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace {

/// Empty when the client hung up or fell silent first.
std::string ReadRequestPath(int connection) {
    // One thread serves all clients in turn, so without a time limit a silent one would hold up
    // the rest, and the join in the destructor.
    const timeval patience{.tv_sec = 2, .tv_usec = 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

    std::string request;
    std::array<char, 1024> buffer{};
    // The headers may arrive in several pieces; the blank line ends them.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t count = recv(connection, buffer.data(), buffer.size(), 0);
        if (count <= 0) {
            return "";
        }
        request.append(buffer.data(), static_cast<size_t>(count));
    }
    // In "GET /a/b?x=1 HTTP/1.1" the path starts at 4 and the "?" is at 8, which gives "/a/b".
    const size_t start = request.find(' ') + 1;
    return request.substr(start, request.find_first_of(" ?", start) - start);
}

std::string Format(const LoopbackServer::Reply& reply) {
    std::string text = fmt::format("HTTP/1.1 {} Reply\r\nConnection: close\r\nContent-Length: {}\r\n", reply.status,
                                   reply.body.size());
    for (const auto& [name, value] : reply.headers) {
        text += fmt::format("{}: {}\r\n", name, value);
    }
    return text + "\r\n" + reply.body;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port was left 0, so bind picks a free one and getsockname reads back which.
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "loopback server");
    }
    port = ntohs(address.sin_port);
    // Started last, when the port is known and the members that the thread uses exist.
    thread = std::thread(&LoopbackServer::Run, this);
}

LoopbackServer::~LoopbackServer() {
    shutdown(listener, SHUT_RDWR);  // wakes the thread from accept
    thread.join();
    // Closed after the join, so that the thread cannot call accept on a closed descriptor. The
    // stalled connections wait for it too, as the thread adds to them without the lock.
    close(listener);
    for (const int connection : stalledConnections) {
        close(connection);
    }
}

void LoopbackServer::Serve(const std::string& path, std::vector<Reply> replies) {
    const std::lock_guard lock(mutex);
    repliesByPath[path] = std::move(replies);
}

void LoopbackServer::Serve(const std::string& path, const std::string& body) {
    Serve(path, std::vector{Reply{.body = body}});
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

int LoopbackServer::RequestCount(const std::string& path) const {
    const std::lock_guard lock(mutex);
    const auto found = requestCounts.find(path);
    return found != requestCounts.end() ? found->second : 0;
}

void LoopbackServer::Run() {
    while (true) {
        const int connection = accept(listener, nullptr, nullptr);
        if (connection >= 0) {
            Answer(connection);
        } else if (errno != EINTR && errno != ECONNABORTED) {
            // The shutdown in the destructor ends up here; an interrupted call or a client that
            // gave up does not end the server.
            return;
        }
    }
}

void LoopbackServer::Answer(int connection) {
    const Reply reply = NextReply(ReadRequestPath(connection));
    if (reply.stalls) {
        stalledConnections.push_back(connection);
        return;
    }
    const std::string text = Format(reply);
    // With MSG_NOSIGNAL a client that has hung up causes an error here, not a SIGPIPE that would
    // end the test program.
    send(connection, text.data(), text.size(), MSG_NOSIGNAL);
    close(connection);
}

LoopbackServer::Reply LoopbackServer::NextReply(const std::string& path) {
    const std::lock_guard lock(mutex);
    ++requestCounts[path];
    std::vector<Reply>& replies = repliesByPath[path];
    if (replies.empty()) {
        return {.status = 404};
    }
    Reply reply = replies.front();
    // With replies 500 and 200, the first request gets 500 and all later ones 200.
    if (replies.size() > 1) {
        replies.erase(replies.begin());
    }
    return reply;
}
