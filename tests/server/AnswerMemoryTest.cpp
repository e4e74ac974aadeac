// What an answer holds while its client reads slowly or not at all, and what the workers share.

#include "server/ContentServer.h"
#include "server/RawConnection.h"
#include "server/SharedAllowance.h"

#include "base/Text.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <sys/socket.h>

#include <charconv>
#include <fstream>
#include <thread>

namespace server {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::size_t MIB = 1024 * 1024;
constexpr std::size_t LARGE_FILE_BYTES = 32 * MIB;

/// The memory that the process holds now.
std::size_t residentBytes() {
    // The line gives kibibytes, hence the 1024. Without such a line the result is 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stoul(line.substr(6)) * 1024;
    return 0;
}

/// The memory that the threads' stacks of so many bytes hold now: the process's mappings of that size, with
/// a guard page or without.
std::size_t stackBytes(std::size_t stackSize) {
    std::ifstream maps("/proc/self/smaps");
    std::size_t resident = 0;
    // Carries over from a mapping's address line to the field lines below it, until the next
    // address line decides anew.
    bool isStack = false;
    for (std::string line; std::getline(maps, line);) {
        std::uint64_t start = 0;
        std::uint64_t end = 0;
        const char* text = line.data();
        const auto [dash, startError] = std::from_chars(text, text + line.size(), start, 16);
        // A field name may start with a hexadecimal digit too, as "AnonHugePages" does, so only a
        // dash after the number marks an address range.
        if (startError == std::errc() && *dash == '-' &&
            std::from_chars(dash + 1, text + line.size(), end, 16).ec == std::errc())
            isStack = end - start >= stackSize && end - start <= stackSize + 64 * 1024;
        else if (isStack && line.starts_with("Rss:"))
            resident += std::stoul(line.substr(4)) * 1024;
    }
    return resident;
}

/// A server folder with a large file, which takes no room on the disk.
struct LargeFileFolder {
    // The server does not start without version.xml, so the folder has one. The path is already
    // set when this body runs, though it is declared below.
    LargeFileFolder() {
        fs::create_directories(path / "files");
        std::ofstream(path / "version.xml") << "<data/>";
        std::ofstream(path / "files/large.bin");
        fs::resize_file(path / "files/large.bin", LARGE_FILE_BYTES);
    }
    ~LargeFileFolder() { fs::remove_all(path); }
    // A copy would remove the folder while the other still uses it.
    LargeFileFolder(const LargeFileFolder&) = delete;
    LargeFileFolder& operator=(const LargeFileFolder&) = delete;

    fs::path path = fs::temp_directory_path() / base::concat("zok-answer-test-", getpid());
};

/// Asks for the large file and then reads nothing until told to.
std::unique_ptr<RawConnection> stalledReader(int port) {
    auto reader = std::make_unique<RawConnection>(port);
    reader->send("GET /files/large.bin HTTP/1.1\r\nHost: localhost\r\n\r\n");
    return reader;
}

TEST(AnswerMemory, ReadersThatStallHoldAPieceOfTheFileEach) {
    const LargeFileFolder folder;
    const ContentServer server(folder.path, 0);
    const std::size_t before = residentBytes();
    std::vector<std::unique_ptr<RawConnection>> readers;
    for (int i = 0; i < 8; ++i)
        readers.push_back(stalledReader(server.port()));
    // Time for every worker to fill its socket and wait on it.
    std::this_thread::sleep_for(1s);
    // Eight answers that each held the file would take 256 MiB. The bound is one file's 32 MiB, so
    // even a single whole copy in memory fails the test.
    EXPECT_LT(residentBytes(), before + LARGE_FILE_BYTES) << "the answers hold the file";
}

TEST(AnswerMemory, AClientThatStopsReadingIsCutAtTheDeadline) {
    const LargeFileFolder folder;
    const ContentServer server(folder.path, 0, {.deadline = 1s});
    const auto reader = stalledReader(server.port());
    // Nothing is read until the deadline of one second has passed, so the loop below gets only
    // what was already on its way. A server that still waited would go on to send the whole file.
    std::this_thread::sleep_for(2s);

    std::size_t received = 0;
    char piece[64 * 1024];
    // A closed connection gives 0 and a reset one -1; both end the loop.
    for (ssize_t count = 0; (count = recv(reader->descriptor(), piece, sizeof piece, 0)) > 0;)
        received += static_cast<std::size_t>(count);
    EXPECT_LT(received, LARGE_FILE_BYTES);
}

TEST(AnswerMemory, TheShippedModulesAreSentGzipEncodedToAClientThatTakesIt) {
    const ContentServer server(ZOK_SERVER_FOLDER, 0);
    httplib::Client client(server.address());
    const std::string path = "/pl/tips/shoping/fruits";
    std::ifstream file(ZOK_SERVER_FOLDER "/modules/fruits.xml", std::ios::binary);
    const std::string module(std::istreambuf_iterator<char>(file), {});

    const auto plain = client.Get(path, {{"Accept-Encoding", "identity"}});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->get_header_value("Content-Encoding"), "");
    EXPECT_EQ(plain->body, module);

    const auto decoded = client.Get(path, {{"Accept-Encoding", "gzip, deflate"}});
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->body, module);

    // From here on the client hands over the body as it was sent, so the checks below see the
    // encoding itself. The last one shows that q=0 refuses gzip.
    client.set_decompress(false);
    const auto encoded = client.Get(path, {{"Accept-Encoding", "gzip, deflate"}});
    ASSERT_TRUE(encoded);
    EXPECT_EQ(encoded->get_header_value("Content-Encoding"), "gzip");
    EXPECT_LT(encoded->body.size(), module.size() * 4 / 10);
    EXPECT_EQ(client.Get(path, {{"Accept-Encoding", "gzip;q=0"}})->body, module);
}

TEST(AnswerMemory, TheStackThatACrowdTookIsGivenBackOnceTheServerIsAtRest) {
    const LargeFileFolder folder;
    const ConnectionLimits limits;
    const ContentServer server(folder.path, 0, limits);
    const std::size_t before = stackBytes(limits.workerStackBytes);
    // Each holds a worker, and then takes it deep into its stack with a long path to match.
    std::vector<std::unique_ptr<RawConnection>> crowd;
    // All connect before the first request goes out, so that the whole crowd needs its workers at
    // once instead of a few workers serving it in turn.
    for (std::size_t i = 0; i < limits.workers; ++i)
        crowd.push_back(std::make_unique<RawConnection>(server.port()));
    for (const auto& client : crowd)
        client->send("GET /files/" + std::string(240, 'a') + " HTTP/1.1\r\nConnection: close\r\n\r\n");
    for (const auto& client : crowd)
        EXPECT_EQ(client->status(), 404);
    crowd.clear();
    const std::size_t crowded = stackBytes(limits.workerStackBytes);
    ASSERT_GT(crowded, before + 8 * MIB) << "too little taken to tell";

    // Three quarters of the growth must go: with 4 MiB before and 24 MiB after the crowd, about 9
    // MiB may stay. The memory need not be back at once, so the loop looks again for up to ten
    // seconds.
    const std::size_t kept = before + (crowded - before) / 4;
    for (const auto giveUp = std::chrono::steady_clock::now() + 10s;
         stackBytes(limits.workerStackBytes) > kept && std::chrono::steady_clock::now() < giveUp;)
        std::this_thread::sleep_for(100ms);
    EXPECT_LT(stackBytes(limits.workerStackBytes), kept)
        << "before " << before << ", after the crowd " << crowded;
}

TEST(SharedAllowanceTest, AShareWaitsForWhatOthersHoldAndIsRefusedWhenItWaitsTooLong) {
    SharedAllowance allowance(10);
    auto held = std::make_optional(allowance.take(8, 0ms));
    ASSERT_TRUE(*held);
    // Only 2 of the 10 are left, so a share of 3 waits and is refused after 50 ms. The share of 2
    // on the next line is a temporary and goes back at once, which take(10) below relies on.
    EXPECT_FALSE(allowance.take(3, 50ms));
    EXPECT_TRUE(allowance.take(2, 0ms));

    std::thread giver([&held] {
        std::this_thread::sleep_for(100ms);
        held.reset();
    });
    EXPECT_TRUE(allowance.take(10, 5s));
    // The thread refers to held, so it must end before held goes out of scope.
    giver.join();
}

TEST(WorkerStart, AWorkerThatCannotStartStopsTheServerWithAnError) {
    const LargeFileFolder folder;
    // A stack larger than the address space.
    const ConnectionLimits limits{.workerStackBytes = std::size_t{1} << 48};
    // The 256 is the default number of workers, as only the stack size is set here.
    EXPECT_THAT(
        [&] { ContentServer(folder.path, 0, limits); },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot start worker 1 of 256")));
}

} // namespace
} // namespace server
