#include "engine/routines/routine_frame_pool.hpp"

#include <array>
#include <new>

namespace pawtel {
namespace {

// A free frame holds the link to the next free frame of its class.
struct FreeFrame {
    FreeFrame* next;
};

std::array<FreeFrame*, RoutineFramePool::CLASS_COUNT>& FreeLists() {
    static std::array<FreeFrame*, RoutineFramePool::CLASS_COUNT> lists{};
    return lists;
}

// Class c holds frames of up to (c + 1) * CLASS_BYTES bytes; CLASS_COUNT means "too large".
std::size_t ClassOf(std::size_t bytes) {
    return bytes == 0 ? 0 : (bytes - 1) / RoutineFramePool::CLASS_BYTES;
}

}  // namespace

void* RoutineFramePool::Take(std::size_t bytes) {
    const std::size_t sizeClass = ClassOf(bytes);
    if (sizeClass >= CLASS_COUNT) {
        return ::operator new(bytes);
    }
    FreeFrame*& head = FreeLists()[sizeClass];
    if (head == nullptr) {
        return ::operator new((sizeClass + 1) * CLASS_BYTES);
    }
    FreeFrame* frame = head;
    head = frame->next;
    return frame;
}

void RoutineFramePool::Give(void* frame, std::size_t bytes) noexcept {
    if (frame == nullptr) {
        return;
    }
    const std::size_t sizeClass = ClassOf(bytes);
    if (sizeClass >= CLASS_COUNT) {
        ::operator delete(frame);
        return;
    }
    FreeFrame*& head = FreeLists()[sizeClass];
    head = new (frame) FreeFrame{head};
}

}  // namespace pawtel
