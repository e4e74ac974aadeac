/*
 * Turns queued files and addresses into textures, documents and fonts that are held by name.
 * `loadQueue` sends files through `loadFile` and addresses through `fetch`, which tries the
 * storage folders in turn and then the network; `decode` checks what arrives and moves on to the
 * next place when it is no good. Both ways meet in `addPicture`, which puts small pictures of the
 * app on the atlas and remote ones into a store that is trimmed by last use. The items of one call
 * share a `Load`, whose count drives the progress.
 */
#include "display/AssetManager.h"

#include "base/Log.h"
#include "base/Url.h"
#include "display/Stage.h"
#include "display/WholePicture.h"
#include "platform/Clock.h"
#include "platform/Network.h"
#include "platform/Platform.h"

#include <algorithm>

namespace display {
namespace {

/// Where a picture lies in a storage folder: at the whole path of its address, and under the host's
/// name too unless that is the content server. Absent when a segment is no safe file name.
std::optional<std::string> storagePath(const std::string& url, const std::string& server) {
    // With server S, the address S/img/a.png gives img/a.png, and the same path on another host h
    // gives hosts/h/img/a.png. The added slash keeps a host whose name merely begins like the
    // server's from passing for it.
    const bool fromServer = url.starts_with(server + '/');
    auto segments = base::split(fromServer ? url.substr(server.size() + 1)
                                           : base::concat("hosts/", base::afterFirst(url, "://")),
                                '/');
    // Segments are encoded one by one, so that the slashes between them survive. The check for
    // plain names comes afterwards, because the encoded names are the ones that reach the disk.
    for (auto& segment : segments)
        segment = base::percentEncode(segment);
    if (!std::ranges::all_of(segments, base::isPlainFileName))
        return std::nullopt;
    return base::join(segments, "/");
}

Font::Description readFont(const base::Xml& font) {
    const auto number = [&font](std::string_view name) {
        return base::toNumber(font.attribute(name).value_or(""));
    };
    Font::Description description{platform::File::application(font.attribute("file").value_or("")),
                                  number("lineHeight"), number("baseline")};
    // Only the first character counts; without one the description keeps its default.
    if (const auto slot = base::toCodePoints(font.attribute("subscriptTwo").value_or("")); !slot.empty())
        description.subscriptTwo = slot.front();
    return description;
}

/// A whole PNG too large for an atlas page, as a bitmap of its size that holds the file in place of pixels.
std::shared_ptr<platform::Bitmap> largePng(std::string& bytes) {
    // The signature, the header chunk's length and type, and then its width and height.
    constexpr std::size_t SIZE_AT = 16;
    // The eight bytes from offset 16 are read below, so shorter input must stop here.
    if (wholePictureFormat(bytes) != PictureFormat::Png || bytes.size() < SIZE_AT + 8)
        return nullptr;
    const auto number = [&bytes](std::size_t at) {
        std::uint32_t value = 0;
        // The highest byte comes first: 0, 0, 8, 0 gives 2048. The cast keeps a byte above 127
        // from spreading its sign over the value.
        for (std::size_t index = at; index < at + 4; ++index)
            value = value << 8 | static_cast<unsigned char>(bytes[index]);
        return value;
    };
    const std::uint32_t width = number(SIZE_AT);
    const std::uint32_t height = number(SIZE_AT + 4);
    // Turns away what fits the atlas, has an empty side or exceeds 16384 pixels. `bytes` is still
    // untouched here, and `loadFile` relies on that to decode it the usual way; only success moves
    // it out.
    if (std::max(width, height) <= Atlas::LARGEST_SIDE || std::min(width, height) == 0 ||
        std::max(width, height) > 1U << 14)
        return nullptr;
    return std::make_shared<platform::Bitmap>(
        platform::Bitmap{.width = static_cast<int>(width),
                         .height = static_cast<int>(height),
                         .file = std::make_shared<const std::string>(std::move(bytes))});
}

std::size_t bytesOf(const platform::Bitmap& bitmap) {
    // Four bytes a pixel, widened before multiplying so that the product is not worked out in int:
    // 1024 by 1024 gives 4 MiB.
    return std::size_t{4} * static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height);
}

template <typename Map>
typename Map::mapped_type lookUp(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? typename Map::mapped_type() : found->second;
}

} // namespace

/// One call of `loadQueue`.
struct AssetManager::Load {
    base::Callback<double> progress;
    std::size_t items = 0;
    std::size_t finished = 0;

    // Counts first and divides then, so the second of four items reports 0.5 and the last one
    // exactly 1.
    void finishItem() { progress(static_cast<double>(++finished) / static_cast<double>(items)); }
};

/// One remote picture on its way through the storage folders to the network.
struct AssetManager::Download {
    LoadPtr load;
    std::string address;
    std::string url;
    std::optional<std::string> path;
    // Only moves forward, so that a damaged copy is not read again.
    std::size_t nextFolder = 0;
    /// Whether the network has been asked a second time.
    bool askedAgain = false;
};

AssetManager::AssetManager(double scale, bool mipmaps, std::vector<platform::File> storageFolders)
    : _scale(scale), _mipmaps(mipmaps), _storageFolders(std::move(storageFolders)) {}

void AssetManager::addStorageFolder(platform::File folder) {
    _storageFolders.push_back(std::move(folder));
}

void AssetManager::enqueue(const platform::File& fileOrFolder) {
    const auto files = platform::files().list(fileOrFolder);
    // An empty listing is taken for a single file. It is queued without the folder mark, and so is
    // decoded at once however large it is.
    if (files.empty())
        _queue.emplace_back(QueuedFile{fileOrFolder});
    for (const platform::File& file : files)
        _queue.emplace_back(QueuedFile{file, true});
}

void AssetManager::enqueueUrl(std::string address) {
    _queue.emplace_back(std::move(address));
}

void AssetManager::loadQueue(base::Callback<double> progress) {
    // Emptied first, so that whatever is queued from here on belongs to the next call.
    const auto items = std::exchange(_queue, {});
    // An empty queue counts as one item, which `finishLater` then completes: the progress still
    // gets its 1, and nothing is divided by zero.
    const auto load =
        std::make_shared<Load>(Load{std::move(progress), std::max<std::size_t>(items.size(), 1)});
    if (items.empty())
        finishLater(load);

    for (const auto& item : items) {
        const auto* address = std::get_if<std::string>(&item);
        if (!address) {
            loadFile(std::get<QueuedFile>(item), load);
            continue;
        }
        const std::string url = urlOf(*address);
        // A picture that is held already needs no loading, and looking it up marks it as used,
        // which protects it from trimming for a while. An address that is not for the web counts
        // as done too.
        if (findRemoteTexture(*address) || !base::isWebAddress(url))
            finishLater(load);
        else
            fetch(_downloads.emplace_back(
                std::make_shared<Download>(Download{load, *address, url, storagePath(url, _server)})));
    }
}

void AssetManager::purgeQueue() {
    _queue.clear();
    // Silenced before the loads are finished: an answer that still came through would count its
    // item twice.
    _downloading.cancel();
    for (const auto& download : std::exchange(_downloads, {}))
        finishLater(download->load);
}

Texture AssetManager::findTexture(std::string_view name) const {
    if (Texture own = findOwnTexture(name))
        return own;
    // Goes through the addresses in key order, so of two with the same stem the lower one wins. A
    // name that matches no stem is then tried as a whole address.
    const auto sameStem =
        std::ranges::find(_remoteTextures, name, [](const auto& held) { return base::fileStem(held.first); });
    if (sameStem == _remoteTextures.end())
        return findRemoteTexture(name);
    markUsed(sameStem->second);
    return sameStem->second.texture;
}

Texture AssetManager::getTexture(std::string_view name) const {
    Texture texture = findTexture(name);
    if (!texture)
        base::warn("no texture \"", name, '"');
    return texture;
}

Texture AssetManager::findOwnTexture(std::string_view name) const {
    return lookUp(_textures, name);
}

Texture AssetManager::findRemoteTexture(std::string_view address) const {
    const auto found = _remoteTextures.find(address);
    if (found == _remoteTextures.end())
        return {};
    markUsed(found->second);
    return found->second.texture;
}

void AssetManager::forget(std::string_view name) {
    // The map finds a string_view without building a string, but erases by such a key only from
    // C++23 on.
    if (const auto found = _textures.find(name); found != _textures.end())
        _textures.erase(found);
}

void AssetManager::markUsed(const RemotePicture& picture) const {
    // The counter orders uses that fall in the same millisecond; the time only tells which are
    // recent.
    picture.lastUse = ++_uses;
    picture.lastUseMs = platform::clock().elapsedMs();
    // While bounded, a due time above 0 means that a timer is waiting. A further use just moves
    // the due time, which the timer reads when it fires, so lookups do not pile up timers.
    const bool pending = _trimDueMs > 0;
    _trimDueMs = picture.lastUseMs + RECENT_MS;
    if (_bounded && !pending)
        trimWhenNoneIsRecent();
}

void AssetManager::trimWhenNoneIsRecent() const {
    const double now = platform::clock().elapsedMs();
    // A picture used at 1000 ms is due at 6000. If another use at 4000 moves that to 9000, the
    // timer firing at 6000 waits 3000 more.
    if (now < _trimDueMs) {
        platform::clock().after(_trimDueMs - now, {_trimming, [this] { trimWhenNoneIsRecent(); }});
        return;
    }
    // Cleared so that the next use starts a new timer.
    _trimDueMs = 0;
    // The const lookups lead here through `markUsed`, while trimming erases from the maps.
    const_cast<AssetManager*>(this)->trimRemotePictures(0);
}

void AssetManager::trimRemotePictures(std::size_t room) {
    if (!_bounded)
        return;
    const double now = platform::clock().elapsedMs();
    std::vector<decltype(_remoteTextures)::iterator> unshown;
    // Sums only the pictures that nothing else holds; those being shown do not count against the
    // bound.
    std::size_t bytes = 0;
    for (auto held = _remoteTextures.begin(); held != _remoteTextures.end(); ++held) {
        // Letting go of a picture that is shown would free nothing, and it would be read again for nothing.
        if (held->second.texture.bitmap.use_count() == 1) {
            unshown.push_back(held);
            bytes += bytesOf(*held->second.texture.bitmap);
        }
    }
    std::ranges::sort(unshown, {}, [](const auto& held) { return held->second.lastUse; });
    for (const auto& oldest : unshown) {
        // The order is by last use, so behind the first recent picture all are recent and the loop
        // can end. With 11 MiB unshown and room wanted for 3, pictures go until at most 9 of the
        // 12 MiB are taken. `room` is added rather than subtracted from the bound, which it may
        // exceed.
        if (bytes + room <= REMOTE_PICTURE_BYTES || now - oldest->second.lastUseMs < RECENT_MS)
            break;
        bytes -= bytesOf(*oldest->second.texture.bitmap);
        // The file goes before the texture, because its key lives in the entry that is erased
        // next. Erasing from a map leaves the other collected iterators valid.
        _remoteFiles.erase(oldest->first);
        _remoteTextures.erase(oldest);
    }
}

bool AssetManager::isOnDevice(std::string_view address) const {
    // Asks the map directly, so that the question does not count as a use.
    if (_remoteTextures.contains(address))
        return true;
    const auto path = storagePath(urlOf(address), _server);
    return path && std::ranges::any_of(_storageFolders, [&path](const platform::File& folder) {
               return platform::files().exists(folder.resolve(*path));
           });
}

std::string AssetManager::urlOf(std::string_view address) const {
    return address.starts_with('/') ? base::concat(_server, address) : std::string(address);
}

const std::string* AssetManager::findRemoteFile(std::string_view address) const {
    const auto found = _remoteFiles.find(address);
    // The string is lent: use or copy it before the picture is trimmed or loaded again.
    return found == _remoteFiles.end() ? nullptr : found->second.get();
}

base::Xml AssetManager::getXml(std::string_view name) const {
    return lookUp(_documents, name);
}

void AssetManager::loadFile(const QueuedFile& queued, const LoadPtr& load) {
    const platform::File& file = queued.file;
    // The file is captured by value, since the queue it came from is gone when the answer arrives.
    const auto onRead = [this, file, load, ofFolder = queued.ofFolder](platform::Bytes bytes) {
        const bool isPicture = !file.path.ends_with(".xml") && !file.path.ends_with(".font");
        if (isPicture && ofFolder && bytes) {
            if (auto undecoded = largePng(*bytes)) {
                // This bitmap brings its own file, which keeps it off the atlas.
                addPicture(base::fileStem(file.path), undecoded, true);
                return finishFile(load);
            }
        }
        if (isPicture) {
            // Shared with `onDecoded`, which keeps the bytes alive while the decoder works and
            // then passes them on to `addPicture`.
            auto picture = std::make_shared<const std::string>(std::move(bytes).value_or(""));
            const auto onDecoded = [this, file, load,
                                    picture](const std::shared_ptr<platform::Bitmap>& bitmap) {
                if (bitmap)
                    addPicture(base::fileStem(file.path), bitmap, true, picture);
                else
                    base::warn("cannot load the picture ", file.path);
                finishFile(load);
            };
            return platform::pictures().decode(*picture, {this, onDecoded});
        }
        addDocument(file, bytes.value_or(""));
        finishFile(load);
    };
    // Bound to the manager and not to `_downloading`, so that `purgeQueue` leaves the reading of
    // files alone.
    platform::files().read(file, {this, onRead});
}

void AssetManager::addDocument(const platform::File& file, std::string_view bytes) {
    // Fonts go to the stage and cannot be had from `getXml`. Any other document replaces an
    // earlier one with the same stem.
    const base::Xml document = base::Xml::parse(bytes);
    if (!document)
        base::warn("cannot load the document ", file.path);
    else if (file.path.ends_with(".font"))
        stage().fonts().add(base::fileStem(file.path), readFont(document));
    else
        _documents[base::fileStem(file.path)] = document;
}

void AssetManager::addPicture(const std::string& name, const std::shared_ptr<platform::Bitmap>& bitmap,
                              bool own, std::shared_ptr<const std::string> file) {
    bitmap->mipmaps = _mipmaps;
    // Remote pictures stay off the atlas, because trimming lets them go one by one and tells by a
    // bitmap's owners whether it is shown.
    const bool onAtlas =
        own && !bitmap->file && std::max(bitmap->width, bitmap->height) <= Atlas::LARGEST_SIDE;
    if (!onAtlas && !bitmap->file) {
        // The file, far smaller than its pixels, serves should the renderer ever lose the texture.
        bitmap->freeAfterUpload = true;
        bitmap->file = std::move(file);
    }
    // Remembered until the load's last file, when `finishFile` seals the page.
    _atlasGrew |= onAtlas;
    Texture texture = onAtlas ? _atlas.add(*bitmap) : Texture::fromBitmap(bitmap);
    texture.scale = _scale;
    texture.name = name;
    if (own) {
        _textures[name] = std::move(texture);
        return;
    }
    // The old entry under this address goes first, so that trimming does not count it. The new one
    // is not in the map yet, so its size is passed as the room to make.
    _remoteTextures.erase(name);
    trimRemotePictures(bytesOf(*bitmap));
    markUsed(_remoteTextures[name] = {std::move(texture)});
}

void AssetManager::fetch(const DownloadPtr& download) {
    // The index moves on before the read. When `decode` returns here after a damaged copy in the
    // first folder, the search goes on with the second.
    while (download->path && download->nextFolder < _storageFolders.size()) {
        const platform::File stored = _storageFolders[download->nextFolder++].resolve(*download->path);
        if (platform::files().exists(stored))
            return platform::files().read(stored, decodeLater(download, false));
    }
    platform::network().get(download->url, decodeLater(download, true));
}

base::Callback<platform::Bytes> AssetManager::decodeLater(const DownloadPtr& download, bool fromNetwork) {
    return {_downloading, [this, download, fromNetwork](platform::Bytes bytes) {
                decode(download, std::move(bytes), fromNetwork);
            }};
}

void AssetManager::decode(const DownloadPtr& download, platform::Bytes bytes, bool fromNetwork) {
    // Held by value, since `onDecoded` carries it beyond the end of this method.
    const auto giveUp = [this, download, fromNetwork] {
        if (!fromNetwork)
            return fetch(download); // A damaged stored copy gives way to the next place.
        // One stalled or broken connection should not cost a picture. The network opens a new one.
        if (!std::exchange(download->askedAgain, true))
            return platform::network().get(download->url, decodeLater(download, true));
        base::log("cannot load the picture ", download->address);
        finish(download);
    };
    // An answer cut off mid-picture would decode, and stay half grey for good once stored.
    if (!bytes || !wholePictureFormat(*bytes))
        return giveUp();

    auto file = std::make_shared<const std::string>(std::move(*bytes));
    // Away from the app's thread: a large picture on a slow disk would hold a frame.
    const auto keep = [this, download](std::shared_ptr<const std::string> picture) {
        // Without a path or a documents folder the picture is shown but not stored.
        const auto folder =
            std::ranges::find(_storageFolders, platform::Folder::Documents, &platform::File::folder);
        if (!download->path || folder == _storageFolders.end())
            return;
        const auto onWritten = [address = download->address](bool written) {
            if (!written)
                base::log("cannot keep the picture ", address);
        };
        platform::files().writeLater(folder->resolve(*download->path), std::move(picture), {this, onWritten});
    };
    auto onDecoded = [=, this](const std::shared_ptr<platform::Bitmap>& bitmap) {
        if (!bitmap)
            return giveUp();
        addPicture(download->address, bitmap, false, file);
        if (_keepFiles)
            _remoteFiles[download->address] = file;
        // Stored only once it has decoded; a copy from a storage folder is there already.
        if (fromNetwork)
            keep(file);
        // Comes last, so that a progress listener already finds the picture.
        finish(download);
    };
    // Bound to `_downloading`, so that a purge silences pictures being decoded as well.
    platform::pictures().decode(*file, {_downloading, std::move(onDecoded)});
}

void AssetManager::finish(const DownloadPtr& download) {
    // Off the list before it is counted: a listener that purges the queue would otherwise finish
    // this download again.
    std::erase(_downloads, download);
    download->load->finishItem();
}

/// The pictures of one load, a texture folder say, are mostly drawn together, and a page that they filled
/// stands alone from then on.
void AssetManager::finishFile(const LoadPtr& load) {
    // This item is counted only below, so the last of three sees 2 + 1. The flag is read and
    // cleared for that item alone.
    if (load->finished + 1 == load->items && std::exchange(_atlasGrew, false))
        _atlas.seal();
    load->finishItem();
}

void AssetManager::finishLater(const LoadPtr& load) {
    // A later event even with no delay, so that `loadQueue` returns before its progress is called.
    // Not being bound to `_downloading`, it outlasts a purge.
    platform::clock().after(0, {this, [load] { load->finishItem(); }});
}

} // namespace display
