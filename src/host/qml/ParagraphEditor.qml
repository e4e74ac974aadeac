import QtQuick

FocusScope {
    id: view

    readonly property Item field: edit

    focus: true
    clip: true

    TextEdit {
        id: edit

        // Moves no further than it must to keep the cursor in view.
        function followCursor() {
            y = Math.min(Math.max(y, -cursorRectangle.top), view.height - cursorRectangle.bottom, 0)
        }

        width: view.width
        height: Math.max(implicitHeight, view.height - y)
        focus: true
        selectByMouse: true
        renderType: Text.NativeRendering
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        selectionColor: "#006262"
        selectedTextColor: "white"
        onCursorRectangleChanged: Qt.callLater(followCursor)
    }
}
