/*
 * Fills a sheet with the banks in bankList and reports the one tapped. The cell class, its
 * identifier and the row's contents are supplied here to the sheet frame, which is the base class.
 */
#include "account/deposit/BVDepositBankListViewController.h"

#include "account/deposit/BVDepositBankListCell.h"
#include "account/deposit/BVDepositWaysParts.h"
#include "base/sheet/BVPanModal.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"

using namespace DepositWaysParts;

BVPanModalBackgroundConfig BVDepositBankListViewController::backgroundConfig() const { return BVPanModalBackgroundConfig::dimmed(0); }

QString BVDepositBankListViewController::reuseIdentifier(int) const { return kWayCellId; }

void BVDepositBankListViewController::registerCells(kit::CollectionView* list) { list->registerCell<BVDepositBankListCell>(kWayCellId); }

void BVDepositBankListViewController::configureRow(kit::CollectionViewCell* cell, int row) const {
    // The cast holds because each row uses kWayCellId, and registerCells ties that identifier to
    // this cell class.
    auto* card = static_cast<BVDepositBankListCell*>(cell);
    card->titleLabel()->setText(bankList.value(row).name);
    // An index that matches no row leaves the cards unchecked.
    card->setCheck(row == bankListSelectIndex);
}

double BVDepositBankListViewController::rowHeight(int row) const {
    return wrappedCardHeight(bankList.value(row).name);
}

void BVDepositBankListViewController::didTapRow(int row) {
    if (row < 0 || row >= bankList.size()) return;
    // The bank is reported before the dismissal starts, and both callbacks may be left unset.
    if (callBack) callBack(row);
    const std::function<void()> done = dismissCallBack;
    dismissPanModal(this, false, done);
}

#include "moc_BVDepositBankListViewController.cpp"
