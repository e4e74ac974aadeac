#pragma once

#include "zok/view/ui/input/NativeInput.h"

namespace zok {

/// A white frame on a dark underlay, over which a NativeInput can be laid.
class InputRect final : public Sprite {
public:
    struct Data {
        Rect inputSize;
        /// The language key of the prompt.
        std::string inputTxt;
        platform::SoftKeyboard keyboardType = platform::SoftKeyboard::Default;
    };

    explicit InputRect(Data given);

    void showInput();
    void hideInput() { _input.reset(); }
    void destroy() { disposeChildren(); }

    const Data data;

protected:
    void onDispose() override { hideInput(); }

private:
    std::shared_ptr<Quad> _underlay;
    std::unique_ptr<NativeInput> _input;
};

} // namespace zok
