/*
 * Parses XML with pugixml and hands out light handles, each a raw node pointer paired with shared
 * ownership of the document that holds the node. parse is where a document comes in, and it turns
 * away what the other methods could not handle; they then wrap the pointer in a pugi::xml_node for
 * each question. A null pointer makes an empty pugi node, which has no name, children or
 * attributes, so lookups on it come back empty.
 */
#include "base/Xml.h"

#include "base/Text.h"

#include <pugixml.hpp>

#include <algorithm>

namespace base {
namespace {

/// Deeper documents are refused, so that readers may recurse.
constexpr int MAX_DEPTH = 128;

bool isElement(pugi::xml_node node) {
    return node.type() == pugi::node_element;
}

bool isElementNamed(pugi::xml_node node, std::string_view name) {
    return isElement(node) && node.name() == name;
}

// The node itself counts as level 0, so a limit of 128 allows 128 levels below the root. Text
// nodes count as levels too. The search turns back at the first level too deep, which bounds its
// own recursion.
bool isDeeperThan(pugi::xml_node node, int depth) {
    return depth < 0 || std::any_of(node.begin(), node.end(),
                                    [depth](auto child) { return isDeeperThan(child, depth - 1); });
}

// Visits a node before its children, which gives document order; the starting node is left out.
// The recursion relies on the depth limit in parse.
template <typename Visit>
void visitDescendants(pugi::xml_node node, const Visit& visit) {
    for (const pugi::xml_node child : node) {
        visit(child);
        visitDescendants(child, visit);
    }
}

struct TextWriter : pugi::xml_writer {
    std::string text;

    // The printer may deliver its output in several chunks, so each is appended.
    void write(const void* data, std::size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
};

} // namespace

Xml::Xml(std::shared_ptr<pugi::xml_document> document, pugi::xml_node_struct* node)
    : _document(std::move(document)), _node(node) {}

Xml Xml::parse(std::string_view text) {
    // A zero byte is valid UTF-8, but pugixml keeps names and values as zero-terminated strings,
    // so it needs its own check.
    if (!isValidUtf8(text) || text.find('\0') != std::string_view::npos)
        return {};

    // As a fragment, stray text and second roots stay visible instead of being passed over in silence.
    auto document = std::make_shared<pugi::xml_document>();
    // The default options leave comments, the XML declaration and the doctype out of the tree, so
    // a prolog does not count as a sibling of the root. load_buffer copies the text, so the view
    // may end after the call.
    if (!document->load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_fragment,
                               pugi::encoding_utf8))
        return {};

    const pugi::xml_node root = document->first_child();
    // As a fragment, an empty text loads without error; its missing first child is no element and
    // is refused here.
    if (!isElement(root) || root.next_sibling() || isDeeperThan(root, MAX_DEPTH))
        return {};
    return {std::move(document), root.internal_object()};
}

// The view points into the document, so it is good only while some handle keeps that alive.
std::string_view Xml::name() const {
    return pugi::xml_node(_node).name();
}

std::string Xml::text() const {
    if (hasChildElements())
        return markup();
    // Text may lie in several nodes, as when CDATA interrupts it: "a<![CDATA[<b>]]>c" gives
    // "a<b>c". Trimming comes after joining, so spaces between the pieces survive.
    std::string text;
    for (const pugi::xml_node piece : pugi::xml_node(_node))
        text += piece.value();
    return std::string(trim(text));
}

std::string Xml::markup() const {
    TextWriter writer;
    pugi::xml_node(_node).print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return std::move(writer.text);
}

std::optional<std::string> Xml::attribute(std::string_view name) const {
    for (const pugi::xml_attribute attribute : pugi::xml_node(_node).attributes()) {
        // An attribute that is present but empty gives an empty string, not an absent one.
        if (attribute.name() == name)
            return attribute.value();
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> Xml::attributes() const {
    std::vector<std::pair<std::string, std::string>> all;
    for (const pugi::xml_attribute attribute : pugi::xml_node(_node).attributes())
        all.emplace_back(attribute.name(), attribute.value());
    return all;
}

// Const because the handle stays the same; only the shared document changes. On a handle to none,
// nothing happens.
void Xml::setAttribute(const std::string& name, const std::string& value) const {
    pugi::xml_node node(_node);
    pugi::xml_attribute attribute = node.attribute(name.c_str());
    (attribute ? attribute : node.append_attribute(name.c_str())).set_value(value.c_str());
}

Xml Xml::parent() const {
    const pugi::xml_node parent = pugi::xml_node(_node).parent();
    // The root's parent is the document node, which is not an element, so climbing ends in none.
    return isElement(parent) ? Xml(_document, parent.internal_object()) : Xml();
}

Xml Xml::child(std::string_view name) const {
    const auto found =
        pugi::xml_node(_node).find_child([name](auto node) { return isElementNamed(node, name); });
    return found ? Xml(_document, found.internal_object()) : Xml();
}

std::optional<std::string> Xml::childText(std::string_view name) const {
    const Xml found = child(name);
    return found ? std::optional(found.text()) : std::nullopt;
}

bool Xml::hasChildElements() const {
    return !pugi::xml_node(_node).find_child(isElement).empty();
}

std::vector<Xml> Xml::children() const {
    std::vector<Xml> found;
    for (const pugi::xml_node node : pugi::xml_node(_node)) {
        if (isElement(node))
            found.push_back({_document, node.internal_object()});
    }
    return found;
}

std::vector<Xml> Xml::children(std::string_view name) const {
    std::vector<Xml> found = children();
    std::erase_if(found, [name](const Xml& child) { return child.name() != name; });
    return found;
}

std::vector<Xml> Xml::descendants(std::string_view name) const {
    std::vector<Xml> found;
    // Matches inside other matches are found as well.
    visitDescendants(pugi::xml_node(_node), [&](pugi::xml_node node) {
        if (isElementNamed(node, name))
            found.push_back({_document, node.internal_object()});
    });
    return found;
}

} // namespace base
