/*
 * Short checks of the framework's shared services: captions by key, the local store, the queue
 * that loads files and the table of classes. Each test uses a new fake platform and framework,
 * whose records, files and log show what the services did. The framework is declared after the
 * platform and so is destroyed before it.
 */
#include "display/Sprite.h"
#include "quillaby/framework/Framework.h"
#include "quillaby/framework/model/LoaderQueue.h"
#include "quillaby/framework/model/SharedObject.h"
#include "support/FakePlatform.h"

#include <gmock/gmock.h>

namespace quillaby {
namespace {

struct ModelTest : testing::Test, base::Owner {
    test::FakePlatform platform;
    Framework framework;
};

TEST_F(ModelTest, GivesTheCaptionOfAKeyOrElseTheKey) {
    EXPECT_EQ(Model::getWord("BACK"), "BACK");
    Model::setLangXml(
        base::Xml::parse("<data><BACK><![CDATA[w tył]]></BACK><ŻUBR>Żubr</ŻUBR><EMPTY/></data>"));

    EXPECT_EQ(Model::getWord("BACK"), "w tył");
    // The second argument turns spaces into no-break spaces in a caption that was found. A key
    // returned for want of a caption stays as it is, so "w lesie" keeps its plain space.
    EXPECT_EQ(Model::getWord("BACK", true), "w\u00A0tył");
    EXPECT_EQ(Model::getWord("ŻUBR"), "Żubr");
    for (const char* key : {"EMPTY", "MISSING", "w lesie", ""})
        EXPECT_EQ(Model::getWord(key, true), key);
}

TEST_F(ModelTest, TheStoreWritesOnlyChangesAndTriesARefusedOneAgain) {
    platform.localStore.records["prefs"] = "old";
    Model::setSo(SharedObject::getLocal("prefs"));
    // The same bytes as the stored record, so flushing succeeds without a single write.
    Model::so()->setBytes("old");
    EXPECT_TRUE(Model::so()->flush());
    EXPECT_EQ(platform.localStore.writes.count, 0);

    // The next write is refused. The store must still regard "new" as unsaved, and setting the
    // store object again is what writes it.
    platform.localStore.writes.failNth = 1;
    Model::so()->setBytes("new");
    EXPECT_FALSE(Model::so()->flush());
    Model::setSo(Model::so());
    EXPECT_EQ(platform.localStore.records["prefs"], "new");

    // Setting aside moves the record away. The same bytes then have to be written again, which
    // leaves two records.
    EXPECT_TRUE(Model::so()->setAside());
    Model::so()->setBytes("new");
    EXPECT_TRUE(Model::so()->flush());
    EXPECT_EQ(platform.localStore.records.size(), 2);
}

TEST_F(ModelTest, TheLoaderReadsItsFilesInOrder) {
    platform.files.documents["a"] = "A";
    std::vector<platform::Bytes> read;
    for (const char* path : {"missing", "a"})
        Model::loader().append(platform::File::documents(path),
                               {this, [&](platform::Bytes bytes) { read.push_back(bytes); }});
    platform.advance(1);
    // A missing file still calls its listener, with an empty value, and keeps its place before the
    // file that exists.
    EXPECT_THAT(read, testing::ElementsAre(std::nullopt, "A"));
}

TEST_F(ModelTest, TheLibraryTakesAClassFromTheFirstTableThatHasIt) {
    struct Module : display::Sprite {
        explicit Module(const DataObject& data) { setX(data.number("x")); }
    };
    // An entry with an empty maker counts as absent, so the second table supplies the class. The
    // third has a working maker too but comes too late; its plain sprite would have x = 0 instead
    // of 7.
    Library::addClassesDictionary({{"Module", nullptr}});
    Library::addClassesDictionary({{"Module", Library::classOf<Module>()}});
    Library::addClassesDictionary(
        {{"Module", [](const DataObject&) { return std::make_shared<display::Sprite>(); }}});

    EXPECT_EQ(Library::getClass("Module")({{"x", "7"}})->x(), 7);
    EXPECT_FALSE(Library::getClass("Other"));
    EXPECT_TRUE(platform.log.contains("### Class | Other | NIE ISTNIEJE W BIBLIOTECE"));
}

} // namespace
} // namespace quillaby
