/*
 * Writes, lists and sweeps real files beneath the fixture's folder, and brings about failures that
 * a healthy disk would not show: a limit on file size, child processes killed in mid-write, and a
 * fake file system. After each it checks what lies on the disk or what was logged. The sync
 * watcher, the log sink and the size limit belong to the whole process, so a test that sets one
 * has to take it back before what it refers to is gone.
 */
#include "host/Disk.h"

#include "base/Log.h"
#include "host/DiskFiles.h"
#include "host/DiskStore.h"
#include "host/FakeFileSystem.h"
#include "host/QtFixture.h"

#include <QDir>
#include <QDirIterator>
#include <gmock/gmock.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace host {
namespace {

using platform::Bytes;
using platform::File;
using testing::ElementsAre;
using testing::Pair;
using testing::StartsWith;
using namespace std::string_literals;

/// While it lives no file can grow beyond a few bytes, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        // Past the limit the system sends this signal, which would kill the process; ignored, it
        // lets the write fail with EFBIG instead. It stays ignored after the limit is lifted.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        // Lowers the soft limit alone. Lowering the hard one could not be undone without
        // privileges.
        const rlimit fewBytes{.rlim_cur = 4, .rlim_max = _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &fewBytes);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

/// Runs a write in a child process that the system kills once the file has a few bytes, as a user's kill
/// or a flat battery would.
void killWhileWriting(const std::function<void()>& write) {
    // In a child, since both the limit and the kill would otherwise hit the test run itself.
    const pid_t child = fork();
    if (child == 0) {
        // A child inherits ignored signals, and FullDisk may have left this one ignored in the
        // parent; then the write would fail and not kill.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        // The limit is still all zeros here, so the kill leaves no core file.
        setrlimit(RLIMIT_CORE, &limit);
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4;
        setrlimit(RLIMIT_FSIZE, &limit);
        write();
        // Reached if the write was not killed. It leaves without going on with the parent's tests
        // or exit handlers, and the exit status then fails the check below.
        _exit(0);
    }
    int status = 0;
    // An assertion that fails here returns from this function alone, so the caller carries on and
    // checks for itself what the kill left.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "not killed";
}

class Disk : public test::QtFixture {
protected:
    /// Every file beneath a folder, hidden ones too, by its path within it.
    [[nodiscard]] std::set<std::string> filesIn(const QString& folder) const {
        std::set<std::string> names;
        QDirIterator found(path(folder), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (found.hasNext())
            names.insert(QDir(path(folder)).relativeFilePath(found.next()).toStdString());
        return names;
    }

    /// Its path within the test's folder.
    [[nodiscard]] std::string relative(const std::filesystem::path& path) const {
        return QDir(this->path("")).relativeFilePath(QString::fromStdString(path.string())).toStdString();
    }

    DiskFiles files{path("app"), path("documents")};
    DiskStore store{path("store")};
};

TEST_F(Disk, WritesIntoNewFoldersAndListsAndReadsBack) {
    const File folder = File::documents("a/b");
    const File file = folder.resolve("żubr.xml");
    // A zero byte in the middle must not end the contents.
    ASSERT_TRUE(files.write(file, "a\0b"s));
    ASSERT_TRUE(files.write(folder.resolve("empty"), ""));
    ASSERT_TRUE(files.write(folder.resolve("deeper/file"), ""));

    // Just the files directly in the folder, in order of name: not the one in deeper/.
    EXPECT_THAT(files.list(folder), testing::ElementsAre(folder.resolve("empty"), file));
    EXPECT_EQ(answerTo<Bytes>([&](auto done) { files.read(file, done); }), "a\0b"s);
    EXPECT_EQ(files.readNow(folder.resolve("empty")), "");
    // A folder read as a file gives nothing, unlike the empty file above, which gives an empty
    // string.
    EXPECT_EQ(answerTo<Bytes>([&](auto done) { files.read(folder, done); }), std::nullopt);
    EXPECT_FALSE(files.exists(folder));
}

TEST_F(Disk, AWriteIsDoneOnceTheFileAndEveryFolderWhoseNamesChangedAreOnTheDisk) {
    ASSERT_TRUE(files.write(File::documents("old.xml"), ""));
    const std::pair<std::function<bool()>, QString> writes[] = {
        {[&] { return files.write(File::documents("a/b/news.xml"), "new"); }, "documents/a/b/news.xml"},
        {[&] { return files.write(File::documents("old.xml"), "new"); }, "documents/old.xml"},
        {[&] { return addFile(path("documents/zok"), ".jpg", "new").has_value(); }, "documents/zok.jpg"},
    };
    for (const auto& [write, target] : writes) {
        std::vector<std::pair<std::string, bool>> synced;
        setSyncWatcher([&, &target = target](const std::filesystem::path& made) {
            // Records, at the moment of each sync, whether the target already has its new
            // contents: not yet for the temporary file, which comes first, but so for the folders
            // that follow the move.
            synced.emplace_back(relative(made), readFile(path(target)) == "new");
        });
        EXPECT_TRUE(write());
        setSyncWatcher(nullptr);
        // In a/b three folders gained a name and are synced from the innermost outwards; elsewhere
        // only documents did.
        const std::string folder = QFileInfo(target).path().toStdString();
        if (folder == "documents/a/b")
            EXPECT_THAT(synced, ElementsAre(Pair(StartsWith("documents/a/b/.partial-"), false),
                                            Pair("documents/a/b", true), Pair("documents/a", true),
                                            Pair("documents", true)));
        else
            EXPECT_THAT(synced,
                        ElementsAre(Pair(StartsWith("documents/.partial-"), false), Pair("documents", true)))
                << target.toStdString();
    }
}

TEST_F(Disk, AWriteWhoseFileIsInPlaceIsDoneAlsoWhenAFolderCannotBeSynced) {
    ASSERT_TRUE(files.write(File::documents("old.xml"), "old"));
    std::vector<std::string> log;
    base::setLogSink([&](base::LogLevel, std::string_view line) { log.emplace_back(line); });
    {
        // Fails the syncs of folders alone while it lives. The move is done by then, so the write
        // counts as done and the failure is merely logged.
        const test::FakeFileSystem failingDisk(test::FakeFileSystem::failingSyncs(S_IFDIR, EIO));
        EXPECT_TRUE(files.write(File::documents("a/b/news.xml"), "new"));
        EXPECT_TRUE(files.write(File::documents("old.xml"), "new"));
        EXPECT_TRUE(addFile(path("documents/zok"), ".jpg", "new"));
    }
    {
        // Until the file itself is on the disk, though, it may not take its name.
        const test::FakeFileSystem failingDisk(test::FakeFileSystem::failingSyncs(S_IFREG, EIO));
        EXPECT_FALSE(files.write(File::documents("old.xml"), "newer"));
        EXPECT_FALSE(addFile(path("documents/zok"), ".jpg", "newer"));
    }
    base::setLogSink(nullptr);

    EXPECT_EQ(filesIn("documents"), (std::set<std::string>{"a/b/news.xml", "old.xml", "zok.jpg"}));
    for (const char* file : {"a/b/news.xml", "old.xml", "zok.jpg"})
        EXPECT_EQ(files.readNow(File::documents(file)), "new") << file;
    const auto folderNotSynced = [](const char* folder) {
        return testing::AllOf(testing::StartsWith("Cannot sync the folder "), testing::HasSubstr(folder),
                              testing::EndsWith(std::strerror(EIO)));
    };
    // A superset, since documents fails to sync for each of the three writes. The word after keeps
    // documents/a from matching the line on documents/a/b.
    EXPECT_THAT(log, testing::IsSupersetOf({folderNotSynced("documents/a/b after"),
                                            folderNotSynced("documents/a after"),
                                            folderNotSynced("documents after")}));
}

TEST_F(Disk, ALargeWriteIsDoneAwayFromTheAppsThreadAndInTurn) {
    std::set<std::thread::id> syncedOn;
    setSyncWatcher([&](const std::filesystem::path& made) {
        syncedOn.insert(std::this_thread::get_id());
        // Were the writes not in turn, the second would now overtake the first.
        if (readFile(QString::fromStdString(made.string())) == "first")
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
    const File picture = File::documents("store/x/a.png");
    {
        DiskFiles writer{path("app"), path("documents")};
        // If they ran side by side, the first, held up for 100 ms, would be moved into place last
        // and "first" would remain.
        for (const char* bytes : {"first", "second"})
            writer.writeLater(picture, std::make_shared<const std::string>(bytes), {});
    } // Its end waits for what it was given.
    EXPECT_EQ(files.readNow(picture), "second");
    EXPECT_TRUE(answerTo<bool>(
        [&](auto done) { files.writeLater(picture, std::make_shared<const std::string>("third"), done); }));
    setSyncWatcher(nullptr);
    EXPECT_EQ(files.readNow(picture), "third");
    EXPECT_FALSE(syncedOn.empty());
    EXPECT_FALSE(syncedOn.contains(std::this_thread::get_id()));
    // A path out of the folder is refused through the callback as well.
    EXPECT_FALSE(answerTo<bool>([&](auto done) {
        files.writeLater(File::documents("../x.png"), std::make_shared<const std::string>(), done);
    }));
}

TEST_F(Disk, AFailedWriteLeavesTheOldFileWhole) {
    const File file = File::documents("news.xml");
    ASSERT_TRUE(files.write(file, "old"));
    for (const std::size_t size : {100, 1'000'000}) {
        // The comma keeps FullDisk alive just to the end of this statement, so the checks and the
        // test's own output are not limited.
        const bool written = (FullDisk(), files.write(file, std::string(size, 'x')));
        EXPECT_FALSE(written) << size;
        EXPECT_EQ(files.readNow(file), "old");
        EXPECT_THAT(files.list(File::documents("")), testing::ElementsAre(file));
    }
}

TEST_F(Disk, AFailedWriteIsLoggedWithTheSystemsReasonAndLeavesNothingBehind) {
    std::vector<std::string> log;
    base::setLogSink([&](base::LogLevel, std::string_view line) { log.emplace_back(line); });
    ASSERT_TRUE(files.write(File::documents("kept.xml"), "old"));
    // A file where the later write needs a folder, which gives ENOTDIR.
    ASSERT_TRUE(files.write(File::documents("plain"), "a file in a folder's place"));
    const std::set<std::string> before = filesIn("documents");

    const bool written = (FullDisk(), files.write(File::documents("kept.xml"), std::string(100, 'x')));
    EXPECT_FALSE(written);
    EXPECT_FALSE(files.write(File::documents("plain/news.xml"), "new"));
    base::setLogSink(nullptr);
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr(std::strerror(EFBIG)),
                                          testing::HasSubstr(std::strerror(ENOTDIR))));
    EXPECT_EQ(filesIn("documents"), before);
    EXPECT_EQ(files.readNow(File::documents("kept.xml")), "old");
}

TEST_F(Disk, WhatAKilledWriteLeftIsRemovedAndNothingElse) {
    const File listing = File::documents("zok/data/xml/version.xml");
    ASSERT_TRUE(files.write(listing, "old listing") && store.write("prefs_live", "old record"));
    killWhileWriting([&] { (void)files.write(listing, "new listing"); });
    killWhileWriting([&] { (void)store.write("prefs_live", "new record"); });
    EXPECT_EQ(filesIn("documents").size(), 2U) << "the kill left no copy: this test shows nothing";
    EXPECT_EQ(filesIn("store").size(), 2U) << "the kill left no copy: this test shows nothing";

    // Names that come close to a leftover's, which is .partial- and eight lowercase hex digits:
    // one digit short, one too many, capitals, no dot, something in front, and a folder with a
    // leftover's name.
    const std::set<std::string> others = {
        "prefs_live.bak",   ".partial-0123abc",   ".partial-0123abcd0",       ".partial-0123ABCD",
        "partial-0123abcd", "x.partial-0123abcd", ".partial-0123abcd/within",
    };
    for (const std::string& name : others) {
        ASSERT_TRUE(replaceFile(path("store/" + QString::fromStdString(name)), "", Readers::Anyone));
        ASSERT_TRUE(files.write(File::documents("zok/" + name), ""));
    }
    // A perfect leftover's name, but in the app's own folder, which a sweep must leave alone.
    ASSERT_TRUE(replaceFile(path("app/.partial-0123abcd"), "", Readers::Anyone));
    // The real leftover lies deeper, in zok/data/xml, so the sweep has to go down into folders.
    files.removeLeftovers(File::documents("zok"));
    files.removeLeftovers(File::application(""));
    store.removeLeftovers();

    std::set<std::string> inStore = others;
    inStore.insert("prefs_live");
    EXPECT_EQ(filesIn("store"), inStore);
    std::set<std::string> inDocuments = {"zok/data/xml/version.xml"};
    for (const std::string& name : others)
        inDocuments.insert("zok/" + name);
    EXPECT_EQ(filesIn("documents"), inDocuments);
    EXPECT_EQ(files.readNow(listing), "old listing");
    EXPECT_EQ(store.read("prefs_live"), "old record");
    EXPECT_TRUE(files.exists(File::application(".partial-0123abcd")));
}

TEST_F(Disk, WhatAKilledAddLeftOnAFileSystemLikeFatIsRemovedAndNothingAtARealNameIsHalfWritten) {
    const QString taken = path("gallery/zok.jpg");
    // Killed before each of the moves that the copy makes: to a name recording the name it tries, after
    // finding that name taken, to a name recording the next, and over the reservation it made there.
    for (const int movesBeforeTheKill : {0, 1, 2}) {
        SCOPED_TRACE(movesBeforeTheKill);
        ASSERT_TRUE(replaceFile(taken, "someone's", Readers::Anyone));
        const pid_t child = fork();
        if (child == 0) {
            SystemCalls calls = SystemCalls::ofTheSystem();
            // Raises the kill before the move is made, so with 2 the first two moves are done and
            // the third is not.
            calls.rename = [moves = 0, movesBeforeTheKill, rename = calls.rename](const char* from,
                                                                                  const char* to) mutable {
                if (moves++ == movesBeforeTheKill)
                    std::raise(SIGKILL);
                return rename(from, to);
            };
            const test::FakeFileSystem fat(test::FakeFileSystem::likeFat(std::move(calls)));
            (void)addFile(path("gallery/zok"), ".jpg", "whole picture");
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "not killed";
        // Killed at the last move, the copy leaves two files: itself and the empty zok-2.jpg it
        // had reserved. Killed earlier, it leaves just itself. The sweep therefore removes 2 or 1.
        if (movesBeforeTheKill == 2)
            ASSERT_EQ(readFile(path("gallery/zok-2.jpg")), "") << "no reservation left: this shows nothing";
        else
            ASSERT_EQ(filesIn("gallery").size(), 2U);

        EXPECT_EQ(removeLeftovers(path("gallery")), movesBeforeTheKill == 2 ? 2 : 1);
        EXPECT_EQ(filesIn("gallery"), std::set<std::string>{"zok.jpg"});
        EXPECT_EQ(readFile(taken), "someone's");
    }
    // An empty file that no copy names is someone else's.
    ASSERT_TRUE(replaceFile(path("gallery/zok-3.jpg"), "", Readers::Anyone));
    // This copy names zok.jpg, which is not empty and so not its reservation; only the copy goes.
    ASSERT_TRUE(replaceFile(path("gallery/.partial-0123abcd-zok.jpg"), "whole picture", Readers::Anyone));
    EXPECT_EQ(removeLeftovers(path("gallery")), 1);
    EXPECT_EQ(filesIn("gallery"), (std::set<std::string>{"zok.jpg", "zok-3.jpg"}));
}

TEST_F(Disk, ALeftoverThatCannotBeRemovedIsLoggedWithTheSystemsReason) {
    using std::filesystem::perms;
    ASSERT_TRUE(replaceFile(path("documents/zok/.partial-0123abcd"), "", Readers::Anyone));
    const auto open =
        perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec;
    // Lets another user pass through to the folder, as the child may become one.
    for (const char* folder : {"", "documents"})
        std::filesystem::permissions(path(folder).toStdString(), open);
    // Removing a file takes write permission on its folder, not on the file.
    std::filesystem::permissions(path("documents/zok").toStdString(), open & ~perms::owner_write);

    const pid_t child = fork();
    if (child == 0) {
        // The system's administrator may change any folder, so the child gives that up.
        if (geteuid() == 0 && setuid(65534) != 0)
            _exit(2);
        bool named = false;
        base::setLogSink([&](base::LogLevel, std::string_view line) {
            named = named || (line.starts_with("Cannot remove the leftover ") &&
                              line.ends_with(std::string(": ") + std::strerror(EACCES)));
        });
        files.removeLeftovers(File::documents("zok"));
        // The child's checks cannot reach the test, so its exit status carries the answer: 0
        // logged, 1 not logged, 2 could not give up its rights.
        _exit(named ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Given back before the child's result is checked, so that the folder can be cleared
    // afterwards whatever it was.
    std::filesystem::permissions(path("documents/zok").toStdString(), open);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the reason was not logged";
    EXPECT_TRUE(QFileInfo::exists(path("documents/zok/.partial-0123abcd")));
}

TEST_F(Disk, APathThatLeavesItsFolderNamesNothing) {
    // Makes the folder a exist, so that a/../../secret would lead to the secret if it were
    // followed.
    ASSERT_TRUE(files.write(File::documents("a/file"), ""));
    ASSERT_TRUE(replaceFile(path("secret"), "kept", Readers::Anyone));
    // Up one folder, up through an inner one, an absolute path, and a zero byte that would cut the
    // name to .. for the system.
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
    // A record that anyone could read before must be closed by the next write, just like a new
    // one.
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

    // A link that leads nowhere looks free to a check that follows links. Its name must count as
    // taken, so the third record goes to user-4.
    std::filesystem::create_symlink("nowhere", path("store/user-3.damaged").toStdString());
    ASSERT_TRUE(store.write("user", "third") && store.setAside("user"));
    EXPECT_EQ(readFile(path("store/user-4.damaged")), "third");
    EXPECT_EQ(std::filesystem::read_symlink(path("store/user-3.damaged").toStdString()), "nowhere");

    // A folder in the record's place: reading gives an empty string, where an absent record gives
    // nothing.
    ASSERT_TRUE(QDir().mkdir(path("store/user")));
    EXPECT_EQ(store.read("user"), "") << "there, but unreadable";
}

} // namespace
} // namespace host
