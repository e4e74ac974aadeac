/*
 * Draws a ringtone's row and sorts the touches on it. Selecting the row sets the arrow and the
 * play or stop icon together, while setPlaying changes the icons alone, so a row can stay selected
 * after its sound has ended. A touch that begins on a selected row may mean download or replay;
 * the rest go on to the toggle button.
 */
#include "zok/view/pages/modules/gifts/SoundBtn.h"

#include <numbers>

namespace zok {
namespace {

constexpr Color INK = 0x646464;
/// The share of the row's width at which the download area begins.
constexpr double DOWNLOAD_FROM = 0.8;
constexpr double BOUNCE_SECONDS = 0.25;

controls::Skin normalFace(base::Size row, bool separator) {
    auto face = std::make_shared<Sprite>();
    // The quad has alpha 0: it is not seen, but gives the face the full size of the row.
    face->add<Quad>(row.width, row.height, INK, 0);
    if (separator)
        face->add<Quad>(row.width, 1, INK, 0.4);
    return face;
}

controls::Skin selectedFace(base::Size row) {
    auto face = std::make_shared<Sprite>();
    face->add<Quad>(row.width, row.height, INK, 0.2);
    face->addChild(outline(row, whole(0.06 * row.height), INK));
    return face;
}

} // namespace

SoundBtn::SoundBtn(int id, std::string desc, std::string file, DownloadCallback downloadCallBack,
                   double width, bool separator)
    : file(std::move(file)), _id(id), _title(std::move(desc)), _download(std::move(downloadCallBack)) {
    // The icons come from member initialisers, which have run by now, so the play icon can set the
    // row's height.
    const base::Size row{width, 2 * _playIcon->height()};
    setOptions({.skin = normalFace(row, separator), .selectedSkin = selectedFace(row)});
    addIcons();
    addTitle();
    setSelected(false);
}

void SoundBtn::setSelected(bool selected) {
    _arrow->setVisible(selected);
    setPlaying(selected);
    ToggleButton::setSelected(selected);
}

void SoundBtn::setPlaying(bool playing) {
    _stopIcon->setVisible(playing);
    _playIcon->setVisible(!playing);
}

void SoundBtn::onTouch(const Touch& touch) {
    if (isSelected() && touch.phase == TouchPhase::Began) {
        // On a selected row 500 wide, a touch at x = 401 downloads and one at x = 400 does not.
        if (globalToLocal(touch.position).x > DOWNLOAD_FROM * width())
            return download();
        if (!playing())
            return replay();
    }
    ToggleButton::onTouch(touch);
}

void SoundBtn::addIcons() {
    for (const auto& icon : {_playIcon, _stopIcon}) {
        // The play icon's width serves both axes and both icons. If it is 60 by 60, the row is 120
        // high and the offset of 30 centres it vertically.
        icon->setPosition(_playIcon->width() / 2, _playIcon->width() / 2);
        addChild(icon);
    }
    _arrow->centerPivot();
    _arrow->setRotation(std::numbers::pi / 2);
    _arrow->setPosition(width() - height() / 2, height() / 2);
    addChild(_arrow);
}

void SoundBtn::addTitle() {
    add<TextField>(0.6 * width(), height(), _title, bigFont(units(45), INK, HAlign::Left), TextFit::Shrink)
        ->setX(2 * _playIcon->width());
}

void SoundBtn::download() {
    // Taken from the row and not from the arrow's present y, so a tap in the middle of a bounce
    // still ends at the centre.
    const double rest = height() / 2;
    const auto rise = [this, rest] { retween(*_arrow, BOUNCE_SECONDS, {.y = rest}); };
    retween(*_arrow, BOUNCE_SECONDS, {.y = rest + _arrow->height(), .onComplete = {this, rise}});
    _download(file, _title, _id);
}

void SoundBtn::replay() {
    // The row is selected already, so it is deselected first to make the second call a real change
    // of state.
    setSelected(false);
    setSelected(true);
}

} // namespace zok
