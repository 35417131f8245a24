#pragma once

#include <atomic>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace rx {

// Base of the stream layer's shared objects (subscriptions, sources, kept elements): the count
// lives in the object, so a handle is one pointer and sharing needs no separate control block.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    void retain() const noexcept { m_refs.fetch_add(1, std::memory_order_relaxed); }
    // Out of line: every handle's destructor calls it, and it should cost its callers one call.
    void release() const noexcept;

protected:
    virtual ~RefCounted() = default;

private:
    mutable std::atomic<int> m_refs{0};
};

// A counted handle on a RefCounted object; copies share it, the last one deletes it.
template <class T>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    explicit Ref(T* p) noexcept : m_p(p) {
        if (m_p) m_p->retain();
    }
    Ref(const Ref& other) noexcept : Ref(other.m_p) {}
    Ref(Ref&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) noexcept : Ref(other.get()) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(Ref<U>&& other) noexcept : m_p(other.detach()) {}
    ~Ref() {
        if (m_p) m_p->release();
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(m_p, other.m_p);
        return *this;
    }

    T* get() const noexcept { return m_p; }
    T* operator->() const noexcept { return m_p; }
    T& operator*() const noexcept { return *m_p; }
    explicit operator bool() const noexcept { return m_p != nullptr; }
    // Gives up the handle without releasing it.
    T* detach() noexcept { return std::exchange(m_p, nullptr); }

    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.m_p == b.m_p; }

private:
    T* m_p = nullptr;
};

template <class T, class... A>
Ref<T> makeRef(A&&... args) {
    return Ref<T>(new T(std::forward<A>(args)...));
}

} // namespace rx
