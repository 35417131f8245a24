#pragma once

#include "home/calendar/featured/BVCalendarFeaturedViewModel.h"
#include "kit/collection/CollectionViewDataSource.h"

#include <QList>
#include <functional>
#include <optional>

namespace kit {
class CollectionView;
class ScrollView;
class ViewController;
} // namespace kit

// Shows featured sections and economy lists in a collection view: headers, hot cards, economy rows.
class BVCalendarFeaturedPresenter : public kit::CollectionViewDataSource, public kit::CollectionViewDelegateFlowLayout {
public:
    explicit BVCalendarFeaturedPresenter(kit::CollectionView* list);
    void setSections(const QList<BVCalendarFeaturedSectionModel>& sections);
    const QList<BVCalendarFeaturedSectionModel>& sections() const { return m_sections; }

    std::function<void(const QString& id)> onOpen;
    std::function<void(const BVCalendarEconomyModel&)> onMore;
    std::function<void(kit::ScrollView*)> onScroll;
    // When set, a long press on a hot card previews the screen it makes for the card's id, and
    // committing the preview opens the card as a tap does.
    std::function<kit::ViewController*(const QString& id)> makePreview;
    // Each card round on its own, 12 apart and without a separator (an economy's list), rather than
    // a section's cards drawn as one.
    bool separateCards = false;

    int numberOfSections(kit::CollectionView*) override { return int(m_sections.size()); }
    int numberOfItems(kit::CollectionView*, int section) override;
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override;
    kit::CollectionReusableView* viewForSupplementaryElement(kit::CollectionView* view, const QString& kind, kit::IndexPath path) override;
    std::optional<QSizeF> referenceSizeForHeader(kit::CollectionView* view, kit::CollectionViewLayout*, int section) override;
    void didSelectItem(kit::CollectionView* view, kit::IndexPath path) override;
    std::optional<kit::ContextMenuConfiguration> contextMenu(kit::CollectionView*, kit::IndexPath path) override;
    void scrollViewDidScroll(kit::ScrollView* view) override;
    std::optional<QSizeF> sizeForItem(kit::CollectionView* view, kit::CollectionViewLayout*, kit::IndexPath path) override;
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override;

private:
    // The hot card at `path`, if that is one.
    const BVCalendarFeaturedHotModel* hotAt(kit::IndexPath path) const;
    kit::CollectionView* m_list;
    QList<BVCalendarFeaturedSectionModel> m_sections;
};
