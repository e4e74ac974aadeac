/*
 * Runs a real server over a temporary folder and asks it by HTTP for listings, modules, files,
 * ranges, the payment page and remote calls. Each test of the fixture has its own folder, server
 * and client, so the count of joins starts afresh. Remote calls mostly go through call, which
 * encodes one, posts it to /amf and decodes the reply. The memory of joins is tested on the
 * service alone, without a server.
 */
#include "server/ContentServer.h"

#include "base/Log.h"
#include "server/RawConnection.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>

namespace server {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

// The blanks and line breaks in the third item are part of the test: /pl/tips/home/water must be
// found in spite of them. The tips item has no file in modules, so /pl/tips is listed and yet
// answers 404.
constexpr char LISTING[] = R"(<data>
  <item><type>pl</type><xmlCmsUrl>/pl</xmlCmsUrl></item>
  <item><type>tips</type><xmlCmsUrl>/pl/tips</xmlCmsUrl></item>
  <item><type> water </type><xmlCmsUrl>
    /pl/tips/home/water
  </xmlCmsUrl></item>
</data>)";

/// A small server folder, with a file beside it that must stay out of reach.
struct Site {
    Site() {
        write(folder / "version.xml", LISTING);
        write(folder / "modules/water.xml", "<data>woda</data>");
        write(folder / "files/ringtones/owl.mp3", "0123456789");
        write(root / "secret.txt", "secret");
        // The links lead to a file outside the server folder, to a directory outside it, and to a
        // file inside it that does not lie under files. ServesNothingElse expects 404 for each.
        fs::create_symlink(root / "secret.txt", folder / "files/secret.txt");
        fs::create_directory_symlink(root, folder / "files/root");
        fs::create_symlink("../../modules/water.xml", folder / "files/ringtones/water.xml");
    }
    ~Site() { fs::remove_all(root); }

    static void write(const fs::path& file, std::string_view text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    fs::path root = fs::temp_directory_path() / base::concat("zok-server-test-", getpid());
    fs::path folder = root / "server";
};

class ContentServerTest : public testing::Test {
protected:
    // Paths go out as the tests write them, so that escapes such as %2e and %00 reach the server
    // unchanged.
    ContentServerTest() { client.set_url_encode(false); }
    // A sink set by a test refers to that test's own variables, so it must not stay in place for
    // the next one.
    ~ContentServerTest() override { base::setLogSink(nullptr); }

    // A request without an answer becomes an empty response, so the test fails on its expected
    // values and reads no null result.
    static httplib::Response responseOf(const httplib::Result& result) {
        return result ? *result : httplib::Response();
    }

    httplib::Response get(const std::string& path, const httplib::Headers& headers = {}) {
        return responseOf(client.Get(path, headers));
    }

    httplib::Response post(const std::string& body) {
        return responseOf(client.Post("/amf", body, amf::CONTENT_TYPE));
    }

    amf::Value call(const std::string& method, amf::Array arguments = {}) {
        const auto response = post(amf::encodeCall("ZokService." + method, std::move(arguments)));
        return amf::decodeReply(response.body).value().value;
    }

    amf::Value count() { return call("numberOfPeopleWhoTookPartInTheCharityActionLunvar"); }

    // Only the address varies. The answer is "ok" for a new one, "email" for one that is
    // remembered and "error" for one that is not accepted.
    amf::Value join(const amf::Value& email) {
        return call("joinForLunvar", {"Ala", "Kot", email, "Łódź", "", 1})["save"];
    }

    // The order matters: the server needs the folder, and the client needs the server's address.
    // They are destroyed in reverse, so the server ends before its folder is removed. Port 0 lets
    // the system choose a free one.
    Site site;
    ContentServer server{site.folder, 0};
    httplib::Client client{server.address()};
};

TEST_F(ContentServerTest, ServesTheListingModulesAndFiles) {
    EXPECT_EQ(get("/pl/").body, LISTING);
    EXPECT_EQ(get("/pl").body, LISTING);
    EXPECT_EQ(get("/pl/tips/home/water").body, "<data>woda</data>");
    EXPECT_EQ(get("/files/ringtones/owl.mp3").body, "0123456789");
    EXPECT_EQ(get("/files/ringtones/owl.mp3", {{"Range", "bytes=7-"}}).body, "789");
}

TEST_F(ContentServerTest, AnswersARequestForSeveralPiecesOfAFileWithTheWholeFile) {
    // These pieces would add up to 2 + 2 + 10 = 14 bytes of a 10-byte file.
    const auto response = get("/files/ringtones/owl.mp3", {{"Range", "bytes=0-1,0-1,0-"}});
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "0123456789");
}

// The workers' stacks are far smaller than a parse that recursed on each byte of the longest header would
// take, so such a parse would end the server here.
TEST_F(ContentServerTest, AnswersOneRangeOfAFileAndAnythingElseWithTheWholeFile) {
    // The last byte is number 9. An end beyond it, even one too big for 64 bits, is cut to 9; a
    // start beyond it or a suffix of 0 gives 416; a malformed range is ignored. The padded values
    // probe the length limit: "bytes=", MAX_RANGE_BYTES - 8 zeros and "7-" make 6 +
    // (MAX_RANGE_BYTES - 8) + 2 = MAX_RANGE_BYTES, which is still read, and one zero more is
    // ignored.
    const struct {
        std::string range;
        int status;
        std::string body;
        std::string contentRange;
    } cases[] = {
        {"bytes=2-4", 206, "234", "bytes 2-4/10"},
        {"bytes=5-5", 206, "5", "bytes 5-5/10"},
        {"bytes=7-", 206, "789", "bytes 7-9/10"},
        {"bytes=-3", 206, "789", "bytes 7-9/10"},
        {"bytes=-30", 206, "0123456789", "bytes 0-9/10"},
        {"bytes=8-1000000000000000000000000", 206, "89", "bytes 8-9/10"},
        {"bytes=10-", 416, "", "bytes */10"},
        {"bytes=100000000000000000000000-", 416, "", "bytes */10"},
        {"bytes=-0", 416, "", "bytes */10"},
        {"bytes=4-2", 200, "0123456789", ""},
        {"bytes=2-4,6-7", 200, "0123456789", ""},
        {"bytes=a-4", 200, "0123456789", ""},
        {"bytes = 2-4", 200, "0123456789", ""},
        {"items=2-4", 200, "0123456789", ""},
        {"bytes=" + std::string(MAX_RANGE_BYTES - 8, '0') + "7-", 206, "789", "bytes 7-9/10"},
        {"bytes=" + std::string(MAX_RANGE_BYTES - 7, '0') + "7-", 200, "0123456789", ""},
        {"bytes=" + std::string(MAX_LINE_BYTES - 100, '0'), 200, "0123456789", ""},
    };
    for (const auto& [range, status, body, contentRange] : cases) {
        const auto response = get("/files/ringtones/owl.mp3", {{"Range", range}});
        EXPECT_EQ(response.status, status) << range;
        EXPECT_EQ(response.body, body) << range;
        EXPECT_EQ(response.get_header_value("Content-Range"), contentRange) << range;
    }
    // Two range headers count as none, even when they agree.
    EXPECT_EQ(get("/files/ringtones/owl.mp3", {{"Range", "bytes=2-4"}, {"range", "bytes=2-4"}}).status, 200);
}

// A client that reads to the end of the connection sees every byte that was sent, past the stated length too.
TEST_F(ContentServerTest, SendsNoByteOfAFileBeyondTheEndOfItsRange) {
    for (const auto& [range, body] :
         {std::pair{"bytes=2-4", "234"}, {"bytes=5-5", "5"}, {"bytes=0-0", "0"}}) {
        const RawConnection connection(server.port());
        connection.send(base::concat("GET /files/ringtones/owl.mp3 HTTP/1.1\r\nRange: ", range,
                                     "\r\nConnection: close\r\n\r\n"));
        EXPECT_EQ(base::afterFirst(connection.answer(), "\r\n\r\n"), body) << range;
    }
}

TEST_F(ContentServerTest, ServesNothingElse) {
    // An absolute path after /files/ is among these because std::filesystem, joining it to a
    // folder, would drop the folder. At the %00 a C string would end and leave the name of a real
    // file. The path through files/root and back into the server folder reaches a servable file,
    // but by a link, and so gets 404 too.
    const std::string paths[] = {
        "/pl/tips",
        "/modules/water.xml",
        "/files/ringtones",
        "/../secret.txt",
        "/files/../../secret.txt",
        "/files/ringtones/../../../secret.txt",
        "/files/%2e%2e%2f%2e%2e%2fsecret.txt",
        "/files/" + (site.root / "secret.txt").string(),
        "/" + std::string(8000, 'a'),
        "/files/ringtones/owl.mp3%00.html",
        "/files/secret.txt",
        "/files/root/secret.txt",
        "/files/root/server/files/ringtones/owl.mp3",
        "/files/ringtones/water.xml",
    };
    for (const std::string& path : paths)
        EXPECT_EQ(get(path).status, 404) << path;
}

TEST_F(ContentServerTest, ServesNoFileThatIsNotRegularAndWaitsForNone) {
    const fs::path pipe = site.folder / "files/ringtones/pipe.mp3";
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    // Opening a pipe to read normally waits until someone opens it to write. The timeout turns
    // such a wait into a failed check, as no answer is not a 404.
    client.set_read_timeout(2s);
    EXPECT_EQ(get("/files/ringtones/pipe.mp3").status, 404);
    // A worker that waits in its open for a writer is let go, so that the server can end.
    close(open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
}

TEST_F(ContentServerTest, SendsAModuleCompressedAsItNowReadsThoughItWasRewrittenInPlace) {
    const fs::path module = site.folder / "modules/water.xml";
    const httplib::Headers gzip{{"Accept-Encoding", "gzip"}};
    EXPECT_EQ(get("/pl/tips/home/water", gzip).body, "<data>woda</data>");
    const auto written = fs::last_write_time(module);
    // Opened for reading and writing, the file is not truncated, and "wody" is as long as "woda".
    // With the time set back below, only the bytes tell the two apart, so a compressed copy looked
    // up by size and time would still say "woda".
    std::fstream(module, std::ios::in | std::ios::out | std::ios::binary) << "<data>wody</data>";
    // As a write within one tick of the system's coarse clock leaves it: the same file, size and time.
    fs::last_write_time(module, written);

    const auto rewritten = get("/pl/tips/home/water", gzip);
    EXPECT_EQ(rewritten.get_header_value("Content-Encoding"), "gzip");
    EXPECT_EQ(rewritten.body, "<data>wody</data>");
}

TEST_F(ContentServerTest, TheLargestHonestCallsFitTheBodyLimit) {
    // The forms' fields take 70 characters, and a character up to 4 bytes; a form has six addresses at most.
    std::string field;
    for (int i = 0; i < 70; ++i)
        field += "🐟";
    const amf::Array recipients(6, field + "@poczta.example");
    EXPECT_EQ(call("joinForLunvar", {field, field, "ala@poczta.example", field, field, 1})["save"], "ok");
    EXPECT_EQ(call("sendTip", {recipients, field})["success"], true);
    // The largest of these calls: 3 * 280 + 4096 = 4936 bytes of text, to which the packet adds
    // its own framing.
    EXPECT_EQ(call("savePerson", {field, field, field, std::string(4096, 'f')}), true);
}

TEST_F(ContentServerTest, EachAddressJoinsOnce) {
    EXPECT_EQ(count(), 65080);
    EXPECT_EQ(join("ala@poczta.example"), "ok");
    // Addresses are compared without regard to case. Refused joins leave the count alone, so the
    // two accepted ones give 65080 + 2.
    EXPECT_EQ(join("Ala@Poczta.example"), "email");
    EXPECT_EQ(join(nullptr), "error");
    EXPECT_EQ(call("joinForLunvar")["save"], "error");
    EXPECT_EQ(join("ola@poczta.example"), "ok");
    EXPECT_EQ(count(), 65082);
}

TEST(ZokServiceJoins, OnlyTheLastJoinsAreRememberedAndEveryJoinCounts) {
    // There is room for two addresses: c pushes out a, so a may join again and is counted again.
    // Four joins are accepted, hence 65080 + 4.
    ZokService service(2);
    const auto call = [&](const std::string& method, amf::Array arguments = {}) {
        const std::string request = amf::encodeCall("ZokService." + method, std::move(arguments));
        return service.answer(*amf::decodePacket(request)).front().body;
    };
    const auto join = [&](const std::string& email) {
        return call("joinForLunvar", {"", "", email})["save"];
    };

    EXPECT_EQ(join("a@poczta.example"), "ok");
    EXPECT_EQ(join("b@poczta.example"), "ok");
    EXPECT_EQ(join("c@poczta.example"), "ok");
    EXPECT_EQ(join("c@poczta.example"), "email");
    EXPECT_EQ(join("b@poczta.example"), "email");
    EXPECT_EQ(join("a@poczta.example"), "ok");
    EXPECT_EQ(join(std::string(255, 'a')), "error");
    EXPECT_EQ(call("numberOfPeopleWhoTookPartInTheCharityActionLunvar"), 65084);
}

TEST_F(ContentServerTest, ASendSucceedsOnlyWithRecipients) {
    const amf::Array recipients{"ala@poczta.example"};
    for (const char* method : {"sendTip", "sendRecipe"}) {
        EXPECT_EQ(call(method, {recipients, "id"})["success"], true);
        EXPECT_EQ(call(method, {amf::Array(), "id"})["success"], false);
    }
    // This method answers with a bare boolean, not an object, and a call without arguments counts
    // as one without recipients.
    EXPECT_EQ(call("sendRingtone", {recipients, "id"}), true);
    EXPECT_EQ(call("sendRingtone"), false);
}

TEST_F(ContentServerTest, AnswersEveryCallOfABatchAfterABadPacket) {
    EXPECT_EQ(post("not a packet").status, 400);

    // One bad call does not spoil the rest: the unknown method and the wrong argument type each
    // get onStatus under their own name, and the third call still gets onResult.
    const auto response = post(amf::encodePacket({{"ZokService.nothing", "/7", amf::Array()},
                                                  {"ZokService.savePerson", "/8", "no list"},
                                                  {"ZokService.setDeviceId", "/9", amf::Array{"t", "ios"}}}));
    EXPECT_EQ(response.get_header_value("Content-Type"), "application/x-amf");
    std::vector<std::string> targets;
    for (const amf::Message& message : amf::decodePacket(response.body).value_or(amf::Packet()))
        targets.push_back(message.target);
    EXPECT_THAT(targets, ElementsAre("/7/onStatus", "/8/onStatus", "/9/onResult"));
}

TEST_F(ContentServerTest, RefusesACallThatCannotBeAnsweredWithoutTellingWhy) {
    // With "/onResult" appended, these 65534 characters would come to 65543, more than the 65535
    // that a 16-bit length in AMF can state.
    const std::string longName(0xFFFF - 1, '/');
    const std::string multipart = "--x\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nb\r\n--x--\r\n";
    const struct {
        std::string_view what;
        std::string contentType;
        std::string body;
        int status;
    } cases[] = {
        // No honest call comes near it, and the body is refused before it is read.
        {"a response name too long for its answer's", amf::CONTENT_TYPE,
         amf::encodePacket({{"ZokService.savePerson", longName, amf::Array()}}), 413},
        // The library reads a form only for routes that ask for one, and throws here.
        {"a form", "multipart/form-data; boundary=x", multipart, 500},
    };
    for (const auto& [what, contentType, body, status] : cases) {
        const auto response = responseOf(client.Post("/amf", body, contentType));
        EXPECT_EQ(response.status, status) << what;
        // These two headers must be the only ones, so nothing in them tells the reason.
        EXPECT_THAT(response.headers, ElementsAre(Pair("Connection", "close"), Pair("Content-Length", "0")))
            << what;
    }
}

TEST_F(ContentServerTest, LogsOnlyTheNameOfACall) {
    std::vector<std::string> lines;
    base::setLogSink([&](base::LogLevel, std::string_view line) { lines.emplace_back(line); });
    call("savePerson", {"Ala", "ala@poczta.example", nullptr, "token"});
    call("x\ny");
    // The line break in the name is escaped, which keeps a call on one line. The lines are read
    // right after the replies, so a call has to be logged before it is answered.
    EXPECT_THAT(lines, ElementsAre("call ZokService.savePerson", "refused ZokService.x%0Ay"));
}

TEST_F(ContentServerTest, ThePaymentPageEscapesItsValuesAndLeadsToBothOutcomes) {
    const auto page = get("/pl/transferuj?amount=12.5%3Cb%3E&description=ry%C5%9B%20%26%3Cscript%3E").body;
    EXPECT_THAT(page, HasSubstr("12.5&#60;b&#62; zł"));
    EXPECT_THAT(page, HasSubstr("ryś &#38;&#60;script&#62;"));

    std::vector<std::string> links;
    // Steps from link to link: the rest after each opening is kept, and it is empty once none is
    // left. The views point into page, which outlives the loop.
    for (std::string_view rest = page; !(rest = base::afterFirst(rest, "<a href=\"")).empty();)
        links.emplace_back(base::beforeFirst(rest, "\""));
    ASSERT_THAT(links, ElementsAre(AllOf(HasSubstr("success"), Not(HasSubstr("fail"))),
                                   AllOf(HasSubstr("fail"), Not(HasSubstr("success")))));
    for (const std::string& link : links)
        EXPECT_EQ(get(link).status, 200) << link;
}

TEST_F(ContentServerTest, DoesNotStartOnATakenPortOrWithoutAListing) {
    // The fixture's own server holds this port; the root folder in the next check has no
    // version.xml.
    EXPECT_THROW(ContentServer(site.folder, server.port()), std::runtime_error);
    EXPECT_THROW(ContentServer(site.root, 0), std::runtime_error);
}

} // namespace
} // namespace server
