#include "account/deposit/BVDepositWaysViewController.h"

#include "account/deposit/BVDepositBankListViewController.h"
#include "account/deposit/BVDepositWaysCell.h"
#include "account/deposit/BVDepositWaysParts.h"
#include "base/sheet/BVPanModal.h"
#include "kit/collection/CollectionView.h"
#include "sys/Localization.h"

using namespace DepositWaysParts;

BVPanModalBackgroundConfig BVDepositWaysViewController::backgroundConfig() const {
    return BVPanModalBackgroundConfig::dimmed(dismissAnimation ? 0.7 : 0);
}

QString BVDepositWaysViewController::sheetTitle() const { return sys::localized(QStringLiteral("选择入金方式")); }

QString BVDepositWaysViewController::reuseIdentifier(int) const { return kWayCellId; }

void BVDepositWaysViewController::registerCells(kit::CollectionView* list) { list->registerCell<BVDepositWaysCell>(kWayCellId); }

void BVDepositWaysViewController::configureRow(kit::CollectionViewCell* cell, int row) const {
    auto* card = static_cast<BVDepositWaysCell*>(cell);
    card->configure(wayModels.value(row));
    card->isCheck = row == selectIndex;
    card->updateCheckStyle();
}

double BVDepositWaysViewController::rowHeight(int row) const {
    return wrappedCardHeight(wayModels.value(row).description);
}

void BVDepositWaysViewController::didTapRow(int row) {
    if (row < 0 || row >= wayModels.size()) return;
    const BVDepositWayModel& way = wayModels.at(row);
    QPointer<BVDepositWaysViewController> weak(this);
    if (way.banklistArr.isEmpty()) {
        if (callBack) callBack(row, bankListSelectIndex);
        const std::function<void()> done = dismissCallBack;
        dismissPanModal(this, dismissAnimation, done);
        return;
    }
    const bool same = row == selectIndex;
    if (callBack) callBack(row, same ? bankListSelectIndex : 0);
    auto* banks = new BVDepositBankListViewController;
    banks->titleStr = way.name;
    banks->bankList = way.banklistArr;
    banks->bankListSelectIndex = same ? bankListSelectIndex : 0;
    banks->callBack = [weak, row](int bank) {
        if (weak && weak->callBack) weak->callBack(row, bank);
    };
    banks->dismissCallBack = [weak] {
        if (!weak) return;
        const std::function<void()> done = weak->dismissCallBack;
        dismissPanModal(weak, weak->dismissAnimation, done);
    };
    presentOver(banks);
    selectIndex = row;
    reloadRows();
}

#include "moc_BVDepositWaysViewController.cpp"
