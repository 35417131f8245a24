#pragma once

#include <mutex>

// How work on another thread reaches an object that the main thread may destroy meanwhile. A weak
// hold tells such work only that the object was alive when it looked, not that it stays alive while
// the work runs. A run through with() reaches the object while it lives, and end(), the first thing
// its destructor does, waits for a run in progress: the object's members outlast every run. Runs
// nest (a run may start another on its thread); work that waits for the destroying thread must not
// run inside one.
template <class T>
class BVLifeline {
public:
    explicit BVLifeline(T* target) : m_target(target) {}
    BVLifeline(const BVLifeline&) = delete;
    BVLifeline& operator=(const BVLifeline&) = delete;

    template <class Work>
    void with(Work&& work) {
        std::lock_guard lock(m_mutex);
        if (m_target) work(*m_target);
    }
    void end() {
        std::lock_guard lock(m_mutex);
        m_target = nullptr;
    }

private:
    std::recursive_mutex m_mutex;
    T* m_target;
};
