#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "engine/render/Image.h"
#include "proj.desktop/NamedCallHost.h"

namespace velmora::hostkit {

class GameRunner;

// The desktop's answers to the game. Pictures go to the gallery folder under a new name each time, in the shape the
// player saw them (the game draws 768 x 1024, the window is 3:5); share stores one likewise and hands it to the
// desktop's opener. Ads, promotions and analytics are a log line: nothing leaves the machine.
class DesktopHost final : public NamedCallHost {
public:
    DesktopHost(std::string galleryDir, std::string language, std::string opener = "xdg-open");
    ~DesktopHost() override;

    // The runner that carries the answers back, and whose surface is what the player sees.
    void attach(GameRunner* runner) { runner_ = runner; }
    // Collects openers that have finished; once a frame.
    void reapOpeners();

protected:
    void called(std::string_view method, std::string_view argument) override;
    std::string language() override { return language_; }
    void storeInGallery(const std::string& file) override;
    void sharePicture(const std::string& file) override;

private:
    std::optional<std::string> storePicture(const std::string& file);

    std::string galleryDir_;
    std::string language_;
    std::string opener_;
    GameRunner* runner_ = nullptr;
    std::vector<pid_t> openers_;
};

// The picture stretched to the window's proportions: as wide as it is, as high as the window's shape asks.
Image reshaped(const Image& picture, Size seen);

}  // namespace velmora::hostkit
