#pragma once

#include "base/screen/BVBaseCollectionController.h"
#include "kit/View.h"

#include <functional>
#include <memory>
#include <optional>

class BVAIStrategyListPresenter;
class BVAIStrategyListViewModel;

// What the running and the ended list screens share: cards from the view model's list, the
// inline loading cover over first loads and retries, cards refilled on a colour or price-display
// change, a tap opening the strategy's detail by route, and room above the tab bar.
class BVAIStrategyListScreenCore : public BVBaseCollectionControllerCore {
    Q_OBJECT
public:
    ~BVAIStrategyListScreenCore() override;

    // Set by the embedding page before the view loads.
    std::optional<QString> isHot;
    std::optional<QString> typeId;
    std::function<void(kit::ScrollView*)> listViewDidScrollCallback;

    BVAIStrategyListPresenter* presenter() const { return m_presenter.get(); }

protected:
    explicit BVAIStrategyListScreenCore(bool ended, QObject* parent);
    void setupUI() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    virtual BVAIStrategyListViewModel& strategyViewModel() = 0;

private:
    bool m_ended;
    std::unique_ptr<BVAIStrategyListPresenter> m_presenter;
};
