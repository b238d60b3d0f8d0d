/*
 * Turns requests to rearrange the layers into a queue and drains it when nothing holds it back.
 * The public calls go through ask, which appends a Change and tries apply at once. If a touch or a
 * batch is holding, the change stays in changes_ until the stage's afterDelivery callback or the
 * end of a Batch calls apply again.
 */
#include "app/ScreenStack.h"

#include "engine/Log.h"
#include "engine/Stage.h"

namespace travelume {

ScreenStack::ScreenStack(eng::Node& host) : host_(host) {}

void ScreenStack::listenForTouches() {
    // Retried on each request, because the host may not be on a stage yet; once registered, the
    // flag prevents a second callback.
    if (listening_) return;
    eng::Stage* stage = host_.stage();
    if (!stage) return;
    listening_ = true;
    stage->afterDelivery(host_, [this] { apply(); });
}

bool ScreenStack::holding() const {
    if (batches_ > 0) return true;
    eng::Stage* stage = host_.stage();
    return stage && stage->delivering();
}

void ScreenStack::push(eng::NodePtr layer) { ask(Op::Push, std::move(layer)); }
void ScreenStack::remove(eng::Node& layer) { ask(Op::Remove, layer.self()); }
void ScreenStack::bringToFront(eng::Node& layer) { ask(Op::Front, layer.self()); }
void ScreenStack::show(eng::Node& layer) { ask(Op::Show, layer.self()); }
void ScreenStack::hide(eng::Node& layer) { ask(Op::Hide, layer.self()); }

void ScreenStack::ask(Op op, eng::NodePtr layer) {
    if (!layer) return;
    listenForTouches();
    changes_.push_back({op, std::move(layer)});
    apply();
}

void ScreenStack::run(const Change& c) {
    eng::Node& layer = *c.layer;
    switch (c.op) {
        case Op::Push: host_.addChild(c.layer); break;
        case Op::Remove:
            if (layer.parent() == &host_) host_.removeChild(layer);
            break;
        case Op::Front:
            layer.show();
            host_.addChild(c.layer);
            break;
        case Op::Show: layer.show(); break;
        case Op::Hide: layer.hide(); break;
    }
}

void ScreenStack::apply() {
    // A nested call returns at once, and the outer loop picks up what it queued.
    if (applying_ || holding() || changes_.empty()) return;
    applying_ = true;
    // Changes asked for by `onChanged` or by a layer's own reaction join this round.
    while (!changes_.empty()) {
        // Emptying the queue first lets run append new changes without disturbing this iteration.
        std::vector<Change> round = std::move(changes_);
        changes_.clear();
        for (const Change& c : round) {
            // Caught per change, so one failure neither drops the rest nor leaves applying_ set,
            // which would block later calls.
            try {
                run(c);
            } catch (const std::exception& e) {
                eng::log(std::string("Screens: ") + e.what());
            }
        }
        try {
            if (onChanged) onChanged();
        } catch (const std::exception& e) {
            eng::log(std::string("Screens: ") + e.what());
        }
    }
    applying_ = false;
}

}  // namespace travelume
