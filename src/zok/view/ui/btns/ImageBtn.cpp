/*
 * Keeps the picture in step with the data, replacing the texture only when its name differs, and
 * on a click calls openPage before sending "triggered".
 */
#include "zok/view/ui/btns/ImageBtn.h"

namespace zok {

void ImageBtn::setData(DataObject data) {
    _data = std::move(data);
    if (_data.isSet("texture"))
        setTexture(_data.text("texture"));
}

void ImageBtn::setTexture(std::string_view name) {
    if (name != _image->texture().name)
        _image->setTexture(texture(name));
}

void ImageBtn::click() {
    openPage(_data.isSet("url") ? _data.get("url") : std::nullopt, _data.get("animFrom"));
    AppBtn::click();
}

} // namespace zok
