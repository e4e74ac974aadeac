#pragma once

#include "platform/NativeViews.h"

#include <string_view>

namespace test {

/// A text editor that a test types into. `options` holds its present text and area.
class FakeTextEditor final : public platform::TextEditor, public base::Owner {
public:
    explicit FakeTextEditor(platform::TextEditorOptions options) : options(std::move(options)) {}

    void setText(const std::string& text) override { options.text = text; }
    void setArea(const base::Rect& area) override { options.area = area; }

    /// Appends character by character, as far as the limit allows.
    void type(std::string_view text);
    /// One change of the whole text, as by pasting over a selection.
    void replaceText(std::string_view text);
    void pressEnter();
    void dismiss() { dismissed.emit(); }

    platform::TextEditorOptions options;
};

/// A web view that loads nothing; a test tells it where it went.
class FakeWebView final : public platform::WebView, public base::Owner {
public:
    void setViewport(const base::Rect& area) override { viewport = area; }
    void load(const std::string& address) override { url = address; }

    void navigate(std::string location);

    base::Rect viewport;
    std::string url;
};

/// Keeps the views that the app has open within a test's reach.
class FakeNativeViews final : public platform::NativeViews {
public:
    std::unique_ptr<platform::TextEditor> openTextEditor(const platform::TextEditorOptions& options) override;
    std::unique_ptr<platform::WebView> openWebView() override;

    /// The one opened last; null once it is closed.
    [[nodiscard]] FakeTextEditor* textEditor() const { return _editorOpen.isAlive() ? _editor : nullptr; }
    [[nodiscard]] FakeWebView* webView() const { return _webViewOpen.isAlive() ? _webView : nullptr; }

private:
    FakeTextEditor* _editor = nullptr;
    base::Lifetime _editorOpen;
    FakeWebView* _webView = nullptr;
    base::Lifetime _webViewOpen;
};

} // namespace test
