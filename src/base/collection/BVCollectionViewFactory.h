#pragma once

namespace kit {
class CollectionView;
}

// The list every collection screen of the app shows: a right-to-left aware flow layout, a clear
// background, a vertical bounce even when the content is short, and room at the bottom for the
// tab bar. The screen adds its refresh controls and empty state and keeps the view.
class BVCollectionViewFactory {
public:
    static kit::CollectionView* makeListCollectionView();
};
