#pragma once

#include <functional>

namespace pawtel {

// Records every singleton in the order it was created, so that a test can tear them all down
// (newest first, so a manager goes before the managers it created) and start from a clean slate.
class SingletonRegistry {
public:
    static void Record(std::function<void()> destroy);
    static void ResetForTest();
    static int Count();
};

class ISingleton {
public:
    virtual ~ISingleton() = default;
};

// A process-wide manager created on first use and never destroyed in a running game.
template <class T>
class Singleton : public ISingleton {
public:
    static T& Instance() {
        if (instance_ == nullptr) {
            instance_ = new T();
            SingletonRegistry::Record([] {
                delete instance_;
                instance_ = nullptr;
            });
        }
        return *instance_;
    }

    static bool Exists() { return instance_ != nullptr; }

protected:
    Singleton() = default;

private:
    static inline T* instance_ = nullptr;
};

}  // namespace pawtel
