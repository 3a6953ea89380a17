#include "engine/render/frame_damage.hpp"

#include <algorithm>

namespace pawtel {
namespace {

bool SameDraw(const FrameDamage::Footprint& a, const FrameDamage::Footprint& b) {
    return a.signature == b.signature && a.box.low == b.box.low && a.box.high == b.box.high;
}

}  // namespace

void FrameDamage::Begin(glm::ivec2 viewport) {
    viewport_ = viewport;
    current_.clear();
}

void FrameDamage::Add(uint64_t signature, Box box) {
    current_.push_back({signature, box});
}

void FrameDamage::Grow(Box& into, const Box& box) {
    if (box.Empty()) {
        return;
    }
    if (into.Empty()) {
        into = box;
        return;
    }
    into.low = glm::min(into.low, box.low);
    into.high = glm::max(into.high, box.high);
}

FrameDamage::Box FrameDamage::Changed() const {
    const Box whole{{0, 0}, viewport_};
    if (!previousValid_ || previousViewport_ != viewport_) {
        return whole;
    }
    const size_t shorter = std::min(current_.size(), previous_.size());
    size_t head = 0;
    while (head < shorter && SameDraw(current_[head], previous_[head])) {
        ++head;
    }
    size_t tail = 0;
    while (tail < shorter - head &&
           SameDraw(current_[current_.size() - 1 - tail], previous_[previous_.size() - 1 - tail])) {
        ++tail;
    }
    Box changed;
    for (size_t i = head; i < current_.size() - tail; ++i) {
        Grow(changed, current_[i].box);
    }
    for (size_t i = head; i < previous_.size() - tail; ++i) {
        Grow(changed, previous_[i].box);
    }
    if (changed.Empty()) {
        return {};
    }
    return {glm::max(changed.low, whole.low), glm::min(changed.high, whole.high)};
}

void FrameDamage::Commit() {
    std::swap(previous_, current_);
    previousViewport_ = viewport_;
    previousValid_ = true;
}

}  // namespace pawtel
