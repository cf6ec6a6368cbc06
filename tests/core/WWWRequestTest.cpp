/*
 * Sends requests to a local server and checks that each reports a single outcome and then
 * disappears. Fetch starts a request and records its body or "failed" when it finishes, and the
 * tests step the world until the reference turns false.
 */
#include "core/web/WWWRequest.h"
#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

namespace {

class WWWRequestTest : public WorldTest {
protected:
    Ref<WWWRequest> Fetch(const std::string& path, float timeout) {
        const Ref<WWWRequest> request = WWWRequest::CreateNew(server.Url(path), true, timeout);
        // Captures the fixture, whose outcomes must outlive the request.
        request->OnFinishedRequest.Subscribe([this](WWWRequest& finished) {
            EXPECT_TRUE(finished.HasFinished());
            outcomes.push_back(finished.HasFinishedOk() ? finished.HttpRequest()->Body() : "failed");
        });
        return request;
    }

    LoopbackServer server;
    std::vector<std::string> outcomes;
};

TEST_F(WWWRequestTest, ReportsAReplyOrAnErrorOnceAndGoesAway) {
    server.Serve("/time", "noon");
    for (const char* path : {"/time", "/missing"}) {
        // The timeout is far too long to matter, so a failure here can only come from the reply.
        const Ref<WWWRequest> request = Fetch(path, 1e9f);
        while (request) Step();
    }
    EXPECT_THAT(outcomes, testing::ElementsAre("noon", "failed"));
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(WWWRequestTest, GivesUpOnASilentServerEvenWhileTheGameIsFrozen) {
    server.Serve("/slow", {{.stalls = true}});
    // With game time stopped, the 2 second limit has to run on real time; the waits end at 1.9 and
    // 2.2 seconds.
    Time::SetScale(0);
    const Ref<WWWRequest> request = Fetch("/slow", 2);
    Wait(1.9f);
    EXPECT_FALSE(request->HasFinished());
    // Already under way, so it cannot be started again.
    EXPECT_FALSE(request->StartRequest());
    Wait(0.3f);
    EXPECT_THAT(outcomes, testing::ElementsAre("failed"));
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre("[WWWRequest] Timeout expired for: " + server.Url("/slow")));
    EXPECT_FALSE(request);
}

}  // namespace
