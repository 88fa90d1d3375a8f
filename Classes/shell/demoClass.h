#pragma once
// The game's requests to its host: promotion button and popup, ads, share sheet, gallery, multi-touch and language.
// Each is one call on the installed `Host`; a host that lacks the service skips it, and no result is ever read.

#include <string>

namespace velmora {

// The picture that the share sheet and the gallery are handed, in the writable directory.
inline constexpr const char* kPhotoFile = "Image_Save.png";

class demoClass {
public:
    demoClass() = delete;

    static void getInstance();  // brings the host's activity forward
    static void QoviPromotion_ShowMoreButton();
    static void QoviPromotion_HideMoreButton();
    static void QoviPromotion_ShowHomeScreenPopup(bool on);
    static void My_LanguageCodeIs(int id);
    // Also lets the engine take a second finger, or stops it.
    static void setMultiTouchOn(bool on);
    static void ShowFullScreenAd();
    // `file` was written to the writable directory just before.
    static void saveToGallry(const std::string& file);
    // Hands "Image_Save.png" to the share sheet.
    static void Open_Share_Sheet();
    // Squeezes the running scene to the last banner height (see engine_ext/BannerSqueeze.h).
    static void ScaleMyView_Global();
    // Kept for the start-up order; the banner and the promotion need no preparing.
    static void Initialize_AdmobBanner() {}
    static void LoadQoviPromotion() {}
};

}  // namespace velmora
