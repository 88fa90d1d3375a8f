// The completion effect: which burst, where, at what depth, with which sound, and one pending timer.

#include <gtest/gtest.h>

#include "Classes/shell/ParticleSetup.h"
#include "ShellTest.h"

namespace velmora {
namespace {

class Particles : public test::ShellTest {
protected:
    // The effects node must hang in a running scene, because its delayed request is carried out by
    // the frames that the tests step through.
    Particles() {
        Scene* scene = runGameScene();
        effects = ParticleSetup::create();
        scene->children()[0]->addChild(effects, 100);
    }
    // A missing child makes at() throw, and a child of another type gives null, so the tests check
    // the count before they ask for a burst.
    ParticleSystem* burst(size_t i) { return dynamic_cast<ParticleSystem*>(effects->children().at(i)); }
    ParticleSetup* effects = nullptr;
};

// The arguments are the kind of burst, the place, the delay in seconds and whether it sounds. Even
// with a delay of 0 nothing is added or played inside the call; the burst and its sound come with
// a later frame.
TEST_F(Particles, AToolBurstComesAFrameLaterWhereAskedWithItsSound) {
    effects->ResetParticle(false, {300, 400}, 0, true);
    EXPECT_EQ(effects->childCount(), 0u) << "never during the request";
    EXPECT_TRUE(sounds.empty());
    frames(2);
    ASSERT_EQ(effects->childCount(), 1u);
    ASSERT_NE(burst(0), nullptr);
    EXPECT_EQ(burst(0)->file(), "ToolCompleteParticle.plist");
    EXPECT_EQ(burst(0)->position(), Vec2(300, 400));
    EXPECT_EQ(burst(0)->z(), ParticleSetup::kToolCompleteZ);
    EXPECT_EQ(sounds, std::vector<std::string>{"particle 1.mp3"});
}

TEST_F(Particles, ThePhaseBurstGoesToTheTopCentreAndAlwaysSounds) {
    // The place and the quiet flag are passed on purpose to be overruled: the burst appears at
    // (384, 1024), the middle of the top edge of the 768 by 1024 window, and its sound plays all
    // the same.
    effects->ResetParticle(true, {10, 10}, 0, false);
    frames(2);
    ASSERT_EQ(effects->childCount(), 1u);
    EXPECT_EQ(burst(0)->file(), "PhaseCompleteParticle.plist");
    EXPECT_EQ(burst(0)->position(), Vec2(384, 1024));
    EXPECT_EQ(burst(0)->z(), ParticleSetup::kPhaseCompleteZ);
    EXPECT_EQ(sounds, std::vector<std::string>{"particle.mp3"});
}

TEST_F(Particles, ADelayedQuietBurstWaitsItsTime) {
    effects->ResetParticle(false, {50, 60}, 0.1f, false);
    // Looks at 0.05 s, before the 0.1 s are up, and again at about 0.15 s, after them.
    wait(0.05f);
    EXPECT_EQ(effects->childCount(), 0u);
    wait(0.1f);
    EXPECT_EQ(effects->childCount(), 1u);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(Particles, ASecondRequestWhileOneIsPendingGivesOneBurstWithTheLatestValuesAtTheFirstTime) {
    effects->ResetParticle(false, {100, 100}, 0.1f, true);
    // The pending timer keeps its 0.1 s while the place is replaced, so at 0.15 s one burst stands
    // at (500, 600). The further 0.5 s passes the second request's own delay and shows that it
    // started no timer.
    effects->ResetParticle(false, {500, 600}, 0.5f, true);
    wait(0.15f);
    ASSERT_EQ(effects->childCount(), 1u);
    EXPECT_EQ(burst(0)->position(), Vec2(500, 600));
    wait(0.5f);
    EXPECT_EQ(effects->childCount(), 1u);

    // Once the timer has fired, new requests are taken again: two more bursts join the first,
    // which makes three.
    for (int i = 0; i < 2; ++i) {
        effects->ResetParticle(false, {1, 2}, 0, true);
        frames(2);
    }
    EXPECT_EQ(effects->childCount(), 3u) << "every burst stays";
}

}  // namespace
}  // namespace velmora
