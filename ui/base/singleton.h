// One instance of a type that keeps no state: made on first use, destroyed when the process ends.
#pragma once

template <class T>
class Singleton {
public:
    static T& GetSingleton() {
        static T instance;
        return instance;
    }
};
