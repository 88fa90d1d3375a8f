#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace velmora {

namespace {

std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

// Scenes name their files as the writable directory plus a name; were the directory relative, that name would be
// joined to the directory a second time when written.
std::string absoluteDir(std::string dir) {
    std::error_code ec;
    if (dir.empty() || dir.front() == '/') return dir;
    std::filesystem::path whole = std::filesystem::absolute(dir, ec);
    return ec ? dir : whole.lexically_normal().string();
}

// A write's temporary file: the target's name, this, and six characters of mkstemp's.
constexpr char kUnfinished[] = ".tmp-";
constexpr size_t kUnfinishedLength = sizeof kUnfinished - 1;

bool isAbsolute(std::string_view name) {
    return !name.empty() && name.front() == '/';
}

std::unique_ptr<Files>& installed() {
    static std::unique_ptr<Files> f;
    return f;
}

std::function<void(std::string_view)>& readListener() {
    static std::function<void(std::string_view)> listener;
    return listener;
}

std::string defaultWritableDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return "./";
    return pattern;
}

}  // namespace

Files::Files(std::string assetsDir, std::string writableDir)
    : assetsDir_(withSlash(absoluteDir(std::move(assetsDir)))),
      writableDir_(withSlash(absoluteDir(std::move(writableDir)))) {}

std::string Files::resolve(std::string_view name) const {
    if (isAbsolute(name)) return std::string(name);
    return assetsDir_ + std::string(name);
}

bool Files::exists(std::string_view name) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(resolve(name), ec);
}

std::optional<Bytes> Files::read(std::string_view name) const {
    if (name.empty()) return std::nullopt;
    if (auto& listener = readListener()) listener(name);
    std::string path = resolve(name);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    Bytes out;
    uint8_t buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.insert(out.end(), buffer, buffer + n);
    }
    ::close(fd);
    return out;
}

bool Files::write(std::string_view path, const void* data, size_t size) {
    std::string target = isAbsolute(path) ? std::string(path) : writableDir_ + std::string(path);
    // The new content goes to a temporary file beside the target and replaces it in one rename, so a full disk or a
    // read-only directory can only lose the new file, never the old one.
    std::string temp = target + kUnfinished + "XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        logError("cannot write %s: %s", target.c_str(), std::strerror(errno));
        return false;
    }
    const uint8_t* p = static_cast<const uint8_t*>(data);
    size_t left = size;
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    int err = ok ? 0 : errno;
    if (ok && ::fsync(fd) != 0) ok = false, err = errno;
    if (::close(fd) != 0 && ok) ok = false, err = errno;
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) ok = false, err = errno;
    if (!ok) {
        ::unlink(temp.c_str());
        logError("cannot write %s: %s", target.c_str(), std::strerror(err ? err : EIO));
        return false;
    }
    ::chmod(target.c_str(), 0644);
    // The rename itself lives in the folder: once the folder is on disk too, a power cut cannot take the new file
    // back to the old one or to none. A folder that cannot be synced (some file systems refuse) is no failed write.
    std::string folder = target.substr(0, target.find_last_of('/') + 1);
    int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        (void)::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

void Files::removeUnfinishedWrites() const {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(writableDir_, ec)) {
        const std::string name = entry.path().filename().string();
        const size_t at = name.rfind(kUnfinished);
        if (at == std::string::npos || at == 0 || name.size() != at + kUnfinishedLength + 6) continue;
        std::error_code regular;
        if (!entry.is_regular_file(regular)) continue;
        std::error_code gone;
        if (!std::filesystem::remove(entry.path(), gone))
            logError("cannot remove the unfinished %s: %s", entry.path().c_str(), gone.message().c_str());
    }
}

Files& files() {
    auto& f = installed();
    if (!f) {
        const char* env = std::getenv("VELMORA_ASSETS");
        f = std::make_unique<Files>(env && *env ? env : "assets", defaultWritableDir());
    }
    return *f;
}

void setFiles(std::unique_ptr<Files> f) {
    installed() = std::move(f);
}

void setReadListener(std::function<void(std::string_view name)> listener) {
    readListener() = std::move(listener);
}

}  // namespace velmora
