/*
 * Checks the helpers that turn outside text into values: numbers, letter case, addresses and XML.
 * Most tests are tables of an input and its result. Bad input has an agreed answer in each group,
 * such as NaN for a number, no name for an address, or a document that tests as false.
 */
#include "base/Number.h"
#include "base/Text.h"
#include "base/Url.h"
#include "base/Xml.h"

#include <gtest/gtest.h>

#include <cmath>

namespace base {
namespace {

TEST(Numbers, TextsOfTheDataFilesRead) {
    // Blank text is 0, not an error. What is too large becomes infinity, and what is too small
    // becomes 0.
    const std::pair<const char*, double> numbers[] = {
        {"", 0},      {" \n12 ", 12},         {".80", 0.8},        {"-2.5", -2.5}, {"+7", 7},
        {"1e3", 1e3}, {"0x4A4A4A", 0x4A4A4A}, {"1e999", INFINITY}, {"1e-999", 0},  {"0.5e999", INFINITY}};
    for (const auto& [text, number] : numbers)
        EXPECT_EQ(toNumber(text), number) << text;
    // The words nan and inf are refused as well; they give NaN like other bad text. NaN equals
    // nothing, itself included, so it needs isnan().
    for (const char* text : {"12px", "1,5", "0x", "--1", "-", ".", "nan", "inf", "1 2", "0x1p3"})
        EXPECT_TRUE(std::isnan(toNumber(text))) << text;
}

TEST(Numbers, IntegersAreCutAndWrapped) {
    // The fraction is dropped towards zero, and the rest wraps at 2^32: 2^32 + 5 gives 5, and 2^31
    // becomes the lowest int. 1e300 is a multiple of 2^32, hence 0.
    const std::pair<double, int> cases[] = {{2.9, 2}, {-2.9, -2},    {0x1p31, INT32_MIN}, {0x1p32 + 5, 5},
                                            {NAN, 0}, {INFINITY, 0}, {1e300, 0}};
    for (const auto& [number, integer] : cases)
        EXPECT_EQ(toInt32(number), integer) << number;
}

TEST(Numbers, AreWrittenInTheirShortestForm) {
    // Minus zero loses its sign, and a million is written out, while 1e21 keeps its exponent.
    EXPECT_EQ(concat(100.0, ' ', 65080 / 1000.0, ' ', 1e6, ' ', -0.0, ' ', 1e21),
              "100 65.08 1000000 0 1e+21");
}

TEST(Text, CaseAndLengthFollowUnicode) {
    EXPECT_EQ(toUpper("żółć łoś"), "ŻÓŁĆ ŁOŚ");
    EXPECT_EQ(toLower("ŻÓŁĆ"), "żółć");
    // The fish lies outside the 16-bit range and takes two units, so with the ł there are three. A
    // prefix of two would split it, and therefore drops it whole.
    EXPECT_EQ(utf16Length("ł🐟"), 3U);
    EXPECT_EQ(utf16Prefix("ł🐟", 2), "ł");
    EXPECT_EQ(firstCharacter("śliwka"), "ś");
    // C5 begins a letter of two bytes but the text ends there, so U+FFFD takes its place.
    EXPECT_EQ(toLower("A\xC5"), "a\uFFFD");
}

TEST(Url, QueryValuesCannotAddKeys) {
    // An & or = left as it is would begin another key or value.
    EXPECT_EQ(percentEncode("ż a&b=(c)!"), "%C5%BC%20a%26b%3D(c)!");
}

TEST(Url, OnlyPlainNamesMayEnterAPath) {
    EXPECT_TRUE(isPlainFileName("żaba-2.mp3"));
    for (const char* name : {"", "..", ".hidden", "a/b", "a\\b", "a?x=1", "a\nb"})
        EXPECT_FALSE(isPlainFileName(name)) << name;
}

TEST(Url, AnAddressGivesAPlainNameMadeFromTheLastSegmentOfItsPath) {
    // Names are kept to 200 bytes and the extension is spared: 210 letters are cut to 196, which
    // leaves four for ".mp3".
    const std::string longStem(210, 'a');
    // Each ż takes two bytes. Of the 196 left for the stem, 195 are taken, and half a letter may
    // not be kept, so the name ends up at 199.
    const std::string longPolishStem = std::string(195, 'a') + "żżż";
    // The raw path is split first, then the segment is decoded once and split again. So "x%2F"
    // ends in an empty name, while a plain slash at the end is passed over, and "100%25" becomes
    // "100%". Unprintable, invisible and forbidden characters are dropped before the name is
    // judged, which leaves "%E2%80%8B.mp3" without a stem and so without a name.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"/files/ringtones/kukulka.mp3?v=2", "kukulka.mp3"},
        {"http://zok.example/a/wilk.mp3#start", "wilk.mp3"},
        {"https://zok.example/a/%C5%BCaba%20le%C5%9Bna.mp3?b/c.mp3", "żaba leśna.mp3"},
        {"/a/100%25.mp3", "100%.mp3"},
        {"/a/50%.mp3", "50%.mp3"},
        {"/a/%zz.mp3", "%zz.mp3"},
        {"kos.mp3", "kos.mp3"},
        {"/a/..%2F..%2Fx.mp3", "x.mp3"},
        {"/a/..%5C..%5Cx.mp3", "x.mp3"},
        {"/a/x%00%0A%7F%3A%2A%22%3C%3E%7C%23.mp3", "x.mp3"},
        {"/a/%C5%FF%BCx.mp3", "x.mp3"},
        {"/a/..x.mp3", "x.mp3"},
        {"/a/x.mp3/", "x.mp3"},
        {"/a/x.mp3//?v=2", "x.mp3"},
        {"/a/" + longStem + ".mp3", std::string(196, 'a') + ".mp3"},
        {"/a/" + longPolishStem + ".mp3", std::string(195, 'a') + ".mp3"},
        {"/a/" + longStem, std::string(200, 'a')},
        {"/a/x." + longStem, "x." + std::string(198, 'a')},
        {"http://zok.example", std::nullopt},
        {"http://zok.example/", std::nullopt},
        {"http://zok.example/?x.mp3", std::nullopt},
        {"/a/%2E%2E", std::nullopt},
        {"/a/x%2F", std::nullopt},
        {"/a/%00", std::nullopt},
        {"/a/%C2%85x%E2%80%AEgpj.mp3", "xgpj.mp3"},
        {"/a/%E2%81%A6x%E2%81%A9%E2%80%8E.mp3", "x.mp3"},
        {"/a/x%E2%80%8B%E2%80%8D%EF%BB%BF%C2%AD%E2%81%A0.mp3", "x.mp3"},
        {"/a/%E2%80%8D", std::nullopt},
        {"/a/%E2%80%8B.mp3", std::nullopt},
        {"/a/z%CC%87aba.mp3", "żaba.mp3"},
        {"/a/x.mp3.%20.%20", "x.mp3"},
        {"/a/x%20", "x"},
        {"/a/%20.%20", std::nullopt},
        {"/a/.mp3", std::nullopt},
        {"/a/..mp3", std::nullopt},
        {"/a/.x.mp3", "x.mp3"},
    };
    for (const auto& [address, name] : cases) {
        EXPECT_EQ(fileNameOf(address), name) << address;
        // Ties the two functions together: a name that fileNameOf() gives must also pass
        // isPlainFileName().
        EXPECT_TRUE(!name || isPlainFileName(*name)) << address;
    }
    // A stem of one four-byte letter cannot be cut to make room for so long an extension.
    for (const std::size_t extension : {197, 198, 199}) {
        // The dot counts towards the extension, so 197 to 199 bytes leave three to one of the 200,
        // and the fish needs four.
        const std::string address = "/a/🐟." + std::string(extension - 1, 'b');
        EXPECT_EQ(fileNameOf(address), std::nullopt) << extension;
    }
    // The longest extension that still fits: 4 bytes for the fish, 1 for the dot and 195 letters
    // make 200.
    EXPECT_EQ(fileNameOf("/a/🐟." + std::string(195, 'b')), "🐟." + std::string(195, 'b'));
}

TEST(Xml, WhatIsNotOneSoundDocumentDoesNotParse) {
    std::string deep;
    // Builds 100,000 opening tags and then as many closing ones: well formed, but too deep to be
    // accepted.
    for (const char* tag : {"<a>", "</a>"}) {
        for (int level = 0; level < 100'000; ++level)
            deep += tag;
    }
    // The length 5 is given so that the zero byte after the element is part of the text, which a
    // plain literal would end there.
    const std::string broken[] = {"",         "text",        "<a>",         "<a></b>", "<a/><b/>",
                                  "<a/>junk", "<a>\xB3</a>", {"<a/>\0", 5}, deep};
    for (const auto& text : broken)
        EXPECT_FALSE(Xml::parse(text)) << text.substr(0, 20);
    // A byte order mark, a declaration, a comment and line breaks may stand around the one root
    // element.
    EXPECT_TRUE(Xml::parse("\xEF\xBB\xBF<?xml version='1.0'?>\n<!-- note -->\n<a/>\n"));
}

TEST(Xml, NoEntityIsFetched) {
    // The reference stays in the text as written, which shows that the file was not read.
    EXPECT_EQ(Xml::parse("<!DOCTYPE a [<!ENTITY x SYSTEM 'file:///etc/passwd'>]><a>&x;</a>").text(), "&x;");
}

TEST(Xml, AnElementKeepsItsDocumentAndTellsAbsentFromEmpty) {
    // The parsed document is a temporary, so the item has to keep it alive for the call of
    // parent() below.
    const Xml item = Xml::parse("<r><item id=''><t> a<![CDATA[<b> ]]></t><e/></item></r>").child("item");

    // The text and the CDATA are joined to " a<b> " and then trimmed, so the space inside the
    // CDATA goes too.
    EXPECT_EQ(item.childText("t"), "a<b>");
    EXPECT_EQ(item.childText("e"), "");
    EXPECT_EQ(item.childText("none"), std::nullopt);
    EXPECT_EQ(item.attribute("id"), "");
    // An absent child can still be asked for an attribute, so lookups can be chained without a
    // check at each step.
    EXPECT_EQ(item.child("none").attribute("id"), std::nullopt);
    EXPECT_TRUE(item.text().starts_with("<item"));
    EXPECT_EQ(item.parent().descendants("e").size(), 1U);
}

} // namespace
} // namespace base
