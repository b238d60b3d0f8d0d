#pragma once
// Small trees built by hand: a node with a rectangle of art that takes touches.
#include "engine/Node.h"

namespace testing_support {

inline eng::NodePtr box(const std::string& name, float x, float y, float w, float h) {
    auto n = std::make_shared<eng::Node>(name);
    n->setPosition(x, y);
    auto art = std::make_shared<eng::Node>("", eng::NodeKind::Art);
    art->hitArea = {0, 0, w, h};
    art->pictureRect = {0, 0, w, h};
    n->addChild(art);
    return n;
}

}  // namespace testing_support
