#pragma once

#include "host/Overlay.h"
#include "platform/NativeViews.h"

#include <QFont>

namespace host {

class QuickWindow;

/// Qt Quick's text editing, with its input methods, selection and clipboard.
class QuickTextEditor final : public QObject, public platform::TextEditor {
    Q_OBJECT

public:
    QuickTextEditor(QuickWindow& window, QmlFactory& qml, const platform::TextEditorOptions& options,
                    const QFont& font);
    ~QuickTextEditor() override;

    void setText(const std::string& text) override;
    void setArea(const base::Rect& area) override;

private Q_SLOTS:
    void onChanged();
    void onAccepted();

private:
    void dropExcess();
    [[nodiscard]] QString shownText() const;

    Overlay _overlay;
    /// The TextInput or TextEdit within the overlay.
    QQuickItem* _field = nullptr;
    int _maxChars;
    bool _multiline;
    /// The text as the app knows it.
    QString _text;
    bool _changingText = false;
    base::Owner _lifetime;
};

} // namespace host
