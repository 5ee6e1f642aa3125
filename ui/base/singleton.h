// One instance of a type that keeps no state, made on first use. It is never destroyed: exit() may come on another
// thread while the main thread still calls it.
#pragma once

template <class T>
class Singleton {
public:
    static T& GetSingleton() {
        static T& instance = *new T;
        return instance;
    }
};
