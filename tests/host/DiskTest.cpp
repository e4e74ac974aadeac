#include "host/Disk.h"

#include "host/DiskFiles.h"
#include "host/DiskStore.h"
#include "host/QtFixture.h"

#include <QDir>
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace host {
namespace {

using platform::Bytes;
using platform::File;
using namespace std::string_literals;

/// While it lives no file can grow beyond a few bytes, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit fewBytes{.rlim_cur = 4, .rlim_max = _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &fewBytes);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

class Disk : public test::QtFixture {
protected:
    DiskFiles files{path("app"), path("documents")};
    DiskStore store{path("store")};
};

TEST_F(Disk, WritesIntoNewFoldersAndListsAndReadsBack) {
    const File folder = File::documents("a/b");
    const File file = folder.resolve("żubr.xml");
    ASSERT_TRUE(files.write(file, "a\0b"s));
    ASSERT_TRUE(files.write(folder.resolve("empty"), ""));
    ASSERT_TRUE(files.write(folder.resolve("deeper/file"), ""));

    EXPECT_THAT(files.list(folder), testing::ElementsAre(folder.resolve("empty"), file));
    EXPECT_EQ(answerTo<Bytes>([&](auto done) { files.read(file, done); }), "a\0b"s);
    EXPECT_EQ(files.readNow(folder.resolve("empty")), "");
    EXPECT_EQ(answerTo<Bytes>([&](auto done) { files.read(folder, done); }), std::nullopt);
    EXPECT_FALSE(files.exists(folder));
}

TEST_F(Disk, AFailedWriteLeavesTheOldFileWhole) {
    const File file = File::documents("news.xml");
    ASSERT_TRUE(files.write(file, "old"));
    for (const std::size_t size : {100, 1'000'000}) {
        const bool written = (FullDisk(), files.write(file, std::string(size, 'x')));
        EXPECT_FALSE(written) << size;
        EXPECT_EQ(files.readNow(file), "old");
        EXPECT_THAT(files.list(File::documents("")), testing::ElementsAre(file));
    }
}

TEST_F(Disk, APathThatLeavesItsFolderNamesNothing) {
    ASSERT_TRUE(files.write(File::documents("a/file"), ""));
    ASSERT_TRUE(replaceFile(path("secret"), "kept", Readers::Anyone));
    for (const std::string& escape :
         {"../secret"s, "a/../../secret"s, path("secret").toStdString(), "..\0"s}) {
        const File file = File::documents(escape);
        EXPECT_FALSE(files.exists(file) || files.readNow(file) || files.write(file, "lost")) << escape;
        EXPECT_FALSE(store.read(escape) || store.write(escape, "lost")) << escape;
    }
    EXPECT_TRUE(files.list(File::documents("..")).empty());
    EXPECT_FALSE(files.write(File::application("file"), ""));
    EXPECT_EQ(readFile(path("secret")), "kept");
}

TEST_F(Disk, OnlyItsOwnerCanReadARecord) {
    using std::filesystem::perms;
    ASSERT_TRUE(replaceFile(path("store/old"), "", Readers::Anyone));
    for (const char* name : {"new", "old"}) {
        ASSERT_TRUE(store.write(name, "phone number"));
        EXPECT_EQ(std::filesystem::status(path("store/").toStdString() + name).permissions(),
                  perms::owner_read | perms::owner_write);
    }
}

TEST_F(Disk, EveryRecordThatIsSetAsideIsKept) {
    for (const char* bytes : {"first", "second"}) {
        ASSERT_TRUE(store.write("user", bytes) && store.setAside("user"));
        EXPECT_EQ(store.read("user"), std::nullopt);
    }
    EXPECT_EQ(readFile(path("store/user.damaged")), "first");
    EXPECT_EQ(readFile(path("store/user-2.damaged")), "second");

    ASSERT_TRUE(QDir().mkdir(path("store/user")));
    EXPECT_EQ(store.read("user"), "") << "there, but unreadable";
}

} // namespace
} // namespace host
