#pragma once

#include <memory>
#include <mutex>

class QObject;

namespace rx {
class DisposeBag;
}

// Ties subscriptions to the life of their owner. `disposeBag()` is made on first use and ends
// with the owner; assigning a fresh bag ends everything the old one held, which is how an owner
// cancels all it subscribed.
class BVHasDisposeBag {
public:
    BVHasDisposeBag();
    virtual ~BVHasDisposeBag();
    BVHasDisposeBag(const BVHasDisposeBag&) = delete;
    BVHasDisposeBag& operator=(const BVHasDisposeBag&) = delete;

    rx::DisposeBag& disposeBag();
    void setDisposeBag(rx::DisposeBag&& bag);

private:
    std::recursive_mutex m_lock;
    std::unique_ptr<rx::DisposeBag> m_bag;
};

// The bag of screens and views: kept with the object (as a child object), made on first use and
// released with it. Separate from any other bag the object keeps. Thread-safe.
rx::DisposeBag& objectDisposeBag(QObject* owner);
void setObjectDisposeBag(QObject* owner, rx::DisposeBag&& bag);
