#include "engine/render/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace velmora {

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* c = new ClippingNode();
    c->init();
    c->setStencil(stencil);
    return autoreleased(c);
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil_ == stencil) return;
    // A stencil that is nobody's child runs (its actions too) while this node runs.
    if (stencil_ && !stencil_->parent() && stencil_->isRunning()) stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && isRunning() && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_ && !stencil_->parent() && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::visit(Renderer& renderer, const Affine& parent) {
    if (!visible() || scaleX() == 0 || scaleY() == 0) return;
    if (!stencil_ || !stencil_->visible()) {
        // Nothing to cut with: an inverted clip shows everything, a plain one nothing.
        if (inverted_) Node::visit(renderer, parent);
        return;
    }
    Affine world = nodeToParent().then(parent);
    renderer.beginStencilWrite(inverted_, threshold_);
    stencil_->visit(renderer, world);
    renderer.beginStencilTest();
    Node::visit(renderer, parent);
    renderer.endStencil();
}

}  // namespace velmora
