#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"
#include "platform/Files.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

enum class SoftKeyboard { Default, Contact, Email, Number };

enum class TextAlign { Left, Center, Right };

struct TextEditorOptions {
    std::string text;
    /// Where the text goes, in window pixels. A single line is centred in it vertically.
    base::Rect area;
    /// The face and size (pixels to the em) that the app draws the same text in.
    File fontFile;
    double fontSize = 30;
    std::uint32_t color = 0x000000;
    TextAlign align = TextAlign::Left;
    SoftKeyboard keyboard = SoftKeyboard::Default;
    bool multiline = false;
    /// In UTF-16 units; 0 sets no limit.
    int maxChars = 0;
};

/// The system's text editor, laid over the app with the keyboard focus until it is destroyed.
/// It has no background, and keys typed into it never reach the window's listeners.
class TextEditor {
public:
    virtual ~TextEditor() = default;

    /// Replaces the text without sending `edited`.
    virtual void setText(const std::string& text) = 0;
    virtual void setArea(const base::Rect& area) = 0;

    /// The whole text after each change by the user.
    base::Signal<const std::string&> edited;
    /// The enter key, in a single-line editor.
    base::Signal<> entered;
    /// The user put the editor away, with the back key for one.
    base::Signal<> dismissed;
};

/// The system's web engine, laid over the app until it is destroyed.
class WebView {
public:
    virtual ~WebView() = default;

    virtual void setViewport(const base::Rect& area) = 0;
    virtual void load(const std::string& url) = 0;

    /// Both carry the location, percent-encoded as it is sent.
    base::Signal<const std::string&> locationChanging;
    base::Signal<const std::string&> locationChanged;
};

/// Makes the views that the system draws. Each may be destroyed from inside its own signals.
class NativeViews {
public:
    virtual ~NativeViews() = default;

    [[nodiscard]] virtual std::unique_ptr<TextEditor> openTextEditor(const TextEditorOptions& options) = 0;
    [[nodiscard]] virtual std::unique_ptr<WebView> openWebView() = 0;
};

} // namespace platform
