#pragma once

#include "kit/collection/CollectionViewLayoutAttributes.h"
#include "kit/list/IndexPath.h"
#include "kit/scroll/ScrollView.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kit {

class CollectionReusableView;
class CollectionViewCell;
class CollectionViewDataSource;
class CollectionViewDelegate;
class CollectionViewLayout;

enum class CollectionScrollPosition { None, Top, CenteredVertically, Bottom, Left, CenteredHorizontally, Right };

// Items in sections, placed by a layout (a flow layout or a custom one). Only the elements on
// screen have views; one that scrolls away waits in a small pool for the next element of its
// identifier. Batch updates move the cells on screen to their new places; interactive movement
// lets the user drag an item to another place and tells the data source once, at the end.
class CollectionView : public ScrollView {
    Q_OBJECT
public:
    static const QString elementKindSectionHeader;
    static const QString elementKindSectionFooter;

    explicit CollectionView(std::unique_ptr<CollectionViewLayout> layout, QWidget* parent = nullptr);
    ~CollectionView() override;

    CollectionViewLayout* collectionViewLayout() const;
    void setCollectionViewLayout(std::unique_ptr<CollectionViewLayout> layout);

    CollectionViewDataSource* dataSource() const;
    void setDataSource(CollectionViewDataSource* ds);
    CollectionViewDelegate* collectionDelegate() const;
    void setCollectionDelegate(CollectionViewDelegate* d); // also the scroll delegate

    void registerCell(const QString& identifier, std::function<CollectionViewCell*()> make);
    template <class Cell>
    void registerCell(const QString& identifier) {
        registerCell(identifier, [identifier] { return new Cell(identifier); });
    }
    void registerSupplementaryView(const QString& kind, const QString& identifier,
                                   std::function<CollectionReusableView*()> make);
    template <class V>
    void registerSupplementaryView(const QString& kind, const QString& identifier) {
        registerSupplementaryView(kind, identifier, [identifier] { return new V(identifier); });
    }
    // nullptr (with a warning) when nothing is registered under the identifier.
    CollectionViewCell* dequeueReusableCell(const QString& identifier, IndexPath path);
    CollectionReusableView* dequeueReusableSupplementaryView(const QString& kind, const QString& identifier,
                                                             IndexPath path);

    // Contents: counts as last read from the data source.
    void reloadData();
    void insertItems(const std::vector<IndexPath>& paths);
    void deleteItems(const std::vector<IndexPath>& paths);
    void moveItem(IndexPath from, IndexPath to);
    void insertSections(const std::vector<int>& sections);
    // Changes made inside `updates` (after the data source changed) animate together;
    // `completion` runs when they end. The data source must agree with them, else the view reloads.
    void performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion = {});
    int numberOfSections() const;
    int numberOfItems(int section) const;

    // Geometry, in content coordinates (mirrored when the layout flips right to left).
    std::optional<CollectionViewLayoutAttributes> layoutAttributesForItem(IndexPath path) const;
    std::optional<IndexPath> indexPathForItem(QPointF contentPoint) const;
    CollectionViewCell* cellForItem(IndexPath path) const; // nullptr when not on screen
    std::optional<IndexPath> indexPathForCell(const CollectionViewCell* cell) const;
    std::vector<CollectionViewCell*> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleItems() const;
    CollectionReusableView* supplementaryView(const QString& kind, IndexPath path) const;
    void scrollToItem(IndexPath path, CollectionScrollPosition position, bool animated);

    // Selection.
    void setAllowsSelection(bool on);
    void selectItem(std::optional<IndexPath> path, bool animated,
                    CollectionScrollPosition position = CollectionScrollPosition::None);
    void deselectItem(IndexPath path, bool animated);
    std::vector<IndexPath> indexPathsForSelectedItems() const;

    // Interactive movement: begin on an item the data source lets move (false otherwise), follow
    // the finger (content coordinates) as the other items make room, then end (the data source
    // moves the item once) or cancel (everything goes back).
    bool beginInteractiveMovementForItem(IndexPath path);
    void updateInteractiveMovementTargetPosition(QPointF contentPoint);
    void endInteractiveMovement();
    void cancelInteractiveMovement();

    // Counts for tests and the benchmark: cells made since creation, cells alive now.
    int cellsCreated() const;
    int cellsAlive() const;

    void layoutSubviews() override;
    // Internal: the layout asks to be prepared again.
    void layoutInvalidated();

protected:
    void contentOffsetChanged() override;
    QPointF targetContentOffset(QPointF proposed, QPointF velocity) override;
    bool handleTap(QPointF contentPoint) override;
    void touchDown(QPointF contentPoint) override;
    void touchUp() override;
    // Shows the delegate's menu for the pressed item, if any.
    void longPress(QPointF contentPoint) override;

private:
    struct Private;
    Private* d_func() const;
    friend struct Private;
};

} // namespace kit
