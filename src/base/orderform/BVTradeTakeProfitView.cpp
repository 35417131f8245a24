#include "base/orderform/BVTradeTakeProfitView.h"

#include "base/orderform/BVProtectionInfoView.h"
#include "base/orderform/BVProtectionLevelViewModel.h"
#include "base/orderform/BVProtectionSettingView.h"

#include <QDebug>

BVTradeTakeProfitView::BVTradeTakeProfitView(QWidget* parent)
    : BVTradeProtectionView({"止盈", "止盈说明", new BVTakeProfitPriceSettingView, new BVTakeProfitPriceInfoView,
                             new BVTakeProfitMoneySettingView, new BVTakeProfitMoneyInfoView, std::make_shared<BVTradeTakeProfitViewModel>()},
                            parent) {}

BVTradeTakeProfitView::~BVTradeTakeProfitView() { qDebug().noquote() << "BVTradeTakeProfitView 已经被释放"; }

#include "moc_BVTradeTakeProfitView.cpp"
