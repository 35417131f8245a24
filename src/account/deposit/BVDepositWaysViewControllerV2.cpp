#include "account/deposit/BVDepositWaysViewControllerV2.h"

#include "account/deposit/BVDepositBankListViewController.h"
#include "account/deposit/BVDepositWaysCell.h"
#include "account/deposit/BVDepositWaysTitleCell.h"
#include "account/deposit/BVDepositWaysParts.h"
#include "account/deposit/BVDepositWaysViewController.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "kit/collection/CollectionView.h"
#include "sys/Localization.h"

using namespace DepositWaysParts;

namespace {

// The design height of every row, group or method, scaled where used.
constexpr double kGroupRowHeight = 60;

} // namespace

QString BVDepositWaysViewControllerV2::sheetTitle() const { return sys::localized(QStringLiteral("选择入金方式")); }

QString BVDepositWaysViewControllerV2::reuseIdentifier(int row) const {
    return wayModels.value(row).kind == BVDepositWayListItem::Kind::group ? kGroupCellId : kWayCellId;
}

void BVDepositWaysViewControllerV2::registerCells(kit::CollectionView* list) {
    list->registerCell<BVDepositWaysCell>(kWayCellId);
    list->registerCell<BVDepositWaysTitleCell>(kGroupCellId);
}

void BVDepositWaysViewControllerV2::configureRow(kit::CollectionViewCell* cell, int row) const {
    const BVDepositWayListItem item = wayModels.value(row);
    if (item.kind == BVDepositWayListItem::Kind::group) {
        auto* card = static_cast<BVDepositWaysTitleCell*>(cell);
        card->configure(item.group);
        card->isCheck = row == selectIndex1;
        card->updateCheckStyle();
        return;
    }
    auto* card = static_cast<BVDepositWaysCell*>(cell);
    card->configure(item.way);
    card->isCheck = row == selectIndex1;
    card->updateCheckStyle();
}

double BVDepositWaysViewControllerV2::rowHeight(int) const { return scaledToWidth(kGroupRowHeight); }

void BVDepositWaysViewControllerV2::didTapRow(int row) {
    if (row < 0 || row >= wayModels.size()) return;
    const BVDepositWayListItem& item = wayModels.at(row);
    const bool same = row == selectIndex1;
    QPointer<BVDepositWaysViewControllerV2> weak(this);
    const auto closeThis = [weak] {
        if (weak) dismissPanModal(weak, true);
    };
    if (item.kind == BVDepositWayListItem::Kind::group) {
        if (callBack) same ? callBack(row, selectIndex2, selectIndex3) : callBack(row, 0, 0);
        auto* methods = new BVDepositWaysViewController;
        methods->wayModels = item.group.waysModel;
        methods->selectIndex = same ? selectIndex2 : 0;
        methods->bankListSelectIndex = same ? selectIndex3 : 0;
        methods->dismissAnimation = false;
        methods->callBack = [weak, row](int way, int bank) {
            if (weak && weak->callBack) weak->callBack(row, way, bank);
        };
        methods->dismissCallBack = closeThis;
        presentOver(methods);
        selectIndex1 = row;
        reloadRows();
        return;
    }
    if (item.way.banklistArr.isEmpty()) {
        if (callBack) callBack(row, 0, 0);
        dismissPanModal(this, true);
        return;
    }
    if (callBack) callBack(row, 0, same ? selectIndex3 : 0);
    auto* banks = new BVDepositBankListViewController;
    banks->titleStr = item.way.name;
    banks->bankList = item.way.banklistArr;
    banks->bankListSelectIndex = same ? selectIndex3 : 0;
    banks->callBack = [weak, row](int bank) {
        if (weak && weak->callBack) weak->callBack(row, 0, bank);
    };
    banks->dismissCallBack = closeThis;
    presentOver(banks);
    selectIndex1 = row;
    reloadRows();
}

#include "moc_BVDepositWaysViewControllerV2.cpp"
