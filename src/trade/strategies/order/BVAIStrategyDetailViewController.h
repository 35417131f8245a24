#pragma once

#include "base/screen/BVBaseViewController.h"
#include "shared/order/BVTradeConfigModel.h"

#include <memory>

class BVAIStrategyNowDetailViewModel;
class BVAIStrategyDetailTopView;
class BVAIStrategyDetailNowView;
class BVAIStrategyDetailFooterView;
class BVStrategyDetailScroll;
namespace kit {
class ScrollView;
}

// A running strategy ("bv://trade/ai/strategy/detail?a=<id>"): its pattern chart, the order card
// that trades it and the analysis footer. The screen writes its view model's answers into the card
// and presents what the view model asks for: the funds alert, the margin-level sheet and, after an
// order, the success sound and notice.
class BVAIStrategyDetailViewController : public BVBaseViewController<BVAIStrategyNowDetailViewModel> {
    Q_OBJECT
    Q_PROPERTY(QString id READ id WRITE setId)
public:
    explicit BVAIStrategyDetailViewController(QObject* parent = nullptr);
    ~BVAIStrategyDetailViewController() override;

    QString id() const { return m_id; }
    void setId(const QString& id) { m_id = id; }
    kit::ScrollView* bgScrollView() const;
    BVAIStrategyDetailTopView* topView() const { return m_topView; }
    BVAIStrategyDetailNowView* nowView() const { return m_nowView; }
    BVAIStrategyDetailFooterView* footerView() const { return m_footerView; }

    // What follows a placed order: attribution, sound and the success notice.
    static void celebrate(const BVTradeConfigModel& order);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void setupUI();
    void bindViewModel();
    QString m_id;
    std::unique_ptr<BVStrategyDetailScroll> m_stack;
    BVAIStrategyDetailTopView* m_topView = nullptr;
    BVAIStrategyDetailNowView* m_nowView = nullptr;
    BVAIStrategyDetailFooterView* m_footerView = nullptr;
};
