#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
} // namespace pugi

namespace base {

/// A handle to one XML element, or to none. It shares ownership of its document, so it never dangles.
///
/// Asking a handle to none is harmless, so lookups chain: `item.child("content").child("title").text()`.
class Xml {
public:
    Xml() = default;

    /// The root element; none when the text is malformed, not UTF-8 or nested absurdly deep.
    [[nodiscard]] static Xml parse(std::string_view text);

    explicit operator bool() const { return _node != nullptr; }
    /// Whether both are the very same element.
    bool operator==(const Xml& other) const { return _node == other._node; }

    [[nodiscard]] std::string_view name() const;
    /// The text form: the trimmed text of an element without child elements, else its markup.
    [[nodiscard]] std::string text() const;
    [[nodiscard]] std::string markup() const;

    [[nodiscard]] std::optional<std::string> attribute(std::string_view name) const;
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> attributes() const;
    /// Changes the document for everyone who holds it.
    void setAttribute(const std::string& name, const std::string& value) const;

    [[nodiscard]] Xml parent() const;
    /// The first child element of that name.
    [[nodiscard]] Xml child(std::string_view name) const;
    /// The text form of that child; absent when there is no such child.
    [[nodiscard]] std::optional<std::string> childText(std::string_view name) const;
    [[nodiscard]] bool hasChildElements() const;
    [[nodiscard]] std::vector<Xml> children() const;
    [[nodiscard]] std::vector<Xml> children(std::string_view name) const;
    /// The elements of that name at any depth below this one, in document order.
    [[nodiscard]] std::vector<Xml> descendants(std::string_view name) const;

private:
    Xml(std::shared_ptr<pugi::xml_document> document, pugi::xml_node_struct* node);

    std::shared_ptr<pugi::xml_document> _document;
    pugi::xml_node_struct* _node = nullptr;
};

} // namespace base
