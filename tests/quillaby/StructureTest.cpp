/*
 * Parses small XML texts and checks what becomes of them: a tree of numbered, linked pages,
 * entries read by field name, data objects and typed config values. Many cases settle which source
 * wins when an attribute, an element, a default or an earlier page has the same name. Others
 * separate a missing value from an empty or false one.
 */
#include "quillaby/framework/model/Config.h"
#include "quillaby/utils/structure/Utils.h"

#include <gmock/gmock.h>

#include <cmath>

namespace quillaby {
namespace {

using base::Xml;
using testing::ElementsAre;

std::vector<std::string> urls(const std::vector<Entry>& entries) {
    std::vector<std::string> urls;
    for (const Entry& entry : entries)
        urls.push_back(entry->url);
    return urls;
}

TEST(Structure, NumbersAndLinksThePagesOfAllPagesElements) {
    // The numbering overrides the id in the XML: z asks for 70 and gets 2. Ids are not unique in
    // the tree, since x below z and the second "twice" both get 4. A repeated url leaves one
    // entry, the later page; a page outside a pages element is dropped, and one inside content
    // does not become a child.
    const PageTree tree = Utils::getStructureObj(Xml::parse(R"(<structure>
        <pages><page url="z" id="70"><page url="y"/><page url="x"/></page><page url="twice" name="first"/></pages>
        <page url="stray"/>
        <pages><page url="twice" name="second"/><page><content><page url="inner"/></content></page></pages>
    </structure>)"));

    ASSERT_THAT(urls(tree->asArray()), ElementsAre("z", "twice", ""));
    const Entry z = tree->find("z");
    EXPECT_EQ(std::tuple(z->id, z->ord, z->parentId, z->depth), std::tuple(2, 2, 0, 1));
    EXPECT_EQ(z->parent()->childrens.find("z"), z);

    ASSERT_THAT(urls(z->childrensArray()), ElementsAre("y", "x"));
    const Entry x = z->childrens.find("x");
    EXPECT_EQ(std::tuple(x->id, x->ord, x->parentId, x->depth), std::tuple(4, 4, 2, 2));
    EXPECT_EQ(x->fullUrl, "/z/x");
    EXPECT_EQ(x->parent(), z);

    EXPECT_EQ(tree->find("twice")->name, "second");
    EXPECT_EQ(tree->find("twice")->id, 4);
    EXPECT_EQ(tree->find("")->fullUrl, "/");
    EXPECT_TRUE(tree->find("")->childrens.isEmpty());
}

TEST(Structure, ReadsFieldsAttributesAndElementsByName) {
    const Entry entry = Utils::getStructureObj(Xml::parse(R"(<structure><pages>
        <page url="a" autoFirstPage="False" randomPage="no" parent_id="x" gap=".5" noMoves="false">
            <header>first</header><header>second</header><url>element</url>
            <directions><toLeft/></directions><menu url="b"/>
        </page></pages></structure>)"))
                            ->find("a");

    EXPECT_TRUE(entry->autoFirstPage);
    EXPECT_FALSE(entry->randomPage);
    // A typed field turns a text that is no number into 0, whereas number() gives NaN for a
    // missing name.
    EXPECT_EQ(entry->parent_id, 0);
    // The last of several elements with one name counts, but an attribute beats an element.
    EXPECT_EQ(entry->text("header"), "second");
    EXPECT_EQ(entry->text("url"), "a");
    EXPECT_EQ(entry->text("missing"), std::nullopt);
    EXPECT_EQ(entry->number("gap"), 0.5);
    EXPECT_TRUE(std::isnan(entry->number("missing")));
    // isSet asks whether the name is there, flag what it says. An element without text is true by
    // its child elements, not by its attributes.
    EXPECT_TRUE(entry->isSet("noMoves"));
    EXPECT_FALSE(entry->flag("noMoves"));
    EXPECT_TRUE(entry->flag("directions"));
    EXPECT_FALSE(entry->flag("menu"));
    EXPECT_EQ(entry->xml("menu").attribute("url"), "b");

    entry->set("noMoves", 1);
    entry->set("menu", Xml());
    EXPECT_EQ(entry->text("noMoves"), "1");
    EXPECT_EQ(entry->text("menu"), std::nullopt);
}

TEST(Structure, OrdersByNumberNotByText) {
    // As text, 10 would sort before 2 and 9. The page without a rank goes last.
    PageMap map;
    for (const char* page : {R"(<page url="a" rank="10"/>)", R"(<page url="b"/>)",
                             R"(<page url="c" rank="9"/>)", R"(<page url="d" rank="2"/>)"})
        map.put(Utils::attributesObj(Xml::parse(page)));
    EXPECT_THAT(urls(Utils::orderArray(map, "rank")), ElementsAre("d", "c", "a", "b"));
}

TEST(Structure, CopiesAnElementIntoADataObject) {
    const DataObject data = Utils::attributesAndNodes2Obj(Xml::parse(R"(<btn url="attribute" black="false">
        <url>element</url><ico size="2"/><share to="all"><title>T</title></share></btn>)"),
                                                          {{"caption", "kept"}});

    EXPECT_EQ(data.get("caption"), "kept");
    // Here the element wins over the attribute, the reverse of an entry.
    EXPECT_EQ(data.get("url"), "element");
    EXPECT_EQ(data.get("ico"), "");
    // An element with attributes alone does not count as set, while black does, though its text is
    // "false".
    EXPECT_FALSE(data.isSet("ico"));
    EXPECT_TRUE(data.isSet("black"));
    EXPECT_EQ(data.object("share").text("to"), "all");
    EXPECT_EQ(data.object("share").text("title"), "T");
    EXPECT_TRUE(data.object("url").isEmpty());
}

TEST(Config, OverlaysItsDefaultsWithTypedValues) {
    const Config config(Xml::parse(R"(<config>
        <SERVER type="String">host</SERVER><host type="String">a.example</host>
        <list type="Array"><item type="int">7.9</item><item><on type="Boolean">yes</on></item></list></config>)"));

    // The host element ends up under SERVER and replaces the value given there.
    EXPECT_EQ(config.values.at("SERVER"), "a.example");
    EXPECT_EQ(config.values.at("STRUCTURE_XML_URL"), "files/xml/structure.xml");
    // The int is cut from 7.9 to 7, not rounded, and the item without a type becomes an object of
    // its child elements.
    EXPECT_EQ(config.values.at("list"), amf::Value(amf::Array{7, amf::Object{{"on", true}}}));
}

} // namespace
} // namespace quillaby
