#pragma once

#include "zok/view/ui/btns/AppBtn.h"

namespace zok {

/// An arrow with a caption in capitals at one end of a bar: the back button and the bottom bar's two.
/// It is hidden while it has no data or is disabled.
class DirectionBtn : public AppBtn {
public:
    [[nodiscard]] const std::optional<DataObject>& data() const { return _data; }
    void setData(std::optional<DataObject> data);
    void setEnabled(bool enabled) override;

protected:
    /// `side` is left or right. The button places itself across the stage.
    DirectionBtn(double height, HAlign side, const char* font);

    /// Hides the button until it gets data again, and opens its url.
    void leave(std::string_view from);
    [[nodiscard]] std::string url() const { return _data ? _data->text("url") : ""; }

private:
    std::optional<DataObject> _data;
    std::shared_ptr<TextField> _caption;
};

} // namespace zok
