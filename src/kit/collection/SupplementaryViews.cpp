/*
 * Keeps the supplementary views on show by key and reuses the others through one pool per kind. A
 * view comes from dequeue(), is recorded by show(), and returns to its pool when keepOnly() no
 * longer finds its key wanted.
 */
#include "kit/collection/SupplementaryViews.h"

#include "kit/collection/CollectionReusableView.h"
#include "kit/list/ReusePool.h"

#include <QDebug>

namespace kit {

namespace {

constexpr int sparesPerIdentifier = 4;

} // namespace

SupplementaryViews::SupplementaryViews() = default;
SupplementaryViews::~SupplementaryViews() = default;

void SupplementaryViews::registerFactory(const QString& kind, const QString& identifier,
                                         std::function<CollectionReusableView*()> make) {
    pool(kind).registerFactory(identifier, std::move(make));
}

CollectionReusableView* SupplementaryViews::dequeue(View* list, const QString& kind, const QString& identifier) {
    bool fresh = false;
    CollectionReusableView* v = pool(kind).dequeue(identifier, &fresh);
    if (!v) {
        qWarning() << "CollectionView: no" << kind << "view registered as" << identifier;
        return nullptr;
    }
    // Only a newly made view has to be added to the list; recycled ones were added when they were
    // new. It starts hidden so that it does not appear before it is placed.
    if (fresh) {
        list->addSubview(v);
        v->setHidden(true);
    }
    return v;
}

CollectionReusableView* SupplementaryViews::at(const Key& key) const {
    const auto it = m_shown.find(key);
    return it == m_shown.end() ? nullptr : it->second;
}

void SupplementaryViews::show(const Key& key, CollectionReusableView* view) { m_shown[key] = view; }

void SupplementaryViews::keepOnly(const std::set<Key>& wanted) {
    for (auto it = m_shown.begin(); it != m_shown.end();) {
        if (wanted.contains(it->first)) {
            ++it;
            continue;
        }
        // The key is a reference into the map entry, so the view must be put away before the entry
        // is erased.
        putAway(it->first, it->second);
        it = m_shown.erase(it);
    }
}

// An empty wanted set sends each shown view back to its pool.
void SupplementaryViews::clear() { keepOnly({}); }

void SupplementaryViews::deleteSpares() {
    for (auto& [kind, pool] : m_pools) pool->clear();
}

ReusePool<CollectionReusableView>& SupplementaryViews::pool(const QString& kind) {
    // The lookup inserts a null pointer for a new kind, which is filled at once, so the pools need
    // no setup.
    auto& p = m_pools[kind];
    if (!p) p = std::make_unique<ReusePool<CollectionReusableView>>(sparesPerIdentifier);
    return *p;
}

void SupplementaryViews::putAway(const Key& key, CollectionReusableView* view) {
    view->setHidden(true);
    pool(key.first).recycle(view);
}

} // namespace kit
