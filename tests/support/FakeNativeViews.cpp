/*
 * Plays the user's part in the text editor and the web view: typing and page moves change the
 * stored state and go out as signals. The caller owns each opened view, while a raw pointer kept
 * beside its lifetime lets a test reach it until it closes.
 */
#include "support/FakeNativeViews.h"

#include "base/Text.h"

namespace test {

void FakeTextEditor::type(std::string_view text) {
    // A listener may close the editor.
    const base::Lifetime open = lifetime();
    for (const char32_t character : base::toCodePoints(text)) {
        if (open.isAlive())
            replaceText(options.text + base::toUtf8(character));
    }
}

void FakeTextEditor::replaceText(std::string_view text) {
    // A limit of 0 means none. At a limit of 3, typing "d" after "abc" is cut back to "abc", so no
    // signal goes out.
    const std::string allowed(options.maxChars > 0 ? base::utf16Prefix(text, options.maxChars) : text);
    if (allowed == options.text)
        return;
    options.text = allowed;
    edited.emit(allowed);
}

void FakeTextEditor::pressEnter() {
    if (options.multiline)
        type("\n");
    else
        entered.emit();
}

void FakeWebView::navigate(std::string location) {
    const base::Lifetime open = lifetime();
    // Listeners hear this before `url` changes, and one may close the view, which ends the method.
    locationChanging.emit(location);
    if (!open.isAlive())
        return;
    url = location;
    locationChanged.emit(location);
}

std::unique_ptr<platform::TextEditor>
FakeNativeViews::openTextEditor(const platform::TextEditorOptions& options) {
    auto editor = std::make_unique<FakeTextEditor>(options);
    _editor = editor.get();
    _editorOpen = editor->lifetime();
    return editor;
}

std::unique_ptr<platform::WebView> FakeNativeViews::openWebView() {
    auto view = std::make_unique<FakeWebView>();
    _webView = view.get();
    _webViewOpen = view->lifetime();
    return view;
}

} // namespace test
