// The transaction record cards as the page hands them out: what each card shows for a record, the
// square card without an order, and the copy button's text and notice.
#include "account/transactions/BVTransactionDetailsCells.h"
#include "base/progress/BVProgressHUD.h"
#include "base/badge/BVInsetBadgeView.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "support/ViewHost.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

BVTransactionRecordModel transactionRecord(const char* text) {
    return BVTransactionRecordModel(sys::JSON(QJsonDocument::fromJson(QByteArray(text)).object()));
}

QString tr(const char* key) { return sys::localized(QString::fromUtf8(key)); }

} // namespace

TEST(TransactionRecordCards, ShowTheOrderItsCouponOrTheChangeAlone) {
    const BVTransactionRecordModel coupon = transactionRecord(
        R"({"ordersn": "R-1", "amount": "12.5", "type_name": "1", "updatetime": "abc",
            "order": {"ordersn": "O-9", "qhname": "Gold", "nums": "0.0100", "trade_unit": "oz", "multi": "100",
                      "ordertype": "1", "discount": "5", "from_coupon_id": "88"}})");
    BVTransactionDetailsItemCell card(BVTransactionCells::identifier(coupon));
    bvtest::ViewHost host;
    host.show(card, {scaledToWidth(14), 100, screenWidth() - scaledToWidth(28), scaledToWidth(166)});
    card.configure(coupon);
    card.layoutIfNeeded();
    EXPECT_EQ(card.titleLabel()->text(), "Gold");
    EXPECT_EQ(card.effortLabel()->text(), "0.01oz");
    EXPECT_EQ(card.leverView()->leverLabel()->text(), "100X");
    EXPECT_EQ(card.orderTypeLabel()->text(), tr("类型") + ": " + tr("盈亏"));
    EXPECT_EQ(card.couponNumberLabel()->text(), tr("抵金券ID") + ": 88");
    EXPECT_EQ(card.couponValueLabel()->text(), "$5.00");
    EXPECT_EQ(card.couponValueLabel()->textColor(), GlobalPicker::highlightOrange());
    EXPECT_FALSE(card.couponValueLabel()->isHidden());
    EXPECT_EQ(card.orderNumberLabel()->text(), tr("订单ID") + ": R-1");
    EXPECT_EQ(card.valueLabel()->text(), "$+12.50");
    EXPECT_TRUE(card.timeLabel()->text().isEmpty());
    EXPECT_EQ(card.contentView()->cornerRadius(), 14);
    // The coupon row sits between the kind and the order number.
    EXPECT_LT(card.orderTypeLabel()->frame().bottom(), card.couponNumberLabel()->frame().top());
    EXPECT_LT(card.couponNumberLabel()->frame().bottom(), card.orderNumberLabel()->frame().top());

    // The record's own number is copied, not the order's, and the user is told.
    QGuiApplication::clipboard()->clear();
    host.tap(card.copyButton());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "R-1");
    EXPECT_EQ(BVProgressHUD::shared()->text(), tr("复制成功"));

    // The same card handed out again for a change without an order: description, margin kind,
    // the equity after it, no trade figures; square corners on the card made for it.
    const BVTransactionRecordModel alone =
        transactionRecord(R"({"ordersn": "", "description": "Fee", "amount": "-3", "type_name": "1 ", "after_amount": "1234.5", "updatetime": "1767225600"})");
    card.configure(alone);
    EXPECT_EQ(card.titleLabel()->text(), "Fee");
    EXPECT_EQ(card.orderTypeLabel()->text(), tr("类型") + ": " + tr("保证金"));
    EXPECT_EQ(card.valueLabel()->text(), "$-3.00");
    EXPECT_EQ(card.allLabel()->text(), tr("净值") + ": $1,234.50");
    EXPECT_FALSE(card.allLabel()->isHidden());
    EXPECT_TRUE(card.couponValueLabel()->isHidden());
    EXPECT_TRUE(card.effortLabel()->isHidden());
    EXPECT_FALSE(card.timeLabel()->text().isEmpty());
    BVTransactionDetailsItemCell square(BVTransactionCells::identifier(alone));
    EXPECT_EQ(square.contentView()->cornerRadius(), 0);
    square.configure(alone);
    host.show(square, {scaledToWidth(14), 300, screenWidth() - scaledToWidth(28), scaledToWidth(166)});
    host.tap(square.copyButton());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
    EXPECT_EQ(BVProgressHUD::shared()->text(), tr("复制成功"));
}
