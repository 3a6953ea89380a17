#include "core/singleton.hpp"

#include <vector>

namespace pawtel {
namespace {

std::vector<std::function<void()>>& Destroyers() {
    static std::vector<std::function<void()>> destroyers;
    return destroyers;
}

}  // namespace

void SingletonRegistry::Record(std::function<void()> destroy) { Destroyers().push_back(std::move(destroy)); }

void SingletonRegistry::ResetForTest() {
    std::vector<std::function<void()>>& destroyers = Destroyers();
    // A destructor may touch another singleton and so record a new one; drain until empty.
    while (!destroyers.empty()) {
        std::function<void()> destroy = std::move(destroyers.back());
        destroyers.pop_back();
        destroy();
    }
}

int SingletonRegistry::Count() { return static_cast<int>(Destroyers().size()); }

}  // namespace pawtel
