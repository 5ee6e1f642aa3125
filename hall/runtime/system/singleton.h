// The one process-wide object of a class, created on first use. Main thread only.
#pragma once

#include <utility>

namespace LxGame {

// It is not destroyed at exit, because other objects still use it from their own destructors.
template <class T>
class Singleton {
public:
    static T& Get() {
        if (!s_instance) s_instance = new T;
        return *s_instance;
    }

    static void Release() { delete std::exchange(s_instance, nullptr); }

private:
    static inline T* s_instance = nullptr;
};

}  // namespace LxGame
