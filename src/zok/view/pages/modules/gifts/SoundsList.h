#pragma once

#include "controls/ToggleGroup.h"
#include "zok/view/pages/modules/gifts/GiftsList.h"

namespace zok {

class SoundBtn;

/// The ringtones, to listen to one at a time and to take.
class SoundsList final : public GiftsList {
public:
    using GiftsList::GiftsList;

    void destroy() override;

    /// A ringtone has reached the documents folder.
    base::Signal<> saved;

protected:
    void addBtns(const Xml& document) override;

private:
    [[nodiscard]] std::shared_ptr<SoundBtn> selectedRow() const;
    void onSelectionChanged();
    void onSoundFinished(const Event& event);
    void play(const std::string& file);
    void stopPlaying();
    void take(const std::string& file, const std::string& title, int id);

    controls::ToggleGroup _rows;
    /// The id of the sound that was started and not stopped since.
    std::optional<std::string> _started;
};

} // namespace zok
