#pragma once

#include "trade/instrument/menu/BVTradeMenuListPage.h"

class BVTradeDetailOptionalViewModel;

// The watchlist page of the instrument menu: the user's instruments with live prices; a pull-down
// asks the server again.
class BVTradeDetailOptionalViewController : public BVTradeMenuListPage {
    Q_OBJECT
public:
    explicit BVTradeDetailOptionalViewController(std::shared_ptr<BVTradeDetailOptionalViewModel> viewModel = {},
                                                 QObject* parent = nullptr);
    ~BVTradeDetailOptionalViewController() override;

protected:
    void viewWillAppear(bool animated) override;
    void bindViewModel() override;
    QString emptyTitle() const override;
    bool logsDelayedReport() const override { return true; }

private:
    std::shared_ptr<BVTradeDetailOptionalViewModel> m_viewModel;
};
