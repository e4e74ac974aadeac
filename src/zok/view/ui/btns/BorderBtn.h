#pragma once

#include "zok/view/ui/btns/AppBtn.h"

namespace zok {

class ArrowCaption;

/// The framed caption button of most pages. It shares, opens its `url`, or else sends "triggered"
/// to its own listeners only.
///
/// Its data: `caption`, `url`, `animFrom`, `size`, `prc`, `ico`, `black`, `disable`, and `shareURL` with
/// `shareTitle`, `shareText` and `shareImage`. It has its size once it is on the stage.
class BorderBtn final : public AppBtn {
public:
    explicit BorderBtn(DataObject data) : _data(std::move(data)) {}

    [[nodiscard]] std::string label() const;
    /// Shown as it is, without a look into the language file.
    void setLabel(std::string_view text);

protected:
    void build() override;
    void click() override;

private:
    void share() const;

    DataObject _data;
    std::shared_ptr<ArrowCaption> _caption;
};

} // namespace zok
