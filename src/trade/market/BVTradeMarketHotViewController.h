#pragma once

#include "base/screen/BVBaseCollectionController.h"

#include <QSizeF>

class BVLiveListHost;
class BVTradeMarketHotViewModel;

// The market page's first page: the hot instruments of every category, live.
class BVTradeMarketHotViewController : public BVBaseCollectionController<BVTradeMarketHotViewModel> {
    Q_OBJECT
public:
    explicit BVTradeMarketHotViewController(QObject* parent = nullptr);
    ~BVTradeMarketHotViewController() override;
    BVLiveListHost* host() const { return m_host; }

protected:
    void setupUI() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    BVLiveListHost* m_host = nullptr;
    QSizeF m_laidOutSize;
};
