/*
 * Lays a QML text field over the canvas and keeps it in step with the text the app knows. The
 * constructor sets the field up before it connects the signals, so the first text is not reported
 * as an edit. A later change in the field is cut to the limit, compared with the known text and
 * emitted only if it differs. Without an overlay item there is no field, and setText merely
 * records the text.
 */
#include "host/QuickTextEditor.h"

#include "base/Text.h"
#include "host/QuickWindow.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QScopedValueRollback>

#include <algorithm>

namespace host {
namespace {

using platform::SoftKeyboard;
using platform::TextAlign;

Qt::InputMethodHints hintsFor(SoftKeyboard keyboard) {
    switch (keyboard) {
    case SoftKeyboard::Contact:
        return Qt::ImhNoPredictiveText;
    case SoftKeyboard::Email:
        return Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText;
    case SoftKeyboard::Number:
        return Qt::ImhDialableCharactersOnly;
    case SoftKeyboard::Default:
        break;
    }
    return Qt::ImhNone;
}

Qt::AlignmentFlag alignmentFor(TextAlign align) {
    if (align == TextAlign::Center)
        return Qt::AlignHCenter;
    return align == TextAlign::Right ? Qt::AlignRight : Qt::AlignLeft;
}

QFont withPixelSize(QFont font, double pixels) {
    // QFont does not accept a pixel size of zero or less, which a small scale could round to.
    font.setPixelSize(std::max(1, qRound(pixels)));
    return font;
}

} // namespace

QuickTextEditor::QuickTextEditor(QuickWindow& window, QmlFactory& qml,
                                 const platform::TextEditorOptions& options, const QFont& font)
    : _overlay(window, qml, options.multiline ? "ParagraphEditor" : "LineEditor"),
      _maxChars(options.maxChars),
      _multiline(options.multiline) {
    // Comes before the check for the item, so that the back key dismisses the editor even when no
    // field could be made.
    window.captureKeys({_lifetime, [this] { dismissed.emit(); }});
    if (!_overlay.item())
        return;

    _field = _overlay.item()->property("field").value<QQuickItem*>();
    // The field is not scaled with the canvas, so its font must be, after each fit: size 30 at
    // scale 0.5 gives 15 pixels.
    const auto fitFont = [this, &canvas = window.canvas(), font, size = options.fontSize] {
        _field->setProperty("font", withPixelSize(font, size * canvas.scale()));
    };
    fitFont();
    window.canvasFitted.connect({_lifetime, fitFont});
    _field->setProperty("color", QColor::fromRgb(options.color));
    _field->setProperty("horizontalAlignment", int{alignmentFor(options.align)});
    _field->setProperty("inputMethodHints", QVariant::fromValue(hintsFor(options.keyboard)));
    _field->setCursor(Qt::IBeamCursor);
    setArea(options.area);
    setText(options.text);

    // The field's class is known here only as QQuickItem, so its signals are connected by name.
    connect(_field, SIGNAL(textChanged()), SLOT(onChanged()));
    connect(_field, SIGNAL(preeditTextChanged()), SLOT(onChanged()));
    if (!_multiline)
        connect(_field, SIGNAL(accepted()), SLOT(onAccepted()));

    if (!window.quickWindow().isActive())
        window.quickWindow().requestActivate();
    _field->forceActiveFocus();
    QGuiApplication::inputMethod()->show();
}

QuickTextEditor::~QuickTextEditor() {
    // Losing the focus commits what an input method was composing, and nobody is left to hear of it.
    if (_field)
        _field->disconnect(this);
}

void QuickTextEditor::setText(const std::string& text) {
    _text = QString::fromStdString(text);
    // Writing a text that is already shown would needlessly move the cursor to the end.
    if (!_field || _text == shownText())
        return;
    // The field signals the change while the property is being set, and the flag keeps onChanged
    // from reporting the app's own text as an edit.
    const QScopedValueRollback quietly(_changingText, true);
    _field->setProperty("text", _text);
    _field->setProperty("cursorPosition", _field->property("length"));
}

void QuickTextEditor::setArea(const base::Rect& area) {
    _overlay.place(area);
}

void QuickTextEditor::onChanged() {
    if (_changingText)
        return;
    dropExcess();
    // The known text is replaced before the emit, so a listener that sets the same text again
    // changes nothing. When both field signals fire for one change, the second finds no
    // difference.
    if (const QString text = shownText(); text != std::exchange(_text, text))
        edited.emit(text.toStdString());
}

void QuickTextEditor::onAccepted() {
    entered.emit();
}

/// Takes back the end of what was just typed or pasted, which lies before the cursor.
void QuickTextEditor::dropExcess() {
    const QString text = _field->property("text").toString();
    const int excess = static_cast<int>(text.size()) - _maxChars;
    if (_maxChars <= 0 || excess <= 0)
        return;
    // With a limit of 5, "abXYcde" and the cursor after "Y", the excess is 2, so 2 to 4 is removed
    // and "abcde" stays. A cursor nearer the start than the excess is moved up, which keeps
    // `start` from going negative.
    const int end = std::max(_field->property("cursorPosition").toInt(), excess);
    int start = end - excess;
    // A cut between the halves of a surrogate pair would leave a broken character, so the whole
    // pair goes, one unit more than the excess.
    if (start > 0 && text[start].isLowSurrogate())
        --start;
    const QScopedValueRollback quietly(_changingText, true);
    QMetaObject::invokeMethod(_field, "remove", Q_ARG(int, start), Q_ARG(int, end));
}

/// With the word that an input method is still composing, so that a tap on "send" does not lose it.
QString QuickTextEditor::shownText() const {
    QString text = _field->property("text").toString();
    // Inserting beyond the end would make QString pad the gap with spaces.
    text.insert(std::min<qsizetype>(_field->property("cursorPosition").toInt(), text.size()),
                _field->property("preeditText").toString());
    // dropExcess counts only committed text, so a word still being composed can exceed the limit
    // until it is cut here.
    if (_maxChars > 0)
        text = QString::fromUtf8(base::utf16Prefix(text.toStdString(), _maxChars));
    // A single line shows a pasted line break as a space.
    return _multiline ? text : text.replace('\r', ' ').replace('\n', ' ');
}

} // namespace host
