#pragma once

#include "kit/collection/CollectionViewDataSource.h"

namespace kit {
class View;
}

class LxGridViewFlowLayout;

// What a reorderable grid's data source may answer during a drag, besides canMoveItem and
// moveItem: whether the dragged item may take a place, and the moment to move it in the model.
class LxGridViewDataSource : public kit::CollectionViewDataSource {
public:
    virtual bool itemAtCanMoveTo(kit::CollectionView*, kit::IndexPath /*from*/, kit::IndexPath /*to*/) { return true; }
    virtual void itemAtWillMoveTo(kit::CollectionView*, kit::IndexPath /*from*/, kit::IndexPath /*to*/) {}
};

// The four moments of a drag, told to the grid's delegate.
class LxGridViewDelegateFlowLayout : public kit::CollectionViewDelegateFlowLayout {
public:
    virtual void dragWillBegin(kit::CollectionView*, LxGridViewFlowLayout*, kit::IndexPath) = 0;
    virtual void dragDidBegin(kit::CollectionView*, LxGridViewFlowLayout*, kit::IndexPath) = 0;
    virtual void dragWillEnd(kit::CollectionView*, LxGridViewFlowLayout*, kit::IndexPath) = 0;
    virtual void dragDidEnd(kit::CollectionView*, LxGridViewFlowLayout*, kit::IndexPath) = 0;
};

// A cell that gives its own drag image (a plain container holding a picture of the cell).
class LxGridDraggableCell {
public:
    virtual ~LxGridDraggableCell() = default;
    virtual kit::View* snapshotView() = 0;
};
