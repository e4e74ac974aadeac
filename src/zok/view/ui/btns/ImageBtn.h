#pragma once

#include "zok/view/ui/btns/AppBtn.h"

namespace zok {

/// A picture button. It opens the `url` of its data, if there is one, and always sends the bubbling
/// "triggered". The data's `texture` names the picture.
class ImageBtn : public AppBtn {
public:
    explicit ImageBtn(DataObject data) { setData(std::move(data)); }

    [[nodiscard]] const DataObject& data() const { return _data; }
    void setData(DataObject data);
    void setTexture(std::string_view name);

protected:
    void build() override { initBtnEvents(); }
    void click() override;

private:
    DataObject _data;
    std::shared_ptr<Image> _image = add<Image>(display::Texture());
};

} // namespace zok
