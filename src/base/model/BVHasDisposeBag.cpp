/*
 * Makes dispose bags on first use and ties them to an owner, as a member for subclasses and as a
 * named child object for a QObject. Replacing a bag assigns into the existing one, so a reference
 * handed out earlier still names the bag in use.
 */
#include "base/model/BVHasDisposeBag.h"

#include "rx/DisposeBag.h"

#include <QObject>

BVHasDisposeBag::BVHasDisposeBag() = default;

BVHasDisposeBag::~BVHasDisposeBag() {
    std::lock_guard guard(m_lock);
    m_bag.reset();
}

rx::DisposeBag& BVHasDisposeBag::disposeBag() {
    std::lock_guard guard(m_lock);
    if (!m_bag) m_bag = std::make_unique<rx::DisposeBag>();
    return *m_bag;
}

void BVHasDisposeBag::setDisposeBag(rx::DisposeBag&& bag) {
    std::lock_guard guard(m_lock);
    if (!m_bag) m_bag = std::make_unique<rx::DisposeBag>();
    *m_bag = std::move(bag);
}

namespace {

// Holds the bag as a child of its owner, so that it goes when the owner goes.
class BagHolder : public QObject {
public:
    explicit BagHolder(QObject* owner) : QObject(owner) { setObjectName(key()); }
    static QString key() { return QStringLiteral("bv.objectDisposeBag"); }
    rx::DisposeBag bag;
};

// One lock for all owners, since finding and adding a holder must be one step; otherwise two
// callers could each add one.
std::recursive_mutex& holdersLock() {
    static std::recursive_mutex lock;
    return lock;
}

BagHolder* holderOf(QObject* owner) {
    // The name is compared first and the cast then confirms the type, as an unrelated child could
    // carry the same name.
    for (QObject* child : owner->children())
        if (child->objectName() == BagHolder::key())
            if (auto* holder = dynamic_cast<BagHolder*>(child)) return holder;
    // The owner deletes its children, so nobody else has to free this holder.
    return new BagHolder(owner);
}

} // namespace

rx::DisposeBag& objectDisposeBag(QObject* owner) {
    std::lock_guard guard(holdersLock());
    return holderOf(owner)->bag;
}

void setObjectDisposeBag(QObject* owner, rx::DisposeBag&& bag) {
    std::lock_guard guard(holdersLock());
    holderOf(owner)->bag = std::move(bag);
}
