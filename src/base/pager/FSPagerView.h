#pragma once

#include "base/pager/FSPagerViewLayout.h"
#include "base/pager/FSPagerViewTransformer.h"
#include "kit/View.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "rx/Disposable.h"

#include <QPointer>

#include <map>
#include <memory>
#include <optional>

class FSPagerCollectionView;
class FSPagerViewCell;
class FSPagerViewDataSource;
class FSPagerViewDelegate;

// The paging carousel: one caller-supplied cell per item, one item centred at a time, optionally
// endless in both directions and advancing by itself on a timer. Callers speak item indexes only;
// the sections of the endless strip stay inside. It is the data source and the delegate of its
// own collection view, which its layout drives.
class FSPagerView : public kit::View, public kit::CollectionViewDataSource, public kit::CollectionViewDelegate {
    Q_OBJECT
public:
    explicit FSPagerView(QWidget* parent = nullptr);
    ~FSPagerView() override;

    // Not owned: the caller keeps them alive or clears them first.
    FSPagerViewDataSource* dataSource = nullptr;
    FSPagerViewDelegate* delegate = nullptr;

    ScrollDirection scrollDirection() const { return m_scrollDirection; }
    void setScrollDirection(ScrollDirection d);
    // Seconds; 0 (the default) slides nothing.
    double automaticSlidingInterval() const { return m_automaticSlidingInterval; }
    void setAutomaticSlidingInterval(double seconds);
    double interitemSpacing() const { return m_interitemSpacing; }
    void setInteritemSpacing(double spacing);
    QSizeF itemSize() const { return m_itemSize; } // zero: items as large as the view
    void setItemSize(QSizeF size);
    bool isInfinite() const { return m_isInfinite; }
    void setInfinite(bool on);
    // Pages a flick travels; 0 means by its speed.
    unsigned decelerationDistance = 1;
    bool isScrollEnabled() const;
    void setScrollEnabled(bool on);
    bool bounces() const;
    void setBounces(bool on);
    bool alwaysBounceHorizontal() const;
    void setAlwaysBounceHorizontal(bool on);
    bool alwaysBounceVertical() const;
    void setAlwaysBounceVertical(bool on);
    bool removesInfiniteLoopForSingleItem() const { return m_removesInfiniteLoopForSingleItem; }
    void setRemovesInfiniteLoopForSingleItem(bool on);
    FSPagerViewTransformer* transformer() const { return m_transformer.get(); }
    // The pager keeps the transformer and becomes its carousel; none takes the effects away.
    void setTransformer(std::shared_ptr<FSPagerViewTransformer> transformer);
    // Shown behind the items, over the pager's whole bounds; a former one is left where it is.
    kit::View* backgroundView() const { return m_backgroundView; }
    void setBackgroundView(kit::View* view);
    bool isTracking() const;
    // The current page as a real number in [0, numberOfItems).
    double scrollOffset() const;
    int currentIndex = 0;

    void registerCell(const QString& identifier, std::function<FSPagerViewCell*()> make);
    template <class Cell>
    void registerCell(const QString& identifier) {
        registerCell(identifier, [identifier] { return new Cell(identifier); });
    }
    // For the data source, while it is asked for the cell of `index`.
    FSPagerViewCell* dequeueReusableCell(const QString& identifier, int index);
    void reloadData();
    void selectItem(int index, bool animated);
    void deselectItem(int index, bool animated);
    // The index must lie in 0 ..< numberOfItems; anything else is a programming error.
    void scrollToItem(int index, bool animated);
    // The item a shown cell stands for, or notFound.
    int indexForCell(const FSPagerViewCell* cell) const;
    static constexpr int notFound = std::numeric_limits<int>::max();
    FSPagerViewCell* cellForItem(int index) const;

    int numberOfItems() const { return m_numberOfItems; }
    int numberOfSections() const { return m_numberOfSections; }
    // What the layout prepares from (reads the item count from the data source).
    FSPagerViewLayout::Input layoutInput();
    kit::IndexPath centredIndexPath() const;
    kit::IndexPath nearestIndexPath(int index) const;
    bool isAutoSliding() const { return bool(m_timer); }
    FSPagerViewLayout& collectionViewLayout() { return *m_layout; }
    FSPagerCollectionView* collectionView() const { return m_collectionView; }
    FSPagerEffectContext effectContext() const;

    // The auto-slide step.
    void flipNext();

    void layoutSubviews() override;

    // The collection view's questions and events.
    int numberOfSections(kit::CollectionView*) override;
    int numberOfItems(kit::CollectionView*, int section) override;
    kit::CollectionViewCell* cellForItem(kit::CollectionView*, kit::IndexPath path) override;
    bool shouldHighlightItem(kit::CollectionView*, kit::IndexPath path) override;
    void didHighlightItem(kit::CollectionView*, kit::IndexPath path) override;
    bool shouldSelectItem(kit::CollectionView*, kit::IndexPath path) override;
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override;
    void willDisplayCell(kit::CollectionView*, kit::CollectionViewCell* cell, kit::IndexPath path) override;
    void didEndDisplayingCell(kit::CollectionView*, kit::CollectionViewCell* cell, kit::IndexPath path) override;
    void scrollViewDidScroll(kit::ScrollView*) override;
    void scrollViewWillBeginDragging(kit::ScrollView*) override;
    void scrollViewWillEndDragging(kit::ScrollView*, QPointF velocity, QPointF* targetContentOffset) override;
    void scrollViewDidEndDragging(kit::ScrollView*, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(kit::ScrollView*) override;
    void scrollViewDidEndScrollingAnimation(kit::ScrollView*) override;

protected:
    bool event(QEvent* e) override;

private:
    void invalidateLayout(bool reprepare);
    int computeSections();
    int indexOf(kit::IndexPath path) const;
    void startAutoSlideTimer();
    void stopAutoSlideTimer();
    bool isInWindow() const;
    kit::IndexPath scrollTargetIndexPath(int index);

    ScrollDirection m_scrollDirection = ScrollDirection::horizontal;
    double m_automaticSlidingInterval = 0;
    double m_interitemSpacing = 0;
    QSizeF m_itemSize{0, 0};
    bool m_isInfinite = false;
    bool m_removesInfiniteLoopForSingleItem = false;
    QPointer<kit::View> m_backgroundView;
    std::shared_ptr<FSPagerViewTransformer> m_transformer;

    FSPagerViewLayout* m_layout;
    kit::View* m_contentView;
    FSPagerCollectionView* m_collectionView;
    std::optional<rx::Disposable> m_timer;
    int m_numberOfItems = 0;
    int m_numberOfSections = 0;
    int m_dequeingSection = 0;
    std::optional<kit::IndexPath> m_possibleTargetingIndexPath;
    bool m_wasInWindow = false;
};
