/*
 * Acts as both data source and layout delegate of one collection view, and passes taps and
 * scrolling on through two optional callbacks. The card kind is fixed at construction and decides
 * the registered cell class, the dequeued cell and the height, so these three must change
 * together. New models replace the old list whole and the view then asks for everything again.
 */
#include "trade/strategies/ai/BVAIStrategyListPresenter.h"

#include "base/display/ScreenMetrics.h"
#include "kit/collection/CollectionView.h"
#include "trade/strategies/ai/BVAIStrategyCells.h"

namespace {

// Design lengths of the strategy cards' list, scaled to the screen width where used.
struct StrategyListCardsStyle {
    // Heights are per card kind; the other lengths are shared by both.
    double runningHeight = 220;
    double endedHeight = 200;
    double sideInset = 14;
    double bottomInset = 12;         // under the last card
    double cardGap = 12;
};
constexpr StrategyListCardsStyle kStrategyListCards{};

} // namespace

// The list is kept as a plain pointer and not owned, so it must still exist whenever setModels()
// or reload() is called.
BVAIStrategyListPresenter::BVAIStrategyListPresenter(kit::CollectionView* list, Card card) : m_list(list), m_card(card) {
    // Only the cell class of this card kind is registered, and it must be registered before the
    // first dequeue; cellForItem() relies on it for its static_cast.
    if (card == Card::running) list->registerCell<BVAIStrategyNowCell>(BVAIStrategyNowCell::reuseIdentifier);
    else list->registerCell<BVAIStrategyOverCell>(BVAIStrategyOverCell::reuseIdentifier);
    list->setDataSource(this);
    list->setCollectionDelegate(this);
}

void BVAIStrategyListPresenter::setModels(const QList<BVAIStrategyModel>& models) {
    // Stored before the reload, because the view reads the count and the cells from m_models.
    m_models = models;
    m_list->reloadData();
}

void BVAIStrategyListPresenter::reload() { m_list->reloadData(); }

// 14 taller than the design's 206 and 186: the app font's lines are taller than the design's, and
// the analysis would run into the badge or be cut.
double BVAIStrategyListPresenter::cardHeight() const { return scaledToWidth(m_card == Card::running ? kStrategyListCards.runningHeight : kStrategyListCards.endedHeight); }

kit::CollectionViewCell* BVAIStrategyListPresenter::cellForItem(kit::CollectionView* view, kit::IndexPath path) {
    const BVAIStrategyModel& model = m_models.at(path.item());
    if (m_card == Card::running) {
        auto* cell = static_cast<BVAIStrategyNowCell*>(view->dequeueReusableCell(BVAIStrategyNowCell::reuseIdentifier, path));
        cell->configure(model);
        return cell;
    }
    auto* cell = static_cast<BVAIStrategyOverCell*>(view->dequeueReusableCell(BVAIStrategyOverCell::reuseIdentifier, path));
    cell->configure(model);
    return cell;
}

void BVAIStrategyListPresenter::didSelectItem(kit::CollectionView* view, kit::IndexPath path) {
    // Deselected first, without animation, so the card does not stay selected whatever the
    // callback does.
    view->deselectItem(path, false);
    // A tap whose index lies past the end of the current list is ignored. The callback gets a
    // reference into m_models, so a handler that calls setModels() must copy the model first.
    if (onSelect && path.item() < m_models.size()) onSelect(m_models.at(path.item()));
}

void BVAIStrategyListPresenter::scrollViewDidScroll(kit::ScrollView* view) {
    if (onScroll) onScroll(view);
}

std::optional<QSizeF> BVAIStrategyListPresenter::sizeForItem(kit::CollectionView* view, kit::CollectionViewLayout*, kit::IndexPath) {
    // Uses the same side inset as insetForSection(), so card and margins fill the width exactly:
    // at scale 1 a 375-wide list gives 375 - 28 = 347.
    return QSizeF(view->width() - scaledToWidth(2 * kStrategyListCards.sideInset), cardHeight());
}

std::optional<kit::Insets> BVAIStrategyListPresenter::insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    const double side = scaledToWidth(kStrategyListCards.sideInset);
    return kit::Insets{0, side, scaledToWidth(kStrategyListCards.bottomInset), side};
}

std::optional<double> BVAIStrategyListPresenter::minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    return scaledToWidth(kStrategyListCards.cardGap);
}

namespace BVAIStrategyRoutes {
// The id is appended without escaping, so it must already be fit for a query value. The ended
// route differs by its "over" part.
QString runningDetail(const QString& id) { return QStringLiteral("bv://trade/ai/strategy/detail?a=") + id; }
QString endedDetail(const QString& id) { return QStringLiteral("bv://trade/ai/strategy/over/detail?a=") + id; }
QString introduction(const QString& typeNumber) { return QStringLiteral("bv://trade/ai/strategy/introduce?a=") + typeNumber; }
} // namespace BVAIStrategyRoutes
