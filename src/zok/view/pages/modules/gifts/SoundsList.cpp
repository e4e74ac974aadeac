#include "zok/view/pages/modules/gifts/SoundsList.h"

#include "base/Log.h"
#include "base/Mp3.h"
#include "base/Url.h"
#include "controls/ScrollContainer.h"
#include "platform/Device.h"
#include "platform/Network.h"
#include "platform/Platform.h"
#include "zok/utils/data/AppData.h"
#include "zok/utils/sounds/SoundManager.h"
#include "zok/view/pages/modules/gifts/SoundBtn.h"

#include <map>

namespace zok {
namespace {

constexpr int MESSAGE_SECONDS = 3;
/// For a sound whose address gives no name at all.
constexpr const char* UNNAMED_RINGTONE = "zok.mp3";

/// These systems do not pick ringtones up from the documents folder.
bool needsRingtonesByMail() {
    return AppModel::IOS() || base::contains(platform::device().info().manufacturer, "Windows");
}

/// Under the name of its file on the server, as far as that can name a file here. A ringtone may be large,
/// so it is written away from the app's thread.
void writeRingtone(std::string_view address, std::string sound, base::Callback<bool> done) {
    const std::string name = base::fileNameOf(address).value_or(UNNAMED_RINGTONE);
    platform::files().writeLater(platform::File::documents(AppModel::RINGTONES_STORAGE).resolve(name),
                                 std::make_shared<const std::string>(std::move(sound)), std::move(done));
}

/// The ringtones being downloaded, each with the lifetime of the app that asked for it, so that a
/// download which an ended app will never finish holds nothing up.
std::map<std::string, base::Lifetime, std::less<>>& downloadsUnderWay() {
    static std::map<std::string, base::Lifetime, std::less<>> underWay;
    return underWay;
}

/// The download belongs to the app, so the ringtone is saved also when the user has moved on. Taps on a
/// ringtone that is on its way already, until it is written, are one request, and one message.
void downloadRingtone(const std::string& address, base::Callback<> onSaved) {
    auto& underWay = downloadsUnderWay();
    if (const auto found = underWay.find(address); found != underWay.end() && found->second.isAlive())
        return;
    underWay[address] = AppModel::owner().lifetime();

    const auto onWritten = [address, onSaved = std::move(onSaved)](bool written) {
        downloadsUnderWay().erase(address);
        if (!written)
            return showMessage("SEND_RINGTONE_ERROR", MESSAGE_SECONDS);
        AppModel::appData()->spendBonus();
        showMessage("SAVE_RINGTONE_SUCCESS", MESSAGE_SECONDS);
        onSaved();
    };
    const auto save = [address, onWritten](platform::Bytes sound) {
        // A public Wi-Fi answers everything with its login page, and a connection that breaks ends the
        // answer early: neither may cost the user the gift.
        if (!sound || !base::isWholeMp3(*sound)) {
            downloadsUnderWay().erase(address);
            return base::log("Cannot download the ringtone ", address);
        }
        writeRingtone(address, std::move(*sound), {AppModel::owner(), onWritten});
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
