// Requests that would grow without end, each just past one bound of a request and within the others.

#include "server/ContentServer.h"

#include "amf/Reader.h"
#include "base/Text.h"
#include "server/ListingFolder.h"
#include "server/RawConnection.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <charconv>

namespace server {
namespace {

using namespace std::chrono_literals;

// Gives an empty text for 0 times.
std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Lower-case digits without a prefix, as a chunk size is written: 26 gives "1a". The end returned
// by to_chars bounds the string, as no null is written.
std::string hexadecimal(std::size_t number) {
    char digits[16];
    return {digits, std::to_chars(digits, std::end(digits), number, 16).ptr};
}

// The path is built from this name and the process id, so two of these folders in one process
// would share a directory and must not exist at once.
struct Folder : ListingFolder {
    Folder() : ListingFolder("zok-bounds-test") {}
};

// The folder stands before the server, which is built from its path and destroyed before it. The
// 60s limits exceed the 3s for which a connection waits for an answer, so running out of time
// cannot pass for a refusal.
class RequestBounds : public testing::Test {
protected:
    Folder folder;
    /// A request that stops short of its end is answered only once it has gone past a bound.
    ContentServer server{folder.path, 0, {.deadline = 60s, .idle = 60s, .silence = 60s}};
};

TEST_F(RequestBounds, ARequestPastABoundIsAnsweredAtOnce) {
    const std::string chunked = "POST /amf HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    const std::string chunk = "1000\r\n" + std::string(0x1000, 'a') + "\r\n";
    const std::string call = amf::encodeCall("ZokService.setDeviceId", {"token", "ios"});
    // Most texts break off right after passing their bound, so the server must answer without
    // seeing the end. MAX_BODY_BYTES / 0x1000 + 1 is the smallest number of 4096-byte chunks that
    // exceeds the body bound. The 17 long header lines have 4005 bytes each, 68085 together.
    // Thirty nines do not fit in 64 bits, which hold 20 digits at most.
    const struct {
        std::string_view what;
        std::string sent;
        int status;
    } cases[] = {
        {"a request line", "GET /" + std::string(MAX_LINE_BYTES, 'a'), 414},
        {"a header line", "GET /pl/ HTTP/1.1\r\nX-Long: " + std::string(MAX_LINE_BYTES, 'a'), 431},
        {"header lines", "GET /pl/ HTTP/1.1\r\n" + repeated("X: 1\r\n", MAX_HEADER_LINES + 1), 431},
        {"a head", "GET /pl/ HTTP/1.1\r\n" + repeated("X: " + std::string(4000, 'a') + "\r\n", 17), 431},
        {"a chunked body", chunked + repeated(chunk, MAX_BODY_BYTES / 0x1000 + 1), 413},
        {"the lines of a chunked body", chunked + "1;" + std::string(MAX_REQUEST_BYTES, 'a'), 400},
        {"a chunk's extension", chunked + "1;" + std::string(MAX_CHUNK_LINE_BYTES, 'a'), 400},
        {"a trailer line", chunked + "1\r\na\r\n0\r\nX: " + std::string(MAX_CHUNK_LINE_BYTES, 'a'), 400},
        {"a stated length",
         "POST /amf HTTP/1.1\r\nContent-Length: " + std::to_string(MAX_BODY_BYTES + 1) + "\r\n\r\n", 413},
        {"a length of more digits than any number",
         "POST /amf HTTP/1.1\r\nContent-Length: " + std::string(30, '9') + "\r\n\r\n", 413},
        {"a whole chunked request",
         chunked + hexadecimal(call.size()) + ";" + std::string(MAX_REQUEST_BYTES, 'a') + "\r\n" + call +
             "\r\n0\r\n\r\n",
         400},
    };
    for (const auto& [what, sent, status] : cases) {
        const RawConnection connection(server.port());
        connection.send(sent);
        // status() gives 0 when nothing arrives for 3s, so a server that goes on waiting for the
        // rest fails the case.
        EXPECT_EQ(connection.status(), status) << what;
    }
}

// Each head is read by the library in one way and could be read in another by a reader before it or after it.
// The library answers most of them as well-formed requests for the listing.
TEST_F(RequestBounds, AHeadThatReadersCouldReadApartIsRefusedAtOnce) {
    // The lines bring their own line ends, even the malformed ones, and are placed in an otherwise
    // good request for the listing. Only the coding that the server does not support expects 501;
    // the others expect 400.
    const struct {
        std::string_view what;
        std::string_view lines;
        int status;
    } cases[] = {
        {"a blank before a colon", "Range : bytes=0-9\r\n", 400},
        {"a folded line", "X-A: 1\r\n 2\r\n", 400},
        {"a line without a colon", "X-A\r\n", 400},
        {"a line that ends without a carriage return", "X-A: 1\n", 400},
        {"a negative length", "Content-Length: -1\r\n", 400},
        {"a length with a sign", "Content-Length: +1\r\n", 400},
        {"two lengths", "Content-Length: 1\r\nContent-Length: 2\r\n", 400},
        {"a list of two lengths", "Content-Length: 1, 2\r\n", 400},
        {"a length beside chunks", "Content-Length: 1\r\nTransfer-Encoding: chunked\r\n", 400},
        {"chunks that are not the last coding", "Transfer-Encoding: chunked, gzip\r\n", 400},
        {"a coding that the server cannot undo", "Transfer-Encoding: gzip, chunked\r\n", 501},
        {"chunks said twice", "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n", 400},
    };
    for (const auto& [what, lines, status] : cases) {
        const RawConnection connection(server.port());
        // The last line end closes the head. No body follows even where a length is stated, so the
        // refusal has to come from the head alone.
        connection.send(base::concat("GET /pl/ HTTP/1.1\r\nHost: localhost\r\n", lines, "\r\n"));
        EXPECT_EQ(connection.status(), status) << what;
    }
}

TEST_F(RequestBounds, ABodyCountsAsItInflatesAndIsReadOnlyForTheGateway) {
    httplib::Client client(server.address());
    client.set_compress(true);
    // Zeros shrink to a tiny part of their size, so what travels is well below the body bound
    // while the inflated body is four times above it.
    const std::string zeros(4 * MAX_BODY_BYTES, '\0');
    // The gateway inflates the body and finds it too large. The listing takes no POST, so there
    // the method decides and the size does not matter.
    for (const auto& [path, status] : {std::pair{"/amf", 413}, {"/pl/", 405}}) {
        const auto answer = client.Post(path, zeros, amf::CONTENT_TYPE);
        ASSERT_TRUE(answer) << "no answer: " << httplib::to_string(answer.error());
        EXPECT_EQ(answer->status, status) << path;
    }
    EXPECT_EQ(client.Put("/amf", "", amf::CONTENT_TYPE)->status, 405);
}

TEST(DecodingBounds, ACallThatFindsNoRoomToBeDecodedInTimeIsRefused) {
    const Folder folder;
    const std::string call = amf::encodeCall("ZokService.setDeviceId", {"token", "ios"});
    const std::size_t allowance = amf::Reader::allowanceFor(call.size());
    // Exactly the allowance for this call is enough, and one byte less is not. No other call holds
    // any room, so waiting cannot help the second case; the short wait just keeps the test quick.
    for (const auto& [room, status] : {std::pair{allowance, 200}, {allowance - 1, 503}}) {
        const ContentServer server(folder.path, 0, {.wait = 100ms, .decodingBytes = room});
        httplib::Client client(server.address());
        const auto answer = client.Post("/amf", call, amf::CONTENT_TYPE);
        ASSERT_TRUE(answer) << "no answer: " << httplib::to_string(answer.error());
        EXPECT_EQ(answer->status, status) << room << " bytes of room";
    }
}

TEST_F(RequestBounds, AnyMethodButThoseThatAPathTakesIsNotAllowed) {
    using testing::HasSubstr;
    using testing::StartsWith;
    // Method names are case-sensitive, so "get" and "Post" are as unknown as "BREW", while "POST"
    // is a method that this path does not take.
    for (const std::string_view method : {"PUT", "DELETE", "OPTIONS", "get", "Post", "BREW", "POST"}) {
        const RawConnection connection(server.port());
        // Asking for the close lets answer() return when the connection ends, instead of after 3s
        // of silence.
        connection.send(base::concat(
            method, " /pl/ HTTP/1.1\r\nHost: localhost\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"));
        const std::string answer = connection.answer();
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 405 ")) << method;
        EXPECT_THAT(answer, HasSubstr("\r\nAllow: GET, HEAD\r\n")) << method;
    }
    const RawConnection call(server.port());
    call.send("PUT /amf HTTP/1.1\r\nHost: localhost\r\n\r\n");
    // The Allow header depends on the path: the gateway names POST alone, where the listing names
    // GET and HEAD.
    EXPECT_THAT(call.answer(), AllOf(StartsWith("HTTP/1.1 405 "), HasSubstr("\r\nAllow: POST\r\n")));
}

} // namespace
} // namespace server
