#pragma once

#include "platform/NativeViews.h"

#include <QFont>

#include <map>

namespace host {

class DiskFiles;
class QmlFactory;
class QuickWindow;

/// The text editor and the web view, as Qt Quick items laid over the canvas.
class QuickViews final : public platform::NativeViews {
public:
    QuickViews(QuickWindow& window, QmlFactory& qml, const DiskFiles& files)
        : _window(window), _qml(qml), _files(files) {}

    [[nodiscard]] std::unique_ptr<platform::TextEditor>
    openTextEditor(const platform::TextEditorOptions& options) override;
    [[nodiscard]] std::unique_ptr<platform::WebView> openWebView() override;

private:
    [[nodiscard]] QFont fontOf(const platform::File& file);

    QuickWindow& _window;
    QmlFactory& _qml;
    const DiskFiles& _files;
    std::map<QString, QFont> _fonts;
};

} // namespace host
