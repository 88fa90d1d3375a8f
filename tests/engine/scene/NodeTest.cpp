// The scene graph's rules: drawing order, transforms, boxes, opacity and lifetime.

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace velmora {
namespace {

using Nodes = test::EngineTest;

TEST_F(Nodes, ChildrenDrawByZThenOrderOfAddingAndANewZGoesLast) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    parent->addChild(d, -1);
    // d has z -1 and b has 0; a and c share 1, so a stays ahead because it was added first.
    EXPECT_EQ(parent->sortedChildren(), (std::vector<Node*>{d, b, a, c}));
    a->setZ(1);  // same z again: now last among its equals
    EXPECT_EQ(parent->sortedChildren(), (std::vector<Node*>{d, b, c, a}));
}

TEST_F(Nodes, TransformsUseClockwiseDegreesAboutTheAnchor) {
    Node* n = Node::create();
    n->setContentSize({100, 50});
    n->setAnchor({0.5f, 0.5f});
    n->setPosition(200, 300);
    // The position places the anchor, here the centre, so the corner is 200 - 50 = 150 and 300 -
    // 25 = 275.
    EXPECT_EQ(n->boundingBox(), Rect(150, 275, 100, 50));
    n->setRotation(90);  // clockwise with y up: the node's right edge points down
    // The point {100, 25} is the middle of the right edge, 50 to the right of the anchor. A
    // quarter turn clockwise puts it 50 below, at (200, 250).
    Vec2 right = n->nodeToParent().apply({100, 25});
    EXPECT_NEAR(right.x, 200, 1e-3);
    EXPECT_NEAR(right.y, 250, 1e-3);
    n->setRotation(0);
    n->setScale(2, 0.5f);
    // The scaled size is 200 by 25 about the same anchor: 200 - 100 = 100 and 300 - 12.5 = 287.5.
    EXPECT_EQ(n->boundingBox(), Rect(100, 287.5f, 200, 25));

    Node* parent = Node::create();
    parent->setPosition(10, 20);
    parent->setScale(2);
    parent->addChild(n);
    // The corner (100, 287.5) is doubled and shifted by the parent to (210, 595); going back must
    // undo both steps.
    Vec2 world = n->toWorldSpace({0, 0});
    EXPECT_EQ(n->toNodeSpace(world), Vec2(0, 0));
    EXPECT_EQ(parent->toNodeSpace({10, 20}), Vec2(0, 0));
}

TEST_F(Nodes, LayersAndScenesAreWindowSizedAndPivotOnTheirAnchor) {
    Layer* layer = Layer::create();
    Scene* scene = Scene::create();
    EXPECT_EQ(layer->contentSize(), Size(768, 1024));
    EXPECT_EQ(layer->anchor(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(scene->anchor(), Vec2(0.5f, 1.0f));
    // The position moves a layer as a whole: its lower-left corner goes there.
    layer->setPosition(0, 128);
    EXPECT_EQ(layer->toWorldSpace({0, 0}), Vec2(0, 128));
    // A squeezed scene keeps its top edge and frees the bottom.
    scene->setScaleY(0.9f);
    EXPECT_NEAR(scene->toWorldSpace({0, 1024}).y, 1024, 1e-3);
    // Scaling about the top edge leaves 1024 - 0.9 * 1024 = 102.4 free below.
    EXPECT_NEAR(scene->toWorldSpace({0, 0}).y, 102.4f, 1e-3);
}

TEST_F(Nodes, BoxesWithoutAreaContainNothingAndTouchingEdgesIntersect) {
    // Even its own corner is outside a box with no area, while a box with area includes its far
    // corner, as (15, 15) shows below.
    EXPECT_FALSE(Rect(10, 10, 0, 0).contains({10, 10}));
    EXPECT_FALSE(Rect(10, 10, 5, 0).contains({12, 10}));
    EXPECT_TRUE(Rect(10, 10, 5, 5).contains({15, 15}));
    // The two boxes share only the point (10, 10), which is enough; the last case leaves a gap of
    // half a unit.
    EXPECT_TRUE(Rect(0, 0, 10, 10).intersects(Rect(10, 10, 5, 5)));
    EXPECT_TRUE(Rect(0, 0, 10, 10).intersects(Rect(5, 5, 0, 0)));  // a point inside meets the box
    EXPECT_FALSE(Rect(0, 0, 10, 10).intersects(Rect(10.5f, 0, 5, 5)));
}

TEST_F(Nodes, OpacityReachesChildrenOnlyWhenAsked) {
    Node* holder = Node::create();
    Node* child = Node::create();
    holder->addChild(child);
    holder->setOpacity(0);
    EXPECT_EQ(child->displayedOpacity(), 255);
    holder->setCascadeOpacity(true);
    EXPECT_EQ(child->displayedOpacity(), 0);
    holder->setOpacity(128);
    child->setOpacity(128);
    // The opacities multiply: 128 * 128 / 255 is 64.25, stored as 64.
    EXPECT_EQ(child->displayedOpacity(), 64);
}

TEST_F(Nodes, AMovedNodeStaysAliveWithItsActions) {
    Scene* s = runScene();
    Node* a = Node::create();
    Node* b = Node::create();
    s->addChild(a);
    s->addChild(b);
    Node* n = Node::create();
    a->addChild(n);
    n->run(moveTo(1, {50, 0}));
    // Removal drops the parent's reference, so this one must be taken first or the node could die
    // before b adds it. Passing false keeps the move running, and it goes on under b.
    Ptr<Node> hold(n);
    n->removeFromParent(false);
    b->addChild(n);
    wait(1.0f);
    EXPECT_EQ(n->position(), Vec2(50, 0));
    EXPECT_EQ(n->parent(), b);
}

TEST_F(Nodes, AutoreleasedNodesDieAtTheEndOfTheFrameUnlessHeld) {
    struct Watched : Node {
        // The flag is held by reference and written in the destructor, so it must outlive the
        // node; both flags are locals declared before the nodes.
        explicit Watched(bool& gone) : gone_(gone) {}
        ~Watched() override { gone_ = true; }
        bool& gone_;
    };
    bool loose = false, held = false;
    autoreleased(new Watched(loose));
    // The pool's reference goes at the end of the frame; keep has its own, which leaves this node
    // alive.
    Ptr<Node> keep(autoreleased(new Watched(held)));
    frames(1);
    EXPECT_TRUE(loose);
    EXPECT_FALSE(held);
    // No other reference remains, so the node dies right here without waiting for another frame.
    keep.reset();
    EXPECT_TRUE(held);
}

TEST_F(Nodes, TagsAndNamesFindChildren) {
    Node* p = Node::create();
    Node* a = Node::create();
    // The third argument is a tag when it is a number and a name when it is a string.
    p->addChild(a, 2, 7);
    Node* b = Node::create();
    p->addChild(b, 0, "drop");
    EXPECT_EQ(p->childByTag(7), a);
    EXPECT_EQ(p->childByName("drop"), b);
    p->removeChildByTag(7);
    EXPECT_EQ(p->childByTag(7), nullptr);
    EXPECT_EQ(p->childCount(), 1u);
}

}  // namespace
}  // namespace velmora
