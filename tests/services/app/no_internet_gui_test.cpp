/*
 * Checks when the no-internet notice appears and goes, by pointing its probe at a local server, at
 * a port that refuses, or at nothing.
 */
#include <thread>

#include "support/loopback_server.h"
#include "support/stage.h"

namespace {

class Connectivity : public Stage {
protected:
    void Probe(const std::string& url) {
        UseSettings("connectivity: {url: \"" + url + "\"}");
        Load("- use: Prefabs/NoInternet");
    }
    /// Leaves the request the wall-clock time that it needs.
    bool NoticeBecomes(bool shown) {
        return PlayUntil([this, shown] {
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
            return Find("Notice").ActiveSelf() == shown;
        });
    }
};

TEST_F(Connectivity, TheNoticeShowsAfterTheFirstProbeThatIsRefused) {
    Probe(LoopbackServer::RefusingUrl());
    Play(6.4f);
    // Still hidden at 6.4 s, so the notice waits for a probe's result and isn't up from the start.
    EXPECT_FALSE(Find("Notice").ActiveSelf());
    EXPECT_TRUE(NoticeBecomes(true));
}

TEST_F(Connectivity, EvenAServersErrorCountsAsAConnection) {
    LoopbackServer server;
    server.Answer("/", "", 500);
    Probe(server.Url("/"));
    Play(5.4f);
    EXPECT_THAT(server.Requests(), testing::IsEmpty());
    // Switched on by hand, so that its going away can only come from the answered probe.
    Find("Notice").SetActive(true);
    EXPECT_TRUE(NoticeBecomes(false));
}

TEST_F(Connectivity, NothingIsProbedWithoutAnAddress) {
    Load("- use: Prefabs/NoInternet");
    Play(6);
    // Without an address, not even a waiting routine may be left running.
    EXPECT_EQ(Routines::Count(), 0);
}

}  // namespace
