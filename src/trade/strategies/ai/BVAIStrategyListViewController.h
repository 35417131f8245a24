#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"
#include "trade/strategies/ai/BVAIStrategyModel.h"

#include <QList>
#include <functional>
#include <memory>

class BVAIStrategyListPresenter;
namespace kit {
class CollectionView;
class Label;
} // namespace kit

// The running strategies of one instrument as a bottom sheet of cards; a pick closes the sheet and
// then hands the strategy to the owner.
class BVAIStrategyListViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    explicit BVAIStrategyListViewController(const QList<BVAIStrategyModel>& models);
    ~BVAIStrategyListViewController() override;

    std::function<void(const BVAIStrategyModel&)> onSelectStrategy;
    const QList<BVAIStrategyModel>& models() const { return m_models; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::CollectionView* collectionView() const { return m_collectionView; }
    void pick(const BVAIStrategyModel& model);

    // The sheet's top below the screen's top for `count` strategies.
    static double topOffset(int count);
    BVPanModalFormHeight longForm() const override;
    kit::ScrollView* trackedScrollView() const override;
    double topCornerRadius() const override { return 20; }
    bool showsIndicator() const override { return false; }
    bool showsVerticalIndicator() const override { return false; }

protected:
    void viewDidLoad() override;

private:
    QList<BVAIStrategyModel> m_models;
    kit::Label* m_titleLabel = nullptr;
    kit::CollectionView* m_collectionView = nullptr;
    std::unique_ptr<BVAIStrategyListPresenter> m_presenter;
};
