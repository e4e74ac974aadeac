import QtQuick

TextInput {
    id: input

    readonly property Item field: input

    focus: true
    clip: true
    selectByMouse: true
    renderType: Text.NativeRendering
    verticalAlignment: TextInput.AlignVCenter
    selectionColor: "#006262"
    selectedTextColor: "white"
}
