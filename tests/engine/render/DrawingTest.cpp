// Real pixels through real GL: blending, read-back orientation, clipping in an off-screen target, batching.

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace velmora {
namespace {

// Draws on a surface whose shape differs from the 768 x 1024 design space, so the two axes scale
// differently and a mix-up between units and pixels shows.
class Drawing : public test::EngineTest {
protected:
    // One design unit is 600/768 = 0.78 pixels wide and 1000/1024 = 0.98 high. The design centre
    // (384, 512) falls on pixel (300, 500), which many tests here read.
    Drawing() : EngineTest({600, 1000}) {}

    // Makes a one-colour picture file and a sprite from it, and adds the sprite to the parent,
    // centred on the given point unless the caller changes the anchor. Fractions of the size are
    // cut off, since a picture has whole pixels.
    Sprite* solid(Node* parent, const std::string& name, test::Rgba c, Vec2 at, Size size = {100, 100}) {
        Sprite* s = Sprite::create(solidPng(name, static_cast<int>(size.width), static_cast<int>(size.height), c));
        EXPECT_NE(s, nullptr);
        s->setPosition(at);
        parent->addChild(s);
        return s;
    }
};

TEST_F(Drawing, HalfTransparentPicturesBlendPremultipliedOverWhatIsBelow) {
    Scene* s = runScene();
    solid(s, "white.png", {255, 255, 255, 255}, {384, 512}, {768, 1024});
    solid(s, "red-half.png", {255, 0, 0, 128}, {384, 512}, {200, 200});
    Image screen = drawScreen();
    // Straight (255, 0, 0, 128) over white: 128 of red plus 127/255 of white.
    EXPECT_TRUE(test::near(test::pixel(screen, 300, 500), {255, 127, 127, 255}, 3)) << test::pixel(screen, 300, 500);
    // The red square is 200 units wide, about 156 pixels, so it covers x from 222 to 378. This
    // corner shows the white alone.
    EXPECT_EQ(test::pixel(screen, 10, 10), (test::Rgba{255, 255, 255, 255}));
}

TEST_F(Drawing, TheDesignSpaceFillsTheSurfaceWithYUp) {
    Scene* s = runScene();
    Sprite* corner = solid(s, "green.png", {0, 255, 0, 255}, {0, 0}, {76.8f, 102.4f});
    corner->setAnchor({0, 0});
    // A tenth of the design width and height, at the bottom left: 60 x 100 surface pixels.
    EXPECT_EQ(screenPixel(5, 5), (test::Rgba{0, 255, 0, 255}));
    EXPECT_EQ(screenPixel(55, 95), (test::Rgba{0, 255, 0, 255}));
    // Just past the top right corner of the sprite. The next check is near the top edge of the
    // surface and would be green if y ran the other way: screenPixel() counts rows from the
    // bottom.
    EXPECT_EQ(screenPixel(65, 105).g, 0);
    EXPECT_EQ(screenPixel(5, 990).g, 0);
    EXPECT_EQ(director().designToSurface({0, 0}), Vec2(0, 1000));
}

TEST_F(Drawing, RenderTargetReadsBackTopRowFirstOnePixelPerUnit) {
    runScene();
    Ptr<RenderTarget> rt = RenderTarget::create(40, 20);
    ASSERT_TRUE(rt);
    // Not part of the scene, so the Ptr keeps it alive while it is drawn into the target.
    Ptr<Node> picture = Node::create();
    // Covers y from 10 to 20 with y up, the upper half of the target. Read back with the top row
    // first, that is rows 0 to 9.
    Sprite* top = solid(picture, "blue.png", {0, 0, 255, 255}, {0, 10}, {40, 10});
    top->setAnchor({0, 0});
    rt->beginWithClear({1, 0, 0, 1});
    rt->drawNode(picture);
    rt->end();
    Image img = rt->readImage();
    ASSERT_EQ(img.width(), 40);
    ASSERT_EQ(img.height(), 20);
    EXPECT_EQ(test::pixel(img, 3, 2), (test::Rgba{0, 0, 255, 255}));   // upper half: the blue strip
    EXPECT_EQ(test::pixel(img, 3, 17), (test::Rgba{255, 0, 0, 255}));  // lower half: the clear colour
    EXPECT_TRUE(errors().empty());
}

TEST_F(Drawing, ClippingWithAnAlphaThresholdWorksInsideARenderTarget) {
    runScene();
    // A stencil whose left half is opaque and right half nearly clear: only the left half clips through.
    std::vector<uint8_t> px(40 * 20 * 4);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            uint8_t* p = &px[static_cast<size_t>(y * 40 + x) * 4];
            p[0] = p[1] = p[2] = 255;
            // 200/255 is 0.78, below the threshold of 0.95 set further down, yet well above zero.
            // The right half is thus cut by the threshold itself and not by being transparent.
            p[3] = x < 20 ? 255 : 200;
        }
    Ptr<Texture> maskTexture = Texture::createWithImage(Image(40, 20, px, false));
    Sprite* mask = Sprite::createWithTexture(maskTexture);
    mask->setAnchor({0, 0});
    Ptr<ClippingNode> clip = ClippingNode::create(mask);
    clip->setAlphaThreshold(0.95f);
    Sprite* paint = solid(clip, "paint.png", {0, 255, 0, 255}, {0, 0}, {40, 20});
    paint->setAnchor({0, 0});

    Ptr<RenderTarget> rt = RenderTarget::create(40, 20);
    rt->beginWithClear({0, 0, 0, 0});
    rt->drawNode(clip);
    rt->end();
    Image img = rt->readImage();
    EXPECT_EQ(test::pixel(img, 5, 10), (test::Rgba{0, 255, 0, 255}));
    EXPECT_EQ(test::pixel(img, 30, 10), (test::Rgba{0, 0, 0, 0}));
    // The same stencil inverted shows the other half.
    clip->setInverted(true);
    // Cleared again, or the green left over from the first pass would still be there in the left
    // half.
    rt->beginWithClear({0, 0, 0, 0});
    rt->drawNode(clip);
    rt->end();
    img = rt->readImage();
    EXPECT_EQ(test::pixel(img, 5, 10).a, 0);
    EXPECT_EQ(test::pixel(img, 30, 10), (test::Rgba{0, 255, 0, 255}));
}

TEST_F(Drawing, ARenderTargetAsANodeIsCentredOnItsPosition) {
    Scene* s = runScene();
    Ptr<RenderTarget> rt = RenderTarget::create(76, 102);
    rt->beginWithClear({0, 0, 1, 1});
    rt->end();
    rt->setPosition(384, 512);
    s->addChild(rt);
    Image screen = drawScreen();
    EXPECT_EQ(test::pixel(screen, 300, 500), (test::Rgba{0, 0, 255, 255}));
    // Centred, the target is about 100 pixels high and covers rows 450 to 550, so row 440 lies
    // outside. With its lower left corner on the position it would reach from row 500 up to 400,
    // and this pixel would be blue.
    EXPECT_EQ(test::pixel(screen, 300, 440).b, 0);
}

TEST_F(Drawing, SpritesOfOneTextureShareADrawAndHiddenOnesCostNone) {
    Scene* s = runScene();
    std::string file = solidPng("dot.png", 8, 8, {255, 255, 255, 255});
    for (int i = 0; i < 50; ++i) {
        Sprite* dot = Sprite::create(file);
        dot->setPosition(static_cast<float>(i * 10), 100);
        s->addChild(dot);
    }
    drawScreen();
    // All fifty quads go out in one call, because the sprites come from the same file and so share
    // a texture.
    EXPECT_EQ(director().renderer().lastFrame().drawCalls, 1u);
    EXPECT_EQ(director().renderer().lastFrame().quads, 50u);

    // Each of these three has a picture of its own, so if one were drawn it could not join the
    // dots' batch and the count would rise above 1. They are skipped for different reasons: not
    // visible, zero scale, zero opacity.
    Sprite* hidden = solid(s, "a.png", {1, 2, 3, 255}, {10, 10});
    hidden->setVisible(false);
    Sprite* flat = solid(s, "b.png", {1, 2, 3, 255}, {10, 10});
    flat->setScale(0);
    Sprite* clear = solid(s, "c.png", {1, 2, 3, 255}, {10, 10});
    clear->setOpacity(0);
    drawScreen();
    EXPECT_EQ(director().renderer().lastFrame().drawCalls, 1u);
}

TEST_F(Drawing, ThinLinesSurviveAQuarterSizeDraw) {
    Scene* s = runScene();
    // A one-pixel dark line on a clear 256 square, drawn at a quarter of its size.
    std::vector<uint8_t> px(256 * 256 * 4, 0);
    for (int x = 0; x < 256; ++x) {
        // Row 128, the middle one. The colour stays 0, so raising alpha makes the pixel opaque
        // black.
        uint8_t* p = &px[static_cast<size_t>(128 * 256 + x) * 4];
        p[3] = 255;
    }
    std::string file = writableDir() + "/line.png";
    ASSERT_TRUE(Image(256, 256, px, false).savePng(file, true));
    solid(s, "white-bg.png", {255, 255, 255, 255}, {384, 512}, {768, 1024});
    Sprite* line = Sprite::create(file);
    line->setPosition(384, 512);
    // At this scale about four picture rows share one screen row. Sampling a single texel per
    // pixel could miss the line altogether, while averaging keeps a part of it.
    line->setScale(0.25f);
    s->addChild(line);
    Image screen = drawScreen();
    int darkest = 255;
    for (int y = 480; y < 520; ++y) darkest = std::min<int>(darkest, test::pixel(screen, 300, y).r);
    // One black row averaged with three clear ones over white gives about 191, and split between
    // two screen rows about 223. Both are under the limit, and a lost line would leave 255.
    EXPECT_LT(darkest, 235) << "the line vanished";
}

TEST_F(Drawing, EmptyingTheTextureCacheKeepsTexturesThatSpritesHold) {
    Scene* s = runScene();
    Sprite* sp = solid(s, "kept.png", {0, 0, 255, 255}, {384, 512}, {768, 1024});
    // The cache lets go of its textures, but the sprite still holds its own. Drawing the next
    // frame must not put that texture back, so the size below stays 0.
    director().textures().clear();
    frames(1);
    EXPECT_EQ(director().textures().size(), 0u);
    EXPECT_EQ(screenPixel(300, 500), (test::Rgba{0, 0, 255, 255}));
    EXPECT_NE(sp->texture(), nullptr);
}

TEST_F(Drawing, ReTexturingKeepsSizeWhileANewFileTakesItsOwn) {
    runScene();
    Sprite* sp = Sprite::create(solidPng("big.png", 100, 50, {255, 0, 0, 255}));
    sp->setTextureRect({0, 0, 60, 40});
    Texture* other = director().textures().add(solidPng("other.png", 30, 30, {0, 255, 0, 255}));
    // The rect of 60 x 40 is larger than this 30 x 30 texture and is kept all the same:
    // setTexture() swaps the picture and leaves the geometry, whereas setImage() below takes the
    // size of the new file.
    sp->setTexture(other);
    EXPECT_EQ(sp->contentSize(), Size(60, 40));
    EXPECT_EQ(sp->textureRect(), Rect(0, 0, 60, 40));
    EXPECT_TRUE(sp->setImage(solidPng("small.png", 20, 10, {0, 0, 255, 255})));
    EXPECT_EQ(sp->contentSize(), Size(20, 10));
}

TEST_F(Drawing, PerSpriteUniformsReachTheShader) {
    Scene* s = runScene();
    Program* tinted = Program::create(kSpriteVertexShader, R"(
        precision mediump float;
        uniform sampler2D u_texture;
        uniform float u_gain;
        varying vec2 v_texCoord;
        varying vec4 v_color;
        void main() { gl_FragColor = vec4(texture2D(u_texture, v_texCoord).rgb * u_gain, 1.0); })");
    ASSERT_NE(tinted, nullptr);
    director().programs().add("gain", tinted);
    Sprite* a = solid(s, "grey-a.png", {200, 200, 200, 255}, {100, 500});
    Sprite* b = solid(s, "grey-b.png", {200, 200, 200, 255}, {400, 500});
    a->setProgram(tinted);
    b->setProgram(tinted);
    // Both sprites use the same program with different values, so the uniform has to be set again
    // for each sprite and not once for the program. One value is stored, the other is set by a
    // callback that is given the uniform's location at draw time.
    a->programState().setFloat("u_gain", 0.5f);
    b->programState().setCallback("u_gain", [](int location) { glUniform1f(location, 1.0f); });
    Image screen = drawScreen();
    // Design (100, 500) is pixel 78 across and 488 up. The screen image starts with its top row,
    // hence 1000 - 488. Grey 200 times 0.5 gives 100; the other sprite, with a gain of 1, keeps
    // its 200.
    EXPECT_TRUE(test::near(test::pixel(screen, 78, 1000 - 488), {100, 100, 100, 255}, 2));
    EXPECT_TRUE(test::near(test::pixel(screen, 312, 1000 - 488), {200, 200, 200, 255}, 2));
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

using FrameAnimations = test::EngineTest;

TEST_F(FrameAnimations, FramesFromFilesTakeTheirOwnSizeAndTheLastOneStays) {
    Scene* s = runScene();
    std::vector<std::string> files = {solidPng("f1.png", 10, 10, {255, 0, 0, 255}),
                                      solidPng("f2.png", 20, 30, {0, 255, 0, 255}),
                                      solidPng("f3.png", 40, 5, {0, 0, 255, 255})};
    Sprite* sprite = Sprite::create(files[0]);
    s->addChild(sprite);
    Animation* anim = Animation::create(files, 0.5f);
    EXPECT_EQ(anim->duration(), 1.5f);
    sprite->run(animate(anim));
    // Frames last 0.5 s each, so 0.6 s is inside the second one. The further second makes 1.6 s,
    // past the end at 1.5 s, where the last frame must stay and the action must be gone.
    wait(0.6f);
    EXPECT_EQ(sprite->contentSize(), Size(20, 30));
    wait(1.0f);
    EXPECT_EQ(sprite->contentSize(), Size(40, 5));
    EXPECT_EQ(sprite->runningActionCount(), 0u);

    // Restoring the first frame at the end, when asked.
    Animation* back = Animation::create(files, 0.1f);
    back->setRestoreOriginalFrame(true);
    sprite->run(animate(back));
    wait(0.5f);
    EXPECT_EQ(sprite->contentSize(), Size(40, 5));
    EXPECT_EQ(Sprite::createEmpty()->contentSize(), Size(0, 0));
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

using GlErrors = test::EngineTest;

TEST_F(GlErrors, AGlErrorIsReportedThroughTheLogAfterTheFrame) {
    runScene();
    // A first frame without errors shows that the one reported below comes from the bad call and
    // was not already pending.
    drawScreen();
    EXPECT_TRUE(errors().empty());
    glEnable(0x1234);  // not a capability: GL_INVALID_ENUM
    // GL keeps an error flag until somebody asks for it, so a mistake made between frames is still
    // there to be found when this frame is done.
    drawScreen();
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("GL error 0x0500"), std::string::npos) << errors()[0];
}

}  // namespace
}  // namespace velmora
