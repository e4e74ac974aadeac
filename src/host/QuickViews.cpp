#include "host/QuickViews.h"

#include "host/DiskFiles.h"
#include "host/QuickTextEditor.h"
#include "host/QuickWebView.h"
#include "host/WebProcess.h"

#include <QFontDatabase>
#include <QRawFont>

namespace host {
namespace {

QFont loadFont(const QString& path) {
    constexpr int ANY_SIZE = 16;
    QFont font;
    if (QFontDatabase::addApplicationFont(path) >= 0) {
        const QRawFont face(path, ANY_SIZE);
        font.setFamily(face.familyName());
        font.setStyleName(face.styleName());
    }
    // As the app draws its own text, so that nothing jumps when the editor opens.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace

std::unique_ptr<platform::TextEditor> QuickViews::openTextEditor(const platform::TextEditorOptions& options) {
    return std::make_unique<QuickTextEditor>(_window, _qml, options, fontOf(options.fontFile));
}

std::unique_ptr<platform::WebView> QuickViews::openWebView() {
    // In a process of its own the engine's memory ends with the page; where its window cannot be laid
    // into the app's, the engine runs in the app.
    if (auto process = WebProcess::start(_window))
        return process;
    return std::make_unique<QuickWebView>(_window, _qml);
}

QFont QuickViews::fontOf(const platform::File& file) {
    const QString path = _files.pathOf(file).value_or("");
    if (!_fonts.contains(path))
        _fonts.emplace(path, loadFont(path));
    return _fonts.at(path);
}

} // namespace host
