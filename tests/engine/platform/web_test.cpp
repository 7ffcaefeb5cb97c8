#include "engine/platform/web.h"

#include "support/loopback_server.h"
#include "support/stage.h"

namespace {

using enum Web::Response::Result;

class WebRequests : public Stage {
protected:
    void Send(const std::string& url, const Referable* owner) {
        answer.reset();
        Web::Get(owner, url, [this](const Web::Response& response) { answer = response; }, {5, 1000});
    }

    LoopbackServer server;
    std::optional<Web::Response> answer;
};

TEST_F(WebRequests, TellAnAnswerFromAConnectionError) {
    WriteContent("secret.txt", "secret");
    server.Answer("/fine", "hello");
    server.Answer("/broken", "sorry", 500);
    server.Answer("/huge", std::string(1001, 'x'));
    server.Redirect("/moved", server.Url("/fine"));
    server.Redirect("/sly", "file://" + (folder.Path() / "content/secret.txt").string());
    server.Hang("/slow");

    const std::tuple<std::string, Web::Response::Result, std::string> cases[] = {
        {server.Url("/fine"), Success, "hello"},     {server.Url("/moved"), Success, "hello"},
        {server.Url("/broken"), HttpError, "sorry"}, {server.Url("/huge"), Unusable, ""},
        {server.Url("/sly"), Unusable, ""},          {"ftp://127.0.0.1:1/file", Unusable, ""},
        {"file:///no/such/file", Unusable, ""},      {"", Unusable, ""},
        {server.Url("/slow"), ConnectionError, ""},  {LoopbackServer::RefusingUrl(), ConnectionError, ""},
    };
    for (const auto& [url, result, text] : cases) {
        SCOPED_TRACE(url);
        Send(url, this);
        EXPECT_FALSE(answer);
        ASSERT_TRUE(PlayUntil([this] { return answer.has_value(); }));
        EXPECT_EQ(answer->result, result);
        EXPECT_EQ(answer->text, text);
    }
}

TEST_F(WebRequests, AFileArrivesInTheNextFrameUnlessItsOwnerIsGone) {
    WriteContent("values.json", "{}");
    const std::string url = "file://" + (folder.Path() / "content/values.json").string();
    Send(url, this);
    Step();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->text, "{}");

    Send(url, std::make_unique<Referable>().get());
    Step(3);
    EXPECT_FALSE(answer);
}

}  // namespace
