#pragma once

#include "controls/Button.h"
#include "zok/view/Design.h"

/// The frames and plain buttons that many pages share.
namespace zok {

struct ShareData;

/// One of the "borderTexture..." or "fishes_border_..." frames, stretched to a size.
[[nodiscard]] std::shared_ptr<Image> borderFrame(std::string_view name, double width = 0, double height = 0);
/// The same for the "newsStroke..." frames.
[[nodiscard]] std::shared_ptr<Image> strokeFrame(std::string_view name, double width = 0, double height = 0);
/// A texture repeated over whatever size it is given.
[[nodiscard]] std::shared_ptr<Image> tiled(std::string_view name);

[[nodiscard]] std::shared_ptr<controls::Button> button(controls::ButtonOptions options, base::Listener onTap);
/// A picture at the view scale, with another one while it is pressed if that is named.
[[nodiscard]] std::shared_ptr<controls::Button> pictureButton(std::string_view name, base::Listener onTap,
                                                              std::string_view pressedName = {});
/// An icon in a square of the "newsStroke" frame.
[[nodiscard]] std::shared_ptr<controls::Button>
framedSquare(double side, controls::Skin icon, base::Listener onTap,
             controls::Skin pressedSkin = tiled("ecruRectSelect"));
/// The framed square with a cross, in the screen's top right corner.
[[nodiscard]] std::shared_ptr<controls::Button> closeButton(std::string_view icon, base::Listener onTap);

/// Makes that the app's share record and opens the share popup.
void openSharePopup(const ShareData& post);

} // namespace zok
