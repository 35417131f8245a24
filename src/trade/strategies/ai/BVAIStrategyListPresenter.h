#pragma once

#include "kit/collection/CollectionViewDataSource.h"
#include "trade/strategies/ai/BVAIStrategyModel.h"

#include <QList>
#include <functional>

namespace kit {
class CollectionView;
}

// Shows strategies as cards in a collection view: one card kind (running or ended), cards as wide
// as the list less 14 on each side, 12 apart; a tap reports the strategy.
class BVAIStrategyListPresenter : public kit::CollectionViewDelegateFlowLayout, public kit::CollectionViewDataSource {
public:
    enum class Card { running, ended };
    BVAIStrategyListPresenter(kit::CollectionView* list, Card card);

    void setModels(const QList<BVAIStrategyModel>& models);
    const QList<BVAIStrategyModel>& models() const { return m_models; }
    // Fills the visible cards again (colour or price display changed).
    void reload();
    // The design height of a card of this kind (scaled).
    double cardHeight() const;

    std::function<void(const BVAIStrategyModel&)> onSelect;
    std::function<void(kit::ScrollView*)> onScroll;

    int numberOfItems(kit::CollectionView*, int) override { return int(m_models.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override;
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override;
    void scrollViewDidScroll(kit::ScrollView* view) override;
    std::optional<QSizeF> sizeForItem(kit::CollectionView* view, kit::CollectionViewLayout*, kit::IndexPath) override;
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }

private:
    kit::CollectionView* m_list;
    Card m_card;
    QList<BVAIStrategyModel> m_models;
};

// Opening strategies from the lists and cards: the running and the ended detail by route.
namespace BVAIStrategyRoutes {
QString runningDetail(const QString& id);
QString endedDetail(const QString& id);
QString introduction(const QString& typeNumber);
} // namespace BVAIStrategyRoutes
