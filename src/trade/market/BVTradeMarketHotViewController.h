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
    // The instruments shown. The skeleton's stand-ins, which fill the list until the first load
    // ends, are none of them: a first load that fails under them finds the list empty.
    int itemCount() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    BVLiveListHost* m_host = nullptr;
    QSizeF m_laidOutSize;
};
