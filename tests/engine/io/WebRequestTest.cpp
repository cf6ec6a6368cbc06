/*
 * Runs web requests against a LoopbackServer inside the test process, covering redirects, errors
 * and a server that never answers. Requests go on in the background, and the tests poll IsDone to
 * learn of their end.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/io/WebRequest.h"
#include "support/LoopbackServer.h"

namespace {

// Waits without a time limit, so it suits only requests that come to an end, be it with a reply or
// an error.
std::unique_ptr<WebRequest> Finished(const std::string& url) {
    std::unique_ptr<WebRequest> request = WebRequest::Get(url);
    while (!request->IsDone()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return request;
}

TEST(WebRequest, FollowsARedirectAndGivesTheLastReply) {
    LoopbackServer server;
    server.Serve("/old", {{.status = 302, .headers = {{"Location", "/new"}}}});
    server.Serve("/new", {{.body = "hello", .headers = {{"Date", "Tue, 15 Nov 1994 08:12:31 GMT"}}}});
    const auto request = Finished(server.Url("/old?t=1"));
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Body(), "hello");
    // Sent as "Date" and found as "DATE": header names are looked up regardless of case.
    EXPECT_EQ(request->Headers().at("DATE"), "Tue, 15 Nov 1994 08:12:31 GMT");
    EXPECT_FALSE(request->Headers().contains("LOCATION"));
}

TEST(WebRequest, ReportsErrorStatusesAndOtherProtocols) {
    const LoopbackServer server;
    EXPECT_NE(Finished(server.Url("/missing"))->Error(), "");
    EXPECT_NE(Finished("file:///etc/passwd")->Error(), "");
}

TEST(WebRequest, ASilentServerBlocksNothing) {
    LoopbackServer server;
    server.Serve("/slow", {{.stalls = true}});
    const auto request = WebRequest::Get(server.Url("/slow"));
    // Once the server has counted the request, the last check is about a connection that is truly
    // waiting for its reply.
    while (server.RequestCount("/slow") == 0) {
        ASSERT_FALSE(request->IsDone());
        std::this_thread::yield();
    }
    EXPECT_FALSE(request->IsDone());
}

}  // namespace
