#pragma once
// Where the engine reads and writes: a read-only assets directory whose files are found by bare name, and a writable
// directory. Writes go to a temporary file that is then renamed over the old one, so a full or read-only directory
// leaves the earlier file whole. Hosts set the two directories; a test may install its own `Files`.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

using Bytes = std::vector<uint8_t>;

class Files {
public:
    Files(std::string assetsDir, std::string writableDir);
    virtual ~Files() = default;

    const std::string& assetsDir() const { return assetsDir_; }
    // Ends with '/', so `writableDir() + name` is a full path.
    const std::string& writableDir() const { return writableDir_; }

    // An absolute path is read as it stands; a bare name is looked up in the assets directory.
    virtual std::string resolve(std::string_view name) const;
    virtual bool exists(std::string_view name) const;
    // The whole file, or nothing when it cannot be read (no log line: callers name the file in their own error).
    virtual std::optional<Bytes> read(std::string_view name) const;
    // Writes atomically; a relative path lands in the writable directory. False (and one error line) on failure.
    virtual bool write(std::string_view path, const void* data, size_t size);
    bool write(std::string_view path, const Bytes& data) { return write(path, data.data(), data.size()); }
    // Deletes what writes cut short left in the writable directory (the process killed between making its temporary
    // file and renaming it): such a file is never read, and each kill could leave another. Hosts call it once at
    // start, before anything is written.
    void removeUnfinishedWrites() const;

private:
    std::string assetsDir_;
    std::string writableDir_;
};

// The installed file seam. Before a host installs one, assets come from $VELMORA_ASSETS (or ./assets) and writes go
// to a fresh temporary directory.
Files& files();
void setFiles(std::unique_ptr<Files> files);
// Hears the name of every file that `Files::read` is asked for, found or not (empty: nobody hears); the asset test
// lists with it what the game can ask for.
void setReadListener(std::function<void(std::string_view name)> listener);

}  // namespace velmora
