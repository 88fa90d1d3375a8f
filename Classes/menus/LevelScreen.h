#pragma once
// The level board: a village taller than the screen, dragged up and down, whose five houses open the five levels.
// It opens scrolled to the part of the village of the level the player comes from (gliding down from the top when
// it comes after the story), and its Home button and the back key return to the title. Building and scrolling are
// in LevelScreen.cpp, the choice of a house and the way out in LevelScreen_Houses.cpp.

#include <array>

#include "Classes/shell/SceneEntry.h"
#include "engine/core/Types.h"
#include "engine/scene/Scene.h"

namespace velmora {

class Label;
class ParticleSystem;
class ParticleSetup;
class Sprite;

class LevelScreen : public Layer {
public:
    static constexpr int kHouseCount = 5;
    static constexpr int kTreeCount = 18;
    static constexpr int kCloudCount = 4;
    // boardLayer's travel: at the top of it the lower village shows, at the bottom the upper.
    static constexpr float kLowerVillageY = 179;
    static constexpr float kUpperVillageY = -179;
    // A finger that moved this far or more dragged the village and chose nothing.
    static constexpr float kTapSlop = 10;

    static Scene* createScene();
    static LevelScreen* create();
    bool init() override;

    bool onTouchesBegan(Touch* touch, Event* event);
    void onTouchesMoved(Touch* touch, Event* event);
    void onTouchesEnded(Touch* touch, Event* event);
    void onKeyReleased(KeyCode code, Event* event);

    void ShowFullAd();
    void EnableKeyBack();
    void DisableTouch();
    // Into the scene `WhichLevel` names: 0 the title, 1 to 5 the levels.
    void LevelRedirect();

    // What a test looks at.
    Layer* boardLayer() const { return boardLayer_; }
    Sprite* house(int j) const { return houses_[static_cast<size_t>(j - 1)]; }
    Sprite* signboard(int j) const { return signboards_[static_cast<size_t>(j - 1)]; }
    Label* signLabel(int j) const { return signLabels_[static_cast<size_t>(j - 1)]; }
    Sprite* homeButton() const { return homeButton_; }
    Sprite* background() const { return background_; }
    const SceneEntry& entry() const { return entry_; }

private:
    void buildVillage();
    void buildTrees();
    void buildHouses();
    void buildSky();
    void buildWaterfalls();
    void setOpeningScroll();

    bool openingRuns() const;
    bool homeHit() const;
    // The house or the signboard of level j under the finger, tested in the layer's space like the finger.
    bool levelHit(int j) const;
    void chooseHome();
    void chooseLevel(int j);

    SceneEntry entry_;
    Layer* boardLayer_ = nullptr;
    Sprite* background_ = nullptr;  // its delay is the opening's busy marker
    std::array<Sprite*, kTreeCount> trees_{};
    std::array<Sprite*, kHouseCount> houses_{};
    std::array<Sprite*, kHouseCount> signboards_{};
    std::array<Label*, kHouseCount> signLabels_{};
    Sprite* homeButton_ = nullptr;
    std::array<Sprite*, kCloudCount> clouds_{};
    std::array<Sprite*, 2> waterfalls_{};
    ParticleSetup* Level_prtcl = nullptr;  // the burst at the finger when a house is chosen

    Vec2 touchPoint;
    Vec2 touchStart;
    float dragOffset = 0;
};

}  // namespace velmora
