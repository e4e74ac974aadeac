/*
 * Checks what the app's record keeps from one run to the next, and what the payment address and a
 * shared item are made of. Constructing an AppData reads the record prefs_live and save() writes
 * it, so a second object stands for the next run. The store's map is open to the tests, which
 * plant records in it and decode what was written.
 */
#include "amf/Decoder.h"
#include "amf/Encoder.h"
#include "amf/Hex.h"
#include "zok/ModelFixture.h"
#include "zok/model/data/PayData.h"
#include "zok/model/data/ShareData.h"
#include "zok/utils/data/AppData.h"

namespace zok {
namespace {

class RecordsTest : public ModelFixture {
protected:
    // The fake store itself, not a copy: a change here is what the next AppData reads.
    std::map<std::string, std::string>& records = platform.localStore.records;
};

TEST_F(RecordsTest, OnlyWhatWasSavedOutlastsTheRun) {
    AppData first;
    first.welcome = true;
    first.inChallengeNow = 2'000'000'000;
    first.setUserInput("contact", "Łucja Żak");
    first.setUserInput("default", "other");
    first.save();
    // Set after save(), so the second object must not know it.
    first.pushToken = "token";

    const AppData second;
    EXPECT_TRUE(second.welcome);
    EXPECT_EQ(second.inChallengeNow, 2'000'000'000);
    // An input saved under "contact" comes back in the member user_contact, while other keys, such
    // as "default", are read through userInput().
    EXPECT_EQ(second.user_contact, "Łucja Żak");
    EXPECT_EQ(second.userInput("default"), "other");
    EXPECT_EQ(second.userInput("email"), std::nullopt);
    EXPECT_EQ(second.pushToken, std::nullopt);
}

TEST_F(RecordsTest, StoredMembersAreConvertedAndUnknownOnesKept) {
    const amf::Value unknown = amf::Array{1, "two"};
    // Each known member is stored with another type than the app uses: 1 becomes true, the phone
    // number becomes text and "3.9" is cut to 3. inChallengeNow is left out and is written with
    // its default, 65080.
    records["prefs_live"] = amf::encodeValue(
        amf::Object{{"later", unknown}, {"register", 1}, {"user_number", 600100200}, {"rPoradaDate", "3.9"}});
    AppData().save();

    const amf::Value saved = amf::decodeValue(records["prefs_live"]).value();
    EXPECT_EQ(saved["later"], unknown);
    EXPECT_EQ(saved["register"].boolean(), true);
    EXPECT_EQ(saved["user_number"].text(), "600100200");
    EXPECT_EQ(saved["rPoradaDate"].number(), 3);
    EXPECT_EQ(saved["inChallengeNow"].number(), 65080);
}

TEST_F(RecordsTest, AStoredTypedObjectAndXmlDocumentAreWrittenBackOfTheirKind) {
    // Written by hand from the format: a member of a class with a declared and a dynamic member, and one
    // that is an XML document.
    records["prefs_live"] =
        test::hex("0A 0B 01  0B 'badge 0A 1B 1B 'org.zok.Badge 09 'name 06 03 'a 0B 'level 04 01 01"
                  "  0B 'notes 07 09 '<a/>  01");
    AppData().save();

    const std::string& saved = records["prefs_live"];
    // The members need not keep their order: level now precedes name. The class name and both
    // values must survive.
    EXPECT_NE(saved.find(test::hex("0B 'badge 0A 23 1B 'org.zok.Badge 0B 'level 09 'name 04 01 06 03 'a")),
              std::string::npos);
    EXPECT_NE(saved.find(test::hex("0B 'notes 07 09 '<a/>")), std::string::npos);
}

TEST_F(RecordsTest, AnUnreadableRecordIsSetAsideNotOverwritten) {
    // A readable record to damage in three ways: without its last byte, as a value that is no
    // object, and as no bytes at all.
    const std::string whole = amf::encodeValue(amf::Object{{"welcome", true}});
    for (const std::string& damaged :
         {whole.substr(0, whole.size() - 1), amf::encodeValue("text"), std::string()}) {
        // Replaces the whole store, so the copy set aside in the previous round is gone and the
        // damaged one lands under prefs_live.1 again.
        records = {{"prefs_live", damaged}};
        AppData record;
        EXPECT_FALSE(record.welcome);
        record.hasBonus = true;
        record.save();
        EXPECT_EQ(records.at("prefs_live.1"), damaged);
        EXPECT_TRUE(AppData().hasBonus);
    }
}

TEST_F(RecordsTest, AnUnreadableRecordThatCouldNotBeMovedIsSetAsideByTheNextSave) {
    records["prefs_live"] = "damaged";
    // Writes fail while the record is read, so the damaged bytes stay under their own key. The
    // later save() has to move them before it writes there.
    platform.localStore.writes.failAll = true;
    AppData record;
    platform.localStore.writes.failAll = false;
    record.hasBonus = true;
    record.save();
    EXPECT_EQ(records.at("prefs_live.1"), "damaged");
    EXPECT_TRUE(AppData().hasBonus);
}

TEST_F(RecordsTest, ARefusedSaveIsMadeUpForByTheNext) {
    AppData record;
    record.hasBonus = true;
    // Refuses the first write only. Nothing changes between the two saves, so the second must not
    // conclude that the record is already stored.
    platform.localStore.writes.failNth = 1;
    record.save();
    record.save();
    EXPECT_TRUE(AppData().hasBonus);
}

TEST_F(RecordsTest, ADescriptionCannotAddKeysToThePaymentAddress) {
    PayData& donation = AppModel::payData();
    EXPECT_EQ(donation.getURL(), "http://zok.test/pl/transferuj?amount=100&description=zok&language=pl");
    donation.amount = 12.5;
    // Contains a whole key and value. Encoded, & becomes %26 and = becomes %3D, so the address
    // keeps its one amount, 12.5.
    donation.comment = "ryś &amount=1";
    EXPECT_EQ(donation.getURL(),
              "http://zok.test/pl/transferuj?amount=12.5&description=ry%C5%9B%20%26amount%3D1&language=pl");
}

TEST_F(RecordsTest, AnItemIsSharedWithItsParagraphsRunTogether) {
    quillaby::StructureObj entry;
    entry.name = "Kran";
    entry.set("uid", 12);
    entry.set("content",
              base::Xml::parse(
                  "<content><title>T</title><plainText>A.</plainText><plainText>B.</plainText></content>"));
    // The title comes from the entry's name, not from the <title> in its content, and the
    // paragraphs are joined without a space: "A." and "B." give "A.B.".
    const ShareData share(entry);
    EXPECT_EQ(std::tie(share.uid, share.title, share.desc), std::tuple("12", "Kran", "A.B."));
}

} // namespace
} // namespace zok
