#pragma once

#include "kit/list/IndexPath.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace kit {

class CollectionReusableView;
class View;
template <class Cell>
class ReusePool;

// The section headers, footers and other supplementary views a collection view shows, by kind and
// index path, and the spares of each kind that wait for the next element of their identifier.
class SupplementaryViews {
public:
    using Key = std::pair<QString, IndexPath>; // kind, path

    SupplementaryViews();
    ~SupplementaryViews();

    void registerFactory(const QString& kind, const QString& identifier, std::function<CollectionReusableView*()> make);
    // A spare, or a new view in `list`; nullptr (with a warning) when none is registered.
    CollectionReusableView* dequeue(View* list, const QString& kind, const QString& identifier);

    CollectionReusableView* at(const Key& key) const;
    void show(const Key& key, CollectionReusableView* view);
    // Puts away every view shown for a key not in `wanted`.
    void keepOnly(const std::set<Key>& wanted);
    void clear();
    // Deletes the views waiting for reuse (the list's destructor: they are its subviews).
    void deleteSpares();

private:
    ReusePool<CollectionReusableView>& pool(const QString& kind);
    void putAway(const Key& key, CollectionReusableView* view);

    std::map<QString, std::unique_ptr<ReusePool<CollectionReusableView>>> m_pools;
    std::map<Key, CollectionReusableView*> m_shown;
};

} // namespace kit
