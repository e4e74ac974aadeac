#pragma once

#include "controls/ToggleButton.h"
#include "zok/view/Design.h"

namespace zok {

/// One ringtone's row. While it is selected its sound is heard, and its right end downloads it.
class SoundBtn final : public controls::ToggleButton {
public:
    /// Receives the row's file, title and id.
    using DownloadCallback = base::Callback<const std::string&, const std::string&, int>;

    SoundBtn(int id, std::string desc, std::string file, DownloadCallback downloadCallBack, double width,
             bool separator);

    void setSelected(bool selected) override;
    /// Whether it shows the stop icon instead of the play icon.
    [[nodiscard]] bool playing() const { return _stopIcon->visible(); }
    void setPlaying(bool playing);

    /// The sound's address, which is also its id in the sound manager.
    const std::string file;

protected:
    void onTouch(const Touch& touch) override;

private:
    void addIcons();
    void addTitle();
    void download();
    void replay();

    int _id;
    std::string _title;
    DownloadCallback _download;
    std::shared_ptr<Image> _playIcon = picture("gifts_play_sound_ico");
    std::shared_ptr<Image> _stopIcon = picture("gifts_stop_sound_ico");
    std::shared_ptr<Image> _arrow = picture("borderBtnArrowBlack");
};

} // namespace zok
