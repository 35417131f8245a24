#pragma once

#include "positions/list/BVPSCardList.h"

#include <QList>
#include <QSet>
#include <functional>
#include <memory>

class BVPSPositionViewModel;
struct BVPositionsServices;
struct BVPSPositionModel;
namespace kit {
class CollectionView;
class ScrollView;
} // namespace kit

// The open-positions page of the positions tab: one card per group (a single-order card, or a
// group card that unfolds to its orders). Live prices reach only the visible card of a changed
// group; folding reloads that one card. Fold state belongs to the group (instrument and
// direction), so it follows the group when others close.
class BVPSPositionsViewController : public BVPSCardListScreen {
    Q_OBJECT
public:
    explicit BVPSPositionsViewController(QObject* parent = nullptr);
    // With the services of a test or benchmark.
    explicit BVPSPositionsViewController(const BVPositionsServices& services, QObject* parent = nullptr);
    ~BVPSPositionsViewController() override;

    kit::CollectionView* collectionView() override;
    BVPSPositionViewModel* viewModel() const;
    const QList<BVPSPositionModel>& dataList() const;
    bool isUnfolded(const BVPSPositionModel& group) const;
    // Set before the view loads: only this instrument's groups (the instrument page's lists).
    QString quoteCode;
    // Where an instrument's list shows, which sets its empty look: the positions sheet's page
    // (further up, larger title) or the fold-out under the bottom bar. The positions tab's own
    // list (no instrument) keeps its card.
    enum class InstrumentPlace { sheetPage, foldOut };
    InstrumentPlace instrumentPlace = InstrumentPlace::foldOut;
    // Every new or repriced list, for a host that sums it.
    std::function<void(const QList<BVPSPositionModel>&)> listDidChange;
    // What a tap on the card at `index` does (fold, or open the order).
    void selectCard(int index) override;

protected:
    void viewDidLoad() override;
    void bindViewModel() override;

private:
    struct Private;
    void openOrder(const QString& ordersn);
    std::unique_ptr<Private> d;
};
