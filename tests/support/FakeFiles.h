#pragma once

#include "platform/Files.h"

#include <map>
#include <set>

namespace test {

class FakeClock;

/// Counts the writes to a store and decides which of them fail.
struct Writes {
    int count = 0;
    bool failAll = false;
    /// The write that brings `count` to this number fails.
    int failNth = 0;

    [[nodiscard]] bool nextSucceeds() { return ++count != failNth && !failAll; }
};

/// The built application folder, as far as a test has not changed it, and a documents folder in memory.
class FakeFiles final : public platform::Files, public base::Owner {
public:
    explicit FakeFiles(FakeClock& clock) : _clock(clock) {}

    bool exists(const platform::File& file) const override { return find(file) != nullptr; }
    std::vector<platform::File> list(const platform::File& folder) const override;
    platform::Bytes readNow(const platform::File& file) const override;
    void read(const platform::File& file, base::Callback<platform::Bytes> done) override;
    bool write(const platform::File& file, std::string_view bytes) override;
    /// Writes `laterWriteMs` later, and then answers.
    void writeLater(const platform::File& file, std::shared_ptr<const std::string> bytes,
                    base::Callback<bool> done) override;
    void removeLeftovers(const platform::File& folder) override;

    void setApplicationFile(const std::string& path, std::string bytes) { _changes[path] = std::move(bytes); }
    void removeApplicationFile(const std::string& path) { _changes[path] = std::nullopt; }

    /// The bytes by path.
    std::map<std::string, std::string> documents;
    /// The paths of the temporary copies that writes cut short by a kill have left among the documents.
    std::set<std::string> leftovers;
    Writes writes;
    /// How long a write given to `writeLater` takes.
    double laterWriteMs = 0;

private:
    [[nodiscard]] const std::string* find(const platform::File& file) const;

    FakeClock& _clock;
    std::map<std::string, platform::Bytes> _changes;
};

/// The local store, in memory.
class FakeLocalStore final : public platform::LocalStore {
public:
    platform::Bytes read(const std::string& name) const override;
    bool write(const std::string& name, std::string_view bytes) override;
    /// The new name is the old one with ".1", ".2", ...
    bool setAside(const std::string& name) override;
    void removeLeftovers() override { leftovers.clear(); }

    std::map<std::string, std::string> records;
    /// The names of temporary copies, as for `FakeFiles::leftovers`.
    std::set<std::string> leftovers;
    Writes writes;
};

/// A real file's bytes, read once per process; null when there is no such file.
[[nodiscard]] const std::string* fileOnDisk(const std::string& path);

} // namespace test
