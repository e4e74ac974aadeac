/*
 * Feeds hand-written HTTP answers to a reader and checks how it ends: state, body and whether the
 * connection may serve again. Rows in a table go through one helper, which builds a fresh reader
 * for each way of cutting the answer. The last test drives the reader directly, repeating input
 * that never finishes, and measures the bytes taken off the line. No network is involved, and the
 * only state shared between tests is constants.
 */
#include "host/HttpReader.h"

#include <gtest/gtest.h>

#include <string>

namespace host {
namespace {

using State = HttpReader::State;

// The body limit given to each reader here; the last test also derives its byte bounds from it.
constexpr std::size_t LARGEST = 64 * 1024;

std::string repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t time = 0; time < times; ++time)
        text += piece;
    return text;
}

// Only the status line, so a row can add its own fields and must add the blank line itself.
const std::string OK = "HTTP/1.1 200 OK\r\n";
// Ends with the blank line, so what a row appends is already chunk data. It has to stay below OK,
// because namespace-scope objects in one file are initialised in the order they are defined.
const std::string CHUNKED = OK + "Transfer-Encoding: chunked\r\n\r\n";

// The defaults suit a refused answer: a row that stops after its state also demands an empty body
// and a connection that is not reusable.
struct Case {
    const char* what;
    std::string answer;
    State state;
    std::string body = {};
    bool reusable = false;
    bool head = false;
};

/// Reads the answer in one piece and again a few bytes at a time: each must come to the same end.
void expectRead(const Case& c) {
    // Seven bytes cut through field names and line ends, so the reader must carry half-read lines
    // between calls. The cast gives both list elements one type, which the braced list needs.
    for (const std::size_t piece : {c.answer.size(), std::size_t(7)}) {
        HttpReader reader({.largest = LARGEST, .inflates = false, .head = c.head});
        // Stops once the reader leaves Reading, so surplus bytes count only when they share a
        // piece with the end. In "more than the answer" the text is 41 bytes: the last piece of
        // seven starts at 35 and holds both the final k at 39 and the surplus at 40, so both runs
        // expect no reuse.
        for (std::size_t at = 0; at < c.answer.size() && reader.state() == State::Reading; at += piece)
            reader.take(std::string_view(c.answer).substr(at, piece));
        EXPECT_EQ(reader.state(), c.state) << c.what << " in pieces of " << piece << ": " << reader.failure();
        EXPECT_EQ(reader.takeBody(), c.body) << c.what;
        EXPECT_EQ(reader.reusable(), c.reusable) << c.what;
    }
}

// Conflicting or unclear framing must fail rather than be guessed at. With neither length nor
// chunks the body runs until the connection closes, so that row stays in Reading though "ok" is
// already available.
TEST(HttpReader, ReadsTheFramingAsHttpOneOneSays) {
    const Case cases[] = {
        {"a length", OK + "Content-Length: 2\r\n\r\nok", State::Done, "ok", true},
        {"a list of equal lengths", OK + "Content-Length: 2, 2\r\n\r\nok", State::Done, "ok", true},
        {"equal lengths twice", OK + "Content-Length: 2\r\ncontent-length: 2\r\n\r\nok", State::Done, "ok",
         true},
        {"lengths that differ", OK + "Content-Length: 2\r\nContent-Length: 3\r\n\r\nok!", State::Failed},
        {"a list of lengths that differ", OK + "Content-Length: 3, 2\r\n\r\nok!", State::Failed},
        {"an empty length", OK + "Content-Length: \r\n\r\n", State::Failed},
        {"a negative length", OK + "Content-Length: -1\r\n\r\n", State::Failed},
        {"chunks", CHUNKED + "2\r\nok\r\n0\r\n\r\n", State::Done, "ok", true},
        {"chunks said twice",
         OK + "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n",
         State::Failed},
        {"a coding that cannot be undone, then chunks",
         OK + "Transfer-Encoding: gzip, chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n", State::Failed},
        {"the same in two fields",
         OK + "Transfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n",
         State::Failed},
        {"chunks that are not last", OK + "Transfer-Encoding: chunked, gzip\r\n\r\nok", State::Failed},
        {"both a length and chunks",
         OK + "Content-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n", State::Failed},
        {"no content, whatever its length", "HTTP/1.1 204 No Content\r\nContent-Length: 10\r\n\r\n",
         State::Done, "", true},
        {"not modified, whatever its length", "HTTP/1.1 304 Not Modified\r\nContent-Length: 10\r\n\r\n",
         State::Failed},
        {"an answer to HEAD", OK + "Content-Length: 10\r\n\r\n", State::Done, "", true, true},
        {"a folded field", OK + "X-Note: one\r\n two\r\nContent-Length: 2\r\n\r\nok", State::Failed},
        {"a folded field by a tab", OK + "Content-Length: 2\r\n\tX-Note: 1\r\n\r\nok", State::Failed},
        {"a blank before a colon", OK + "Content-Length : 2\r\n\r\nok", State::Failed},
        {"up to the end", OK + "\r\nok", State::Reading, "ok"},
        {"the server closes", OK + "Connection: close\r\nContent-Length: 2\r\n\r\nok", State::Done, "ok"},
        {"HTTP/1.0", "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok", State::Done, "ok"},
        {"more than the answer", OK + "Content-Length: 2\r\n\r\nok!", State::Done, "ok"},
        {"no status", "HTTP/1.1 2x0 OK\r\n\r\n", State::Failed},
    };
    for (const Case& c : cases)
        expectRead(c);
}

TEST(HttpReader, HoldsAHeadALineAndTheInterimAnswersToTheirBounds) {
    // Builds a head of exactly the given size, counting the blank line but not the body. The start
    // is 43 bytes and the two line ends 4, so a head of 100 gets 53 x's. A size under 47 would
    // wrap around.
    const auto headOf = [](std::size_t bytes) {
        const std::string start = OK + "Content-Length: 2\r\nX-Pad: ";
        return start + std::string(bytes - start.size() - 4, 'x') + "\r\n\r\nok";
    };
    // Already as long as the bound by itself, so any text before it on the same line takes that
    // line past it.
    const std::string longLine(HttpReader::LONGEST_LINE, 'e');
    const std::string interim = "HTTP/1.1 100 Continue\r\n\r\n";
    const Case cases[] = {
        {"a head at the bound", headOf(HttpReader::LONGEST_LINE), State::Done, "ok", true},
        {"a head past the bound", headOf(HttpReader::LONGEST_LINE + 1), State::Failed},
        {"a head past the bound, without its end", OK + "X-Pad: " + longLine, State::Failed},
        {"a chunk's line past the bound", CHUNKED + "2;" + longLine + "\r\nok\r\n0\r\n\r\n", State::Failed},
        {"a trailer line past the bound", CHUNKED + "2\r\nok\r\n0\r\nX: " + longLine + "\r\n\r\n",
         State::Failed},
        {"as many interim answers as may come",
         repeated(interim, HttpReader::MOST_INTERIM_HEADS) + OK + "Content-Length: 2\r\n\r\nok", State::Done,
         "ok", true},
        {"one more",
         repeated(interim, HttpReader::MOST_INTERIM_HEADS + 1) + OK + "Content-Length: 2\r\n\r\nok",
         State::Failed},
        {"switching protocols", "HTTP/1.1 101 Switching Protocols\r\n\r\n", State::Failed},
    };
    for (const Case& c : cases)
        expectRead(c);
}

TEST(HttpReader, CountsEveryByteOffTheLineAndNotOnlyTheBody) {
    // Each would go on for ever: at the bound the reader stops, however little of it was body.
    const struct {
        // The start is sent once and the other text over and over.
        const char* what;
        std::string start, again;
    } endless[] = {
        {"interim answers", "", "HTTP/1.1 102 Processing\r\nX-Pad: " + std::string(8000, 'x') + "\r\n\r\n"},
        {"trailer lines", CHUNKED + "2\r\nok\r\n0\r\n", "X-Trailer: " + std::string(8000, 'x') + "\r\n"},
        {"chunks of a byte with long extensions", CHUNKED, "1;" + std::string(15'000, 'e') + "\r\nx\r\n"},
        {"empty chunk lines", CHUNKED,
         "2\r\nok\r\n" + repeated("0000000000000000000000000000001\r\nx\r\n", 100)},
    };
    for (const auto& [what, start, again] : endless) {
        HttpReader reader({.largest = LARGEST});
        reader.take(start);
        // The second condition ends the loop if a reader keeps counting but never fails; the state
        // check below then reports it.
        while (reader.state() == State::Reading && reader.lineBytes() < 100 * LARGEST)
            reader.take(again);
        EXPECT_EQ(reader.state(), State::Failed) << what;
        // The last repeat is handed over whole, so the count may pass the allowance by up to one
        // repeat.
        EXPECT_LE(reader.lineBytes(),
                  start.size() + LARGEST + HttpReader::FRAMING_BYTES + LARGEST / 64 + again.size())
            << what;
    }
    // Honest chunks of a few hundred bytes each are well within the allowance.
    const std::string piece(300, 'z');
    std::string chunks = CHUNKED;
    // 12c is 300 in hexadecimal. The loop adds 218 chunks, 65400 body bytes within the 65536
    // allowed, with 7 bytes of framing each, 1526 in all.
    for (std::size_t body = 0; body + piece.size() <= LARGEST; body += piece.size())
        chunks += "12c\r\n" + piece + "\r\n";
    HttpReader reader({.largest = LARGEST});
    EXPECT_EQ(reader.take(chunks + "0\r\n\r\n"), State::Done) << reader.failure();
}

} // namespace
} // namespace host
