#include "support/MirroredLayout.h"
#include "account/funds/BVFundsDetailCell.h"
#include "account/funds/BVFundsDetailModel.h"
#include "account/kyc/BVCameraNavBar.h"
#include "account/panels/BVTradeBalanceInfoView.h"
#include "account/records/lists/BVDepositRecordCell.h"
#include "account/records/BVDepositRecordModel.h"
#include "account/records/lists/BVRecordAllView.h"
#include "account/records/lists/BVRecordFilterButtonView.h"
#include "account/records/lists/BVRecordOptionFilterView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/list/TableViewCell.h"

#include <gtest/gtest.h>

namespace {

template <class T>
bvtest::LaidOutView itself(T* view) {
    return {std::unique_ptr<kit::View>(view), view};
}

template <class Cell>
bvtest::LaidOutView cellContent(Cell* cell) {
    return {std::unique_ptr<kit::View>(cell), cell->contentView()};
}

} // namespace

// Hand-laid rows and bars of the account screens take their mirrored places in a right-to-left
// language, each within its own width.
TEST(AccountRightToLeftLayouts, HandLaidViewsMirrorTheirChildren) {
    bvtest::expectMirroredInRightToLeft({
        {"funds detail row",
         [] {
             auto* cell = new BVFundsDetailCell;
             BVFundsDetailModel record;
             record.typeName = QStringLiteral("Deposit");
             record.amount = QStringLiteral("100.00");
             record.createtime = QStringLiteral("1764547200");
             cell->configure(record);
             return cellContent(cell);
         },
         {375, 64}},
        {"deposit record row",
         [] {
             auto* cell = new BVDepositRecordTableViewCell;
             BVDepositRecordModel record;
             record.price = QStringLiteral("100.00");
             record.paytime = QStringLiteral("1764547200");
             cell->configure(record);
             return cellContent(cell);
         },
         {375, 72}},
        {"camera bar", [] { return itself(new BVCameraNavBar); }, {375, 44}},
        {"trade balance info", [] { return itself(new BVTradeBalanceInfoView); }, {343, 60}},
        {"deposit state filter", [] { return itself(new BVRecordOptionFilterView(BVRecordOptionFilterView::Kind::DepositState)); }, {375, 300}},
    });
}
