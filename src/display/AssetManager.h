#pragma once

#include "base/Xml.h"
#include "display/Atlas.h"
#include "platform/Files.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace display {

/// Loads pictures, XML documents and font descriptions, and keeps them by name.
///
/// A remote picture is looked for in the storage folders before it is downloaded, and a download is
/// kept in the first writable one, so that what was seen once shows offline too. Only a whole PNG or JPEG
/// counts as a picture: a stored copy that is not one gives way to the next place, and a download that
/// is not one is a failed load. A download that fails is asked for once more before its load counts it
/// as done.
///
/// Remote pictures are held up to a bound, those shown last first, so that a page seen again shows them at
/// once; beyond it the picture is read again from its stored copy. Pictures that stand alone, not on an atlas
/// page that is still being filled, give their pixels to the renderer once it holds them as a texture. A
/// large PNG of a folder, which no atlas takes, is decoded only when it is first drawn.
class AssetManager : public base::Owner {
public:
    /// The pixels of remote pictures that are held when nothing shows them.
    static constexpr std::size_t REMOTE_PICTURE_BYTES = std::size_t{12} << 20;
    /// A picture asked for or loaded this lately stays beyond the bound: it may be about to be shown.
    static constexpr double RECENT_MS = 5000;

    AssetManager(double scale, bool mipmaps, std::vector<platform::File> storageFolders);

    void addStorageFolder(platform::File folder);
    /// The root that addresses beginning with "/" are relative to.
    void setServer(std::string root) { _server = std::move(root); }

    /// Queues one file, or every file of a folder.
    void enqueue(const platform::File& fileOrFolder);
    void enqueueUrl(std::string address);
    /// Loads what is queued. `progress` gets the loaded share as later events, and exactly 1 once,
    /// last, whatever happens: also when items fail, nothing was queued, or the queue is purged.
    void loadQueue(base::Callback<double> progress);
    /// Forgets what is queued and gives up every remote picture under way. Files being read still arrive.
    void purgeQueue();

    /// By file name without extension, or by the address it was queued with; empty when none is held.
    /// A name means the app's own texture before any download.
    [[nodiscard]] Texture findTexture(std::string_view name) const;
    /// The same for a texture that must be there: its absence is a warning.
    [[nodiscard]] Texture getTexture(std::string_view name) const;
    /// Only a texture of the application folder.
    [[nodiscard]] Texture findOwnTexture(std::string_view name) const;
    /// Only the picture that came from exactly this address.
    [[nodiscard]] Texture findRemoteTexture(std::string_view address) const;
    /// Lets go of a picture of the application folder, which a later load reads again; what shows it keeps it
    /// until it is gone from the screen.
    void forget(std::string_view name);
    /// From now on, keeps the file of each remote picture as well as its texture.
    void keepRemoteFiles() { _keepFiles = true; }
    /// Holds every remote picture for as long as it lives, beyond the bound: for a store of pictures that are
    /// loaded once and looked up before they are shown, such as thumbnails.
    void holdEveryRemotePicture() { _bounded = false; }
    /// Whether the picture from this address is held or lies in a storage folder, so that it loads without
    /// the network.
    [[nodiscard]] bool isOnDevice(std::string_view address) const;
    /// The file, byte for byte, of a remote picture held since `keepRemoteFiles`; null when there is none.
    [[nodiscard]] const std::string* findRemoteFile(std::string_view address) const;
    [[nodiscard]] base::Xml getXml(std::string_view name) const;

private:
    struct Load;
    struct Download;
    using LoadPtr = std::shared_ptr<Load>;
    using DownloadPtr = std::shared_ptr<Download>;

    /// One file of the queue; those of a folder may wait to be drawn before they are decoded.
    struct QueuedFile {
        platform::File file;
        bool ofFolder = false;
    };

    void loadFile(const QueuedFile& queued, const LoadPtr& load);
    void addDocument(const platform::File& file, std::string_view bytes);
    void addPicture(const std::string& name, const std::shared_ptr<platform::Bitmap>& bitmap, bool own,
                    std::shared_ptr<const std::string> file = nullptr);
    [[nodiscard]] std::string urlOf(std::string_view address) const;
    void fetch(const DownloadPtr& download);
    /// Answers that `purgeQueue` silences.
    base::Callback<platform::Bytes> decodeLater(const DownloadPtr& download, bool fromNetwork);
    void decode(const DownloadPtr& download, platform::Bytes bytes, bool fromNetwork);
    void finish(const DownloadPtr& download);
    void finishLater(const LoadPtr& load);
    void finishFile(const LoadPtr& load);
    /// Makes `room` below the bound by letting go of the remote pictures that nothing shows, those asked for
    /// longest ago first.
    void trimRemotePictures(std::size_t room);

    double _scale;
    bool _mipmaps;
    std::vector<platform::File> _storageFolders;
    std::string _server;

    std::vector<std::variant<QueuedFile, std::string>> _queue;
    std::vector<DownloadPtr> _downloads;
    base::Scope _downloading;

    Atlas _atlas;
    std::map<std::string, Texture, std::less<>> _textures;
    struct RemotePicture {
        Texture texture;
        /// When it was last added or asked for, in lookups and in milliseconds.
        mutable std::uint64_t lastUse = 0;
        mutable double lastUseMs = 0;
    };
    void markUsed(const RemotePicture& picture) const;
    /// A picture held beyond the bound for having been wanted lately is let go once it has not been for long
    /// enough: the bound holds at rest too, when no other picture comes to make room for.
    void trimWhenNoneIsRecent() const;
    mutable double _trimDueMs = 0;
    mutable base::Scope _trimming;
    std::map<std::string, RemotePicture, std::less<>> _remoteTextures;
    mutable std::uint64_t _uses = 0;
    bool _atlasGrew = false;
    bool _keepFiles = false;
    bool _bounded = true;
    std::map<std::string, std::shared_ptr<const std::string>, std::less<>> _remoteFiles;
    std::map<std::string, base::Xml, std::less<>> _documents;
};

} // namespace display
