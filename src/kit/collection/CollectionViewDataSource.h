#pragma once

#include "kit/Geometry.h"
#include "kit/list/ContextMenu.h"
#include "kit/list/IndexPath.h"
#include "kit/scroll/ScrollViewDelegate.h"

#include <QSizeF>
#include <QString>
#include <optional>

namespace kit {

class CollectionView;
class CollectionViewCell;
class CollectionViewLayout;
class CollectionReusableView;

// The items of a collection view.
class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;
    virtual int numberOfSections(CollectionView*) { return 1; }
    virtual int numberOfItems(CollectionView*, int section) = 0;
    // Usually dequeueReusableCell, configured for the item.
    virtual CollectionViewCell* cellForItem(CollectionView*, IndexPath) = 0;
    // Section headers and footers (and any other kind a layout asks for).
    virtual CollectionReusableView* viewForSupplementaryElement(CollectionView*, const QString& /*kind*/, IndexPath) {
        return nullptr;
    }
    virtual bool canMoveItem(CollectionView*, IndexPath) { return false; }
    // The user dropped an item elsewhere; the data follows.
    virtual void moveItem(CollectionView*, IndexPath /*from*/, IndexPath /*to*/) {}
};

// Events of a collection view; every method is optional.
class CollectionViewDelegate : public ScrollViewDelegate {
public:
    virtual bool shouldHighlightItem(CollectionView*, IndexPath) { return true; }
    virtual void didHighlightItem(CollectionView*, IndexPath) {}
    virtual void didUnhighlightItem(CollectionView*, IndexPath) {}
    virtual bool shouldSelectItem(CollectionView*, IndexPath) { return true; }
    virtual void didSelectItem(CollectionView*, IndexPath) {}
    virtual void didDeselectItem(CollectionView*, IndexPath) {}
    virtual void willDisplayCell(CollectionView*, CollectionViewCell*, IndexPath) {}
    virtual void didEndDisplayingCell(CollectionView*, CollectionViewCell*, IndexPath) {}
    // A long press on an item: its menu, or none.
    virtual std::optional<ContextMenuConfiguration> contextMenu(CollectionView*, IndexPath) { return std::nullopt; }
    // The user tapped the preview of `menu`; the menu has closed.
    virtual void willPerformPreviewAction(CollectionView*, const ContextMenuConfiguration& /*menu*/) {}
    // While reordering: where the moved item may go when the finger is over `proposed`.
    virtual IndexPath targetIndexPathForMove(CollectionView*, IndexPath /*original*/, IndexPath proposed) {
        return proposed;
    }
};

// Sizes a flow layout asks its collection view's delegate for; nullopt keeps the layout's own.
class CollectionViewDelegateFlowLayout : public CollectionViewDelegate {
public:
    virtual std::optional<QSizeF> sizeForItem(CollectionView*, CollectionViewLayout*, IndexPath) { return {}; }
    virtual std::optional<Insets> insetForSection(CollectionView*, CollectionViewLayout*, int) { return {}; }
    virtual std::optional<double> minimumLineSpacing(CollectionView*, CollectionViewLayout*, int) { return {}; }
    virtual std::optional<double> minimumInteritemSpacing(CollectionView*, CollectionViewLayout*, int) { return {}; }
    virtual std::optional<QSizeF> referenceSizeForHeader(CollectionView*, CollectionViewLayout*, int) { return {}; }
    virtual std::optional<QSizeF> referenceSizeForFooter(CollectionView*, CollectionViewLayout*, int) { return {}; }
};

} // namespace kit
