/*
 * Remote calls are run against a scripted network to check when they are repeated, when they fail
 * and what their listeners hear. The fixture connects a default gateway and gathers results,
 * failures and connection errors in one list, so their order and number can be compared. Time
 * moves only through platform.advance(), which lets answers and repeated attempts happen. A fault
 * from the server leads to another attempt, up to five in all, while a missing or unreadable
 * answer ends the call at once.
 */
#include "quillaby/framework/Framework.h"
#include "support/FakePlatform.h"

#include <gmock/gmock.h>

namespace quillaby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Listeners tied to the fixture last as long as the test. Those of a call hang on the separate
// `caller` scope, so a test can drop them while the call goes on.
struct RemoteCalls : testing::Test, base::Owner {
    RemoteCalls() {
        AMFService::connect("http://a.example/amf", "ZokService");
        AMFService::addEventListener(AMFService::NO_CONNECTION,
                                     {this, [this] { heard.emplace_back("noConnection"); }});
    }

    /// The result is the number of the request.
    void answerAfterFaults(std::size_t faults) {
        platform.network.handler = [this, faults](const test::Request& request) {
            // The current request is already in the list here, so the first one has number 1. With
            // two faults, requests 1 and 2 fail and the third answers "3".
            const std::size_t number = platform.network.requests.size();
            const amf::Reply reply = number <= faults ? amf::Reply{true, amf::Object{{"description", "busy"}}}
                                                      : amf::Reply{false, base::concat(number)};
            return test::Response{
                amf::encodePacket({amf::answerTo(amf::decodePacket(request.body)->front(), reply)})};
        };
    }

    /// A result, a text, whose answer takes exactly so many bytes.
    static std::string answerOfSize(std::size_t size) {
        const auto answer = [](std::size_t textSize) {
            const amf::Message call{"ZokService.savePerson", "/1", amf::Array{}};
            return amf::encodePacket({amf::answerTo(call, {false, std::string(textSize, 'x')})});
        };
        // The size of an empty answer is taken off as the envelope, so `size` must not be smaller
        // than that or the unsigned result wraps. A long text may need a longer length field than
        // an empty one, and the loop cuts off those extra bytes.
        std::size_t textSize = size - answer(0).size();
        while (answer(textSize).size() > size)
            --textSize;
        return answer(textSize);
    }

    // Returns the call's id, which abort() takes; 0 means that nothing was sent.
    std::uint32_t call(std::string_view gateway = AMFService::DEFAULT_GATEWAY) {
        return AMFService::call(
            "savePerson", {caller, [this](const amf::Value& result) { heard.push_back(*result.text()); }},
            {"jan@a.example", 1}, gateway, 0, {caller, [this] { heard.emplace_back("failed"); }});
    }

    // Declared before the framework, so it is built first and still exists while the framework is
    // destroyed.
    test::FakePlatform platform;
    Framework framework;
    base::Scope caller;
    std::vector<std::string> heard;
};

TEST_F(RemoteCalls, RepeatsTheSameCallOnTheFirstGatewayUntilItSucceeds) {
    // A second connection must not take over the default gateway, as the urls below show.
    AMFService::connect("http://other.example/amf", "Other");
    answerAfterFaults(4);
    call();
    platform.advance(1000);

    // Four faults and then the fifth request, whose number is the result. Every attempt must carry
    // the same bytes.
    EXPECT_THAT(heard, ElementsAre("5"));
    for (const test::Request& request : platform.network.requests) {
        EXPECT_EQ(request.url, "http://a.example/amf");
        EXPECT_EQ(request.contentType, "application/x-amf");
        EXPECT_EQ(request.body, amf::encodeCall("ZokService.savePerson", {"jan@a.example", 1}));
    }
    EXPECT_TRUE(platform.log.contains("busy"));
    // The fault's description is logged, but the call's arguments, which hold personal data, must
    // stay out of the log.
    EXPECT_FALSE(platform.log.contains("jan@"));
}

TEST_F(RemoteCalls, FailsOnceAfterTheFifthFault) {
    answerAfterFaults(5);
    call();
    platform.advance(1000);
    EXPECT_EQ(platform.network.requests.size(), 5);
    EXPECT_THAT(heard, ElementsAre("failed"));
}

TEST_F(RemoteCalls, FailsOnceWhenItsGatewayGoesAwayBetweenAttempts) {
    answerAfterFaults(5);
    call();
    // This second call is aborted right after sending, so it adds one request and no message. With
    // the two attempts of the first call that makes three.
    AMFService::abort(call());
    platform.advance(30); // The first faults are back, and the first call's second attempt is under way.
    AMFService::disconnect();
    platform.advance(1000);
    EXPECT_EQ(platform.network.requests.size(), 3);
    EXPECT_THAT(heard, ElementsAre("failed"));
}

TEST_F(RemoteCalls, DoesNotRepeatACallThatGotNoReadableAnswer) {
    const std::string tooLarge = answerOfSize(RemotingConnection::MAX_ANSWER_BYTES + 1);
    // The answer decodes correctly, so its size alone is the reason for its refusal.
    ASSERT_TRUE(amf::decodeReply(tooLarge));
    for (const test::Response& response :
         {test::Response(), test::Response::silence(), test::Response{"<html>"}, test::Response{tooLarge}}) {
        platform.network.handler = [&](const test::Request&) { return response; };
        call();
        // Long enough for the silent server to be given up on as well.
        platform.advance(10'000);
        // The list is emptied each time, so every kind of answer must produce both messages, in
        // this order, on its own.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("noConnection", "failed"));
    }
    EXPECT_EQ(platform.network.requests.size(), 4);
}

// The limit itself is still allowed; one byte more is refused.
TEST_F(RemoteCalls, ReadsAnAnswerAsLargeAsItsLimit) {
    const std::string largest = answerOfSize(RemotingConnection::MAX_ANSWER_BYTES);
    platform.network.handler = [&](const test::Request&) { return test::Response{largest}; };
    call();
    platform.advance(1000);
    EXPECT_THAT(heard, ElementsAre(amf::decodeReply(largest)->value.text()));
}

TEST_F(RemoteCalls, GoesOnTryingWhenTheCallerHasGone) {
    answerAfterFaults(2);
    call();
    // This drops the listeners and not the call: the attempts continue through two faults to the
    // success, and nobody hears it.
    caller.cancel();
    platform.advance(1000);
    EXPECT_EQ(platform.network.requests.size(), 3);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(RemoteCalls, AnAbortedCallIsNeitherRepeatedNorAnswered) {
    answerAfterFaults(1);
    AMFService::abort(call());
    platform.advance(1000);
    call();
    AMFService::abortAll();
    platform.advance(1000);
    // One request for each call, both sent before the abort.
    EXPECT_EQ(platform.network.requests.size(), 2);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(RemoteCalls, SendsNothingWithoutAGatewayAndMayLoseItInAListener) {
    EXPECT_EQ(call("unknown"), 0);
    platform.network.handler = [](const test::Request&) { return test::Response{"<html>"}; };
    // The gateway disappears while its own connection event is still being delivered, which the
    // sender must survive.
    AMFService::addEventListener(AMFService::CONNECTION_STATUS, {this, [] { AMFService::disconnect(); }});
    call();
    platform.advance(1000);
    EXPECT_EQ(call(), 0);
    EXPECT_EQ(platform.network.requests.size(), 1);
}

TEST_F(RemoteCalls, AnIdWrapsInALongRun) {
    platform.advance(80 * 60 * 1000);
    platform.random.scripted = {0.5};
    // The expected number is larger than 32 bits can hold. The conversion to unsigned wraps it by
    // 4,294,967,296, which leaves 505,082,704.
    EXPECT_EQ(call(), static_cast<std::uint32_t>(4'800'050'000));
}

} // namespace
} // namespace quillaby
