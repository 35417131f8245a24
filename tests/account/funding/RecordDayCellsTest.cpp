// The deposit records' day card in a window: what each row shows of its record, the coupon mark,
// the states (an unknown one shows nothing), the funds-record rows, a reused row, and the bin
// behind a cancelled order's swipe.
#include "account/records/BVDepositRecordCell.h"
#include "account/records/BVRecordAllView.h"
#include "account/records/BVRecordFilterButtonView.h"
#include "account/records/BVRecordOptionFilterView.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/text/Label.h"
#include "kit/controller/ViewController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/theme/Theme.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "sys/Localization.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

const QString kDay = QStringLiteral("1767225600");

BVDepositRecordModel depositOrder(const QString& id, const QString& status, const QString& couponId, const QString& createtime) {
    BVDepositRecordModel order;
    order.id = id;
    order.status = status;
    order.couponId = couponId;
    order.price = QStringLiteral("1234.5");
    order.paytypeText = QStringLiteral("Bank transfer ") + id;
    order.createtime = createtime;
    return order;
}

class RecordDayCellsTest : public bvtest::RowWindowTest {
protected:
    BVDepositRecordCell* card = new BVDepositRecordCell;

    void SetUp() override {
        bvtest::RowWindowTest::SetUp();
        root->view()->addSubview(card);
    }
    void show(int rows) {
        card->setFrame({14, 100, double(window->width() - 28), scaledToWidth(50) + rows * scaledToWidth(60)});
        run();
    }
    BVDepositRecordTableViewCell* row(int r) const {
        return dynamic_cast<BVDepositRecordTableViewCell*>(card->showTableView()->cellForRow({0, r}));
    }
};

} // namespace

TEST_F(RecordDayCellsTest, OrderRowsShowTheirRecordsAndAnUnknownStateShowsNothing) {
    struct Row {
        const char* status;
        const char* coupon;
        const char* state;  // shown, by its source text
        QColor colour;
        bool couponShown;
    };
    const Row rows[] = {{"1", "0", "成功", GlobalPicker::profitGreen(), false},
                        {"2", "", "失败", GlobalPicker::alertRed(), true},
                        {"0", "12", "待支付", GlobalPicker::cautionYellow(), true},
                        {"-1", "0", "已取消", GlobalPicker::inactiveGrey(), false},
                        {"7", "0", "", QColor(), false}};
    QList<BVDepositRecordModel> orders;
    const qint64 at = 1767268800 + 3725;  // some time of the day
    for (int i = 0; i < int(std::size(rows)); ++i)
        orders << depositOrder(QString::number(100 + i), rows[i].status, rows[i].coupon, QString::number(at + i));
    card->configure(true, kDay, orders, 0, nullptr);
    show(int(orders.size()));
    EXPECT_EQ(card->arrowImageView()->image().name(), "fq_arrow_up");
    const double s = scaledToWidth(1);
    for (int i = 0; i < int(std::size(rows)); ++i) {
        SCOPED_TRACE(rows[i].status);
        BVDepositRecordTableViewCell* cell = row(i);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->titleLabel()->text(), orders[i].paytypeText);
        EXPECT_EQ(cell->valueLabel()->text(), "$1,234.50");
        EXPECT_EQ(cell->timeLabel()->text(), QDateTime::fromSecsSinceEpoch(at + i).toString("HH:mm:ss"));
        EXPECT_EQ(cell->stateLabel()->text(), *rows[i].state ? sys::localized(QString::fromUtf8(rows[i].state)) : QString());
        if (rows[i].colour.isValid()) {
            EXPECT_EQ(cell->stateLabel()->textColor(), rows[i].colour);
        }
        const QColor title = rows[i].status == QLatin1String("-1") ? GlobalPicker::inactiveGrey() : GlobalPicker::themeTextPrimary().current();
        EXPECT_EQ(cell->titleLabel()->textColor(), title);
        EXPECT_EQ(cell->valueLabel()->textColor(), title);
        EXPECT_EQ(cell->couponImageView()->isHidden(), !rows[i].couponShown);
        if (rows[i].couponShown) {
            const QRectF coupon = cell->couponImageView()->frame();
            EXPECT_NEAR(coupon.width(), 16 * s, 0.5);
            EXPECT_NEAR(coupon.left(), cell->titleLabel()->frame().right() + 6 * s, 0.5);
            EXPECT_EQ(cell->couponImageView()->image().name(), "coupon_icon");
        }
        EXPECT_EQ(cell->showImageView()->image().name(), kit::Theme::index() == 0 ? "default_circle_lt" : "default_circle");
    }
    // Collapsed, the day shows its date and the down arrow only.
    card->configure(false, kDay, orders, 0, nullptr);
    show(0);
    EXPECT_EQ(card->arrowImageView()->image().name(), "fq_arrow_down");
    EXPECT_TRUE(card->showTableView()->isHidden());
}

// Funds records show their own pictures, titles and "成功"; the same card reused for orders
// brings the coupon mark back at its full size.
TEST_F(RecordDayCellsTest, FundsRowsShowTheirKindAndAReusedRowShowsTheCouponAgain) {
    BVFundsDetailModel bonus, commission;
    bonus.markType = "5";
    bonus.description = "Deposit bonus";
    bonus.amount = "20";
    bonus.id = "77";
    commission.markType = "6";
    commission.description = "ignored";
    commission.amount = "1000";
    commission.id = "78";
    card->configure(true, kDay, QList<BVFundsDetailModel>{bonus, commission}, 1, nullptr);
    show(2);
    ASSERT_TRUE(row(0) && row(1));
    EXPECT_EQ(row(0)->titleLabel()->text(), "Deposit bonus");
    EXPECT_EQ(row(0)->showImageView()->image().name(), "deposit_activity");
    EXPECT_EQ(row(1)->titleLabel()->text(), sys::localized("佣金划转"));
    EXPECT_EQ(row(1)->showImageView()->image().name(), "deposit_commission");
    EXPECT_EQ(row(1)->valueLabel()->text(), "$1,000.00");
    for (int r : {0, 1}) {
        EXPECT_TRUE(row(r)->couponImageView()->isHidden());
        EXPECT_EQ(row(r)->stateLabel()->text(), sys::localized("成功"));
        EXPECT_EQ(row(r)->stateLabel()->textColor(), GlobalPicker::profitGreen());
    }
    card->configure(true, kDay, QList<BVDepositRecordModel>{depositOrder("1", "1", "5", "1767268800")}, 0, nullptr);
    show(1);
    ASSERT_TRUE(row(0));
    EXPECT_FALSE(row(0)->couponImageView()->isHidden());
    EXPECT_NEAR(row(0)->couponImageView()->frame().width(), scaledToWidth(16), 0.5);
    EXPECT_EQ(row(0)->titleLabel()->textColor(), GlobalPicker::themeTextPrimary().current());
}

// A cancelled order dragged left shows the bin on the system red, with no title.
TEST_F(RecordDayCellsTest, ACancelledOrdersSwipeShowsTheBinWithoutATitle) {
    card->configure(true, kDay, QList<BVDepositRecordModel>{depositOrder("9", "-1", "0", "1767268800")}, 0, nullptr);
    show(1);
    run(200);  // the card's swipe guard is in place
    BVDepositRecordTableViewCell* cell = row(0);
    ASSERT_TRUE(cell);
    const QPointF from = cell->convertRect(cell->bounds(), nullptr).center() + QPointF(cell->bounds().width() / 2 - 10, 0);
    bvtest::mouse(window.get(), QEvent::MouseButtonPress, from);
    for (int i = 1; i <= 12; ++i) {
        run(16);
        bvtest::mouse(window.get(), QEvent::MouseMove, from - QPointF(90.0 * i / 12, 0));
    }
    run(16);
    bvtest::mouse(window.get(), QEvent::MouseButtonRelease, from - QPointF(90, 0));
    run(500);
    kit::ImageView* bin = nullptr;
    for (kit::ImageView* image : card->showTableView()->findChildren<kit::ImageView*>())
        if (!image->isHidden() && image->image().name() == "trash_fill") bin = image;
    ASSERT_TRUE(bin) << "the bin behind the row";
    EXPECT_FALSE(bin->image().isPlaceholder());
    kit::View* button = qobject_cast<kit::View*>(bin->parent());
    ASSERT_TRUE(button);
    EXPECT_EQ(button->backgroundColor(), GlobalPicker::badgeRed());
    EXPECT_TRUE(button->findChildren<kit::Label*>().isEmpty()) << "no title";
    EXPECT_TRUE(card->list().size() == 1) << "opened, not deleted";
}

// The total bar: the caption at 22 from the accent bar's side, the amount in green at the
// trailing side with its own width, and a caption too long for the rest shrinking down to half.
TEST_F(RecordDayCellsTest, TheTotalBarKeepsTheAmountsWidthAndShrinksALongCaption) {
    auto* bar = new BVRecordAllView(QStringLiteral("合计入金金额"));
    root->view()->addSubview(bar);
    bar->setFrame({14, 300, window->width() - 28.0, scaledToWidth(54)});
    bar->setTotal(QStringLiteral("1234.5"));
    run();
    const double s = scaledToWidth(1);
    EXPECT_EQ(bar->titleLabel()->text(), sys::localized("合计入金金额"));
    EXPECT_EQ(bar->valueLabel()->textColor(), GlobalPicker::profitGreen());
    EXPECT_NEAR(bar->valueLabel()->font().pixelSize(), 14 * s, 0.6);
    EXPECT_NEAR(bar->titleLabel()->font().pixelSize(), 14 * s, 0.6);
    EXPECT_NEAR(bar->titleLabel()->frame().left(), 22 * s, 0.5);
    EXPECT_NEAR(bar->valueLabel()->frame().right(), bar->bounds().width() - 16 * s, 0.5);
    EXPECT_NEAR(bar->valueLabel()->frame().width(), bar->valueLabel()->intrinsicContentSize().width(), 0.5);

    // Too long at its size, short enough at half of it: it shrinks and shows whole.
    bar->titleLabel()->setText(QStringLiteral("A caption far too long to stand beside the amount"));
    bar->setNeedsLayout();
    run();
    EXPECT_GT(bar->titleLabel()->intrinsicContentSize().width(), bar->titleLabel()->frame().width());
    EXPECT_FALSE(bar->titleLabel()->isTruncated());
    EXPECT_LE(bar->titleLabel()->frame().right(), bar->valueLabel()->frame().left() - 6 * s + 0.5);
    EXPECT_NEAR(bar->valueLabel()->frame().width(), bar->valueLabel()->intrinsicContentSize().width(), 0.5);
}
