#pragma once
// Shows its children only where its stencil node draws, through the stencil buffer; with an alpha threshold below 1,
// only the stencil's texels above the threshold count. The stencil is drawn with this node's transform and is not a
// child: the same node may also be drawn elsewhere. Works on screen and inside a render target; clipping nodes nest.

#include "engine/scene/Node.h"

namespace velmora {

class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);  // autoreleased
    Node* stencil() const { return stencil_; }
    void setStencil(Node* stencil);
    float alphaThreshold() const { return threshold_; }
    void setAlphaThreshold(float t) { threshold_ = t; }  // 1: the stencil's whole quads count
    bool inverted() const { return inverted_; }
    void setInverted(bool on) { inverted_ = on; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Affine& parent) override;

private:
    Ptr<Node> stencil_;
    float threshold_ = 1;
    bool inverted_ = false;
};

}  // namespace velmora
