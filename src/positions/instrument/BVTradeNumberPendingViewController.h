#pragma once

#include "kit/controller/ViewController.h"

#include <QString>
#include <functional>

class BVTradeNumberPendingView;
struct BVPSPositionItemModel;

// The pending-orders page of the positions sheet: the instrument's pending orders, a tapped one
// handed to `orderClick`. The creator sets `quoteCode` and `orderClick` before the view loads.
class BVTradeNumberPendingViewController : public kit::ViewController {
    Q_OBJECT
public:
    BVTradeNumberPendingViewController();
    ~BVTradeNumberPendingViewController() override;

    QString quoteCode;
    std::function<void(const BVPSPositionItemModel&)> orderClick;

    BVTradeNumberPendingView* listView() const { return m_list; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    BVTradeNumberPendingView* m_list = nullptr;
};
