#include "zok/view/pages/modules/gifts/SoundsList.h"

#include "base/Log.h"
#include "base/Url.h"
#include "controls/ScrollContainer.h"
#include "platform/Device.h"
#include "platform/Network.h"
#include "platform/Platform.h"
#include "zok/utils/data/AppData.h"
#include "zok/utils/sounds/SoundManager.h"
#include "zok/view/pages/modules/gifts/SoundBtn.h"

namespace zok {
namespace {

constexpr const char* RINGTONES_FOLDER = "Ringtones/zok/";
constexpr int MESSAGE_SECONDS = 3;

/// These systems do not pick ringtones up from the documents folder.
bool needsRingtonesByMail() {
    return AppModel::IOS() || base::contains(platform::device().info().manufacturer, "Windows");
}

/// A public Wi-Fi answers everything with its login page, which must not cost the user the gift.
/// An MP3 opens with a tag, or with the eleven set bits that begin a frame.
bool isMp3(std::string_view bytes) {
    return bytes.starts_with("ID3") || (bytes.size() > 1 && bytes[0] == '\xFF' && (bytes[1] & 0xE0) == 0xE0);
}

bool writeRingtone(std::string_view address, std::string_view sound) {
    const std::string_view name = base::afterLast(address, "/");
    return base::isPlainFileName(name) &&
           platform::files().write(platform::File::documents(RINGTONES_FOLDER).resolve(name), sound);
}

/// The download belongs to the app, so the ringtone is saved also when the user has moved on.
void downloadRingtone(const std::string& address, base::Callback<> onSaved) {
    const auto save = [address, onSaved = std::move(onSaved)](const platform::Bytes& sound) {
        if (!sound || !isMp3(*sound))
            return base::log("Cannot download the ringtone ", address);
        if (!writeRingtone(address, *sound))
            return showMessage("SEND_RINGTONE_ERROR", MESSAGE_SECONDS);
        AppModel::appData()->spendBonus();
        showMessage("SAVE_RINGTONE_SUCCESS", MESSAGE_SECONDS);
        onSaved();
    };
    platform::network().get(AppModel::serverAddress(address), {AppModel::owner(), save});
}

} // namespace

void SoundsList::destroy() {
    stopPlaying();
    _rows.removeAllItems();
    GiftsList::destroy();
}

void SoundsList::addBtns(const Xml& document) {
    _container->setLayout({.flow = controls::Flow::Vertical});
    for (const Xml& item : document.descendants("item")) {
        const bool separator = !_container->items().empty();
        _rows.addItem(_container->add<SoundBtn>(
            base::toInt32(item.child("uid").text()), item.child("name").text(),
            item.child("content").child("sound").child("file").text(),
            SoundBtn::DownloadCallback(this, &SoundsList::take), _container->width(), separator));
    }
    _rows.addEventListener(Event::CHANGE, {this, &SoundsList::onSelectionChanged});
    AppModel::sounds().addEventListener(SoundManager::SOUND_FINISHED, {this, &SoundsList::onSoundFinished});
}

std::shared_ptr<SoundBtn> SoundsList::selectedRow() const {
    return std::static_pointer_cast<SoundBtn>(_rows.selectedItem());
}

void SoundsList::onSelectionChanged() {
    stopPlaying();
    if (const auto row = selectedRow())
        play(row->file);
}

void SoundsList::onSoundFinished(const Event& event) {
    if (const auto row = selectedRow(); row && row->file == event.dataAs<std::string>())
        row->setPlaying(false);
}

void SoundsList::play(const std::string& file) {
    SoundManager& sounds = AppModel::sounds();
    if (const bool audible = sounds.currVolume() > 0; !audible)
        sounds.setGlobalVolume(1);
    _started = file;
    sounds.addSound(file, file);
    sounds.playSound(file);
}

void SoundsList::stopPlaying() {
    if (const auto id = std::exchange(_started, std::nullopt)) {
        AppModel::sounds().stopSound(*id);
        AppModel::sounds().removeSound(*id);
    }
}

void SoundsList::take(const std::string& file, const std::string& /*title*/, int id) {
    if (needsRingtonesByMail())
        openPage(base::concat("ShareRingtonePage?id=", id));
    else
        downloadRingtone(file, {this, [this] { saved.emit(); }});
}

} // namespace zok
