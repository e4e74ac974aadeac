// The app's network against the stand-in server, on loopback.

#include "host/HttpNetwork.h"
#include "host/QtFixture.h"
#include "server/ContentServer.h"

#include <gmock/gmock.h>

#include <fstream>

namespace host {
namespace {

using platform::Bytes;

class ContentServerDownload : public test::QtFixture {
protected:
    Bytes get(const std::string& path) {
        return answerTo<Bytes>([&](auto done) { network.get(server.address() + path, done); });
    }

    server::ContentServer server{ZOK_SERVER_FOLDER, 0};
    HttpNetwork network;
};

// The server sends the modules gzip-encoded to a client that takes it, as the network does.
TEST_F(ContentServerDownload, AModuleArrivesAsItIsOnTheServer) {
    for (const std::string module : {"fruits", "fishes"}) {
        std::ifstream file(ZOK_SERVER_FOLDER "/modules/" + module + ".xml", std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(file), {});
        ASSERT_FALSE(bytes.empty()) << module;
        EXPECT_EQ(get("/pl/tips/shoping/" + module), bytes) << module;
        EXPECT_EQ(answerTo<Bytes>([&](auto done) {
                      network.getPromptly(server.address() + "/pl/tips/shoping/" + module,
                                          platform::Network::LARGEST_DOWNLOAD, done);
                  }),
                  bytes)
            << module;
    }
}

} // namespace
} // namespace host
