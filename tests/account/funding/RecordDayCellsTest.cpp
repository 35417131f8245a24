// The deposit records' day card in a window: what each row shows of its record, the coupon mark,
// the states (an unknown one shows nothing), the funds-record rows, a reused row, and the bin
// behind a cancelled order's swipe.
#include "account/records/lists/BVDepositRecordCell.h"
#include "account/records/lists/BVRecordAllView.h"
#include "account/records/lists/BVRecordFilterButtonView.h"
#include "account/records/lists/BVRecordOptionFilterView.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/formatting/DateText.h"
#include "kit/control/Button.h"
#include "kit/text/Label.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/ViewController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/list/ContextMenuOverlay.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "support/PaintLog.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QCoreApplication>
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
    // The states' colours as the design gives them.
    const Row rows[] = {{"1", "0", "成功", QColor(0, 158, 74), false},
                        {"2", "", "失败", QColor(217, 80, 90), true},
                        {"0", "12", "待支付", QColor(255, 195, 0), true},
                        {"-1", "0", "已取消", QColor(153, 153, 153), false},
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

// A day shown again changes only the rows whose order changed: a settled order's row reads its
// new state and the others are not painted again. Another day of as many orders, or a day of
// another count, shows its own orders.
TEST_F(RecordDayCellsTest, ADayShownAgainChangesOnlyTheRowsWhoseOrderChanged) {
    const auto drawn = [this] {
        run();
        for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
    };
    QList<BVDepositRecordModel> orders;
    for (const char* id : {"1", "2", "3"}) orders << depositOrder(QString::fromLatin1(id), "0", "0", "1767268800");
    card->configure(true, kDay, orders, 0, nullptr);
    show(3);
    drawn();
    ASSERT_TRUE(row(0) && row(1) && row(2));
    const std::vector<kit::TableViewCell*> rows = card->showTableView()->visibleCells();

    orders[1].status = "1";
    {
        bvtest::PaintLog log;
        card->configure(true, kDay, orders, 0, nullptr);
        drawn();
        EXPECT_EQ(card->showTableView()->visibleCells(), rows);
        EXPECT_EQ(row(1)->stateLabel()->text(), sys::localized("成功"));
        EXPECT_EQ(row(1)->stateLabel()->textColor(), GlobalPicker::profitGreen());
        EXPECT_TRUE(log.paintedIn(row(1)->stateLabel()));
        EXPECT_FALSE(log.paintedIn(row(0)));
        EXPECT_FALSE(log.paintedIn(row(2)));
        EXPECT_FALSE(log.paintedIn(card->timeLabel()));
    }
    EXPECT_EQ(card->list(), orders);

    const QString otherDay = QStringLiteral("1767139200");
    QList<BVDepositRecordModel> other;
    for (const char* id : {"7", "8", "9"}) other << depositOrder(QString::fromLatin1(id), "-1", "0", "1767182400");
    card->configure(true, otherDay, other, 0, nullptr);
    drawn();
    EXPECT_EQ(card->timeLabel()->text(), timestampDateText(otherDay));
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(row(r)->titleLabel()->text(), other[r].paytypeText);
        EXPECT_EQ(row(r)->stateLabel()->text(), sys::localized("已取消"));
    }

    other.removeFirst();
    card->configure(true, otherDay, other, 0, nullptr);
    show(2);
    EXPECT_EQ(card->showTableView()->numberOfRows(0), 2);
    ASSERT_TRUE(row(0) && row(1));
    EXPECT_EQ(row(0)->titleLabel()->text(), other[0].paytypeText);
    EXPECT_EQ(row(1)->titleLabel()->text(), other[1].paytypeText);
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
    // The bin of the day's last row keeps the card's rounded corner: the page shows outside it.
    const QColor page = GlobalPicker::themeBackgroundPage().current();
    root->view()->setBackgroundColor(page);
    run();
    const QImage picture = kit::renderView(window.get(), 2);
    const QPointF corner = card->frame().bottomRight() - QPointF(1, 1);
    EXPECT_EQ(picture.pixelColor(int((corner.x() + 0.5) * 2), int((corner.y() + 0.5) * 2)), page);
    EXPECT_EQ(picture.pixelColor(int((corner.x() - 6.5) * 2), int((corner.y() - 6.5) * 2)), GlobalPicker::badgeRed());
}

// Each decision of the swipe guard is told on the console, and so is the outer list's wait for it,
// once per card; a rightward swipe says nothing.
QStringList* guardLines = nullptr;
void keepGuardLine(QtMsgType, const QMessageLogContext&, const QString& line) {
    if (guardLines) guardLines->append(line);
}

TEST_F(RecordDayCellsTest, TheSwipeGuardTellsTheConsoleWhatItDecided) {
    QStringList lines;
    guardLines = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(keepGuardLine);
    kit::ScrollView outer;
    const QList<BVDepositRecordModel> orders{depositOrder("1", "-1", "0", "1767268800"), depositOrder("2", "1", "0", "1767268900")};
    card->configure(true, kDay, orders, 0, &outer);
    card->configure(true, kDay, orders, 0, &outer);
    show(2);
    EXPECT_EQ(lines, QStringList{QStringLiteral("✅ 已设置外层 scrollView 等待侧滑手势")}) << "once, for a card configured twice";

    // One press, one move by `moved` from the row's middle, one release.
    const auto swipe = [&](int r, QPointF moved) {
        lines.clear();
        const QPointF from = row(r)->convertRect(row(r)->bounds(), nullptr).center();
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, from);
        run(16);
        bvtest::mouse(window.get(), QEvent::MouseMove, from + moved);
        run(16);
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, from + moved);
        run(500);
        // A tap beside the card closes any row it opened.
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, {5, 40});
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, {5, 40});
        run(500);
        return lines.isEmpty() ? QString() : lines.first();
    };
    struct Case {
        const char* what;
        int row;
        QPointF moved;
        QString line;
    };
    for (const Case& c : {Case{"a cancelled order, leftward", 0, {-40, 0}, QStringLiteral("✅ Cell[0] 可编辑且水平滑动，拦截侧滑手势")},
                          Case{"a paid order, leftward", 1, {-40, 0}, QStringLiteral("⚠️ Cell[1] 不可编辑(status=1)，不拦截手势")},
                          Case{"mainly down", 0, {-10, 30}, QStringLiteral("⚠️ 主要是垂直滑动 (x:10.0, y:30.0)，不拦截手势")},
                          Case{"exactly twice as far across as down", 0, {-20, 10}, QStringLiteral("⚠️ 主要是垂直滑动 (x:20.0, y:10.0)，不拦截手势")},
                          Case{"rightward", 0, {40, 0}, QString()}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(swipe(c.row, c.moved), c.line);
    }

    BVFundsDetailModel bonus;
    bonus.markType = QStringLiteral("5");
    card->configure(true, kDay, QList<BVFundsDetailModel>{bonus}, 1, &outer);
    show(1);
    EXPECT_EQ(swipe(0, {-40, 0}), QStringLiteral("⚠️ 非 type 0 或无法获取 indexPath，不拦截手势")) << "a funds record is never deleted";
    qInstallMessageHandler(previous);
    guardLines = nullptr;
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

namespace {
struct DeleteAsked : BVDepositRecordCellDelegate {
    std::vector<std::pair<int, int>> asked;
    void depositRecordCellDidDelete(int section, int row) override { asked.emplace_back(section, row); }
};
} // namespace

// "删除" from a cancelled order's long press: the page hears the day and the row either way; a
// deposit order stays on its card until the page's list drops it, a withdrawal leaves at once.
TEST_F(RecordDayCellsTest, TheLongPressDeleteLeavesADepositOrderToThePage) {
    DeleteAsked page;
    BVWithdrawalRecordModel paid, cancelled;
    paid.id = "w1";
    paid.status = "1";
    cancelled.id = "w2";
    cancelled.status = "-1";
    for (const bool deposit : {true, false}) {
        SCOPED_TRACE(deposit ? "deposit" : "withdrawal");
        page.asked.clear();
        if (deposit)
            card->configure(true, kDay, QList<BVDepositRecordModel>{depositOrder("8", "1", "0", "1767268800"), depositOrder("9", "-1", "0", "1767268900")}, 0,
                            nullptr);
        else card->configure(true, kDay, QList<BVWithdrawalRecordModel>{paid, cancelled}, nullptr);
        card->tag = 4;
        card->delegate = &page;
        show(2);
        ASSERT_TRUE(row(1));
        const QPointF at = row(1)->convertRect(row(1)->bounds(), nullptr).center();
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, at);
        run(700);
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, at);
        run(500);
        kit::ContextMenuOverlay* menu = kit::ContextMenuOverlay::find(window.get());
        ASSERT_TRUE(menu);
        ASSERT_TRUE(menu->actionImageView(0));
        kit::View* action = qobject_cast<kit::View*>(menu->actionImageView(0)->parent());
        ASSERT_TRUE(action);
        tap(action);
        EXPECT_EQ(page.asked, (std::vector<std::pair<int, int>>{{4, 1}}));
        EXPECT_EQ(card->showTableView()->numberOfRows(0), deposit ? 2 : 1);
        EXPECT_EQ(deposit ? card->list().size() : card->list3().size(), deposit ? 2 : 1);
    }
}

namespace {
struct BarAsked : BVRecordFilterButtonDelegate {
    QStringList panels;
    void channelButtonTapped(bool) override { panels << QStringLiteral("channel"); }
    void timeButtonTapped(bool) override { panels << QStringLiteral("time"); }
    void stateButtonTapped(bool) override { panels << QStringLiteral("state"); }
};
} // namespace

// The deposit bar in both reading directions: each arrow follows its title in reading order, and
// each button takes taps across its whole column, (W - 48) / 3 wide, also where its content ends.
TEST_F(RecordDayCellsTest, TheFilterBarsArrowsFollowTheirTitlesAndColumnsTakeTapsEdgeToEdge) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        const bool rtl = QByteArray(language) == "ar";
        BarAsked asked;
        auto* bar = new BVRecordFilterButtonView(true);
        bar->delegate = &asked;
        root->view()->addSubview(bar);
        bar->setFrame({0, 100, double(window->width()), scaledToWidth(35)});
        run();
        for (kit::Button* button : {bar->channelButton(), bar->timeButton(), bar->stateButton()}) {
            const QRectF arrow = button->imageView()->frame(), title = button->titleLabel()->frame();
            EXPECT_TRUE(rtl ? arrow.right() <= title.left() + 0.5 : arrow.left() >= title.right() - 0.5) << button->title().toStdString();
        }
        // Just inside the far end of each column, counted from the bar's leading edge.
        const double width = bar->bounds().width(), inset = scaledToWidth(24), column = (screenWidth() - scaledToWidth(48)) / 3;
        const auto fromLeading = [&](double x) { return rtl ? width - x : x; };
        for (const double x : {inset + column - 4, width - inset - column + 4}) {
            bvtest::tap(window.get(), bar->convertRect(QRectF(fromLeading(x), bar->bounds().height() / 2, 0, 0), nullptr).topLeft());
            run(600);
        }
        EXPECT_EQ(asked.panels, QStringList({"channel", "state"}));
        delete bar;
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

// A withdrawal row's title: the method and its bank, else its network, else the method alone; its
// state "0" reads "支付中".
TEST_F(RecordDayCellsTest, WithdrawalRowsNameTheMethodWithItsBankOrNetwork) {
    struct Case {
        const char* bank;
        const char* network;
        const char* title;
    };
    const Case cases[] = {{"HSBC", "TRC20", "Bank-HSBC"}, {"", "TRC20", "Bank-TRC20"}, {"", "", "Bank"}};
    QList<BVWithdrawalRecordModel> orders;
    for (const Case& c : cases) {
        BVWithdrawalRecordModel order;
        order.id = QString::number(orders.size() + 1);
        order.status = "0";
        order.price = "1234.5";
        order.walletTypeName = "Bank";
        order.walletContent.bank = QString::fromUtf8(c.bank);
        order.walletContent.network = QString::fromUtf8(c.network);
        orders << order;
    }
    card->configure(true, kDay, orders, nullptr);
    show(int(orders.size()));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].title);
        ASSERT_TRUE(row(i));
        EXPECT_EQ(row(i)->titleLabel()->text(), QString::fromUtf8(cases[i].title));
        EXPECT_EQ(row(i)->valueLabel()->text(), "$1,234.50");
        EXPECT_EQ(row(i)->stateLabel()->text(), sys::localized("支付中"));
        EXPECT_TRUE(row(i)->couponImageView()->isHidden());
    }
}

// The card's four corners are round (14, unscaled) over the page, closed and open: at each corner
// the page shows, a little further in the card.
TEST_F(RecordDayCellsTest, ADayCardIsRoundAtEveryCorner) {
    const QColor page = GlobalPicker::themeBackgroundPage().current(), fill = GlobalPicker::themeBackgroundElevated().current();
    root->view()->setBackgroundColor(page);
    const QList<BVDepositRecordModel> orders{depositOrder("1", "1", "0", "1767268800"), depositOrder("2", "-1", "0", "1767268900")};
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "closed");
        card->configure(open, kDay, orders, 0, nullptr);
        show(open ? 2 : 0);
        const auto expectRound = [&] {
            const QImage picture = kit::renderView(window.get(), 2);
            const QRectF box = card->frame();
            const auto at = [&](double x, double y) { return picture.pixelColor(int(x * 2), int(y * 2)); };
            for (const QPointF corner : {box.topLeft(), box.topRight() - QPointF(1, 0), box.bottomLeft() - QPointF(0, 1), box.bottomRight() - QPointF(1, 1)}) {
                EXPECT_EQ(at(corner.x() + 0.5, corner.y() + 0.5), page) << corner.x() << "," << corner.y();
                const double inX = corner.x() < box.center().x() ? 7 : -7, inY = corner.y() < box.center().y() ? 7 : -7;
                EXPECT_EQ(at(corner.x() + 0.5 + inX, corner.y() + 0.5 + inY), fill) << corner.x() << "," << corner.y();
            }
        };
        expectRound();
        if (!open) continue;
        // A row shows no selection: neither held nor once tapped does its last row fill the
        // card's rounded corners.
        ASSERT_TRUE(row(1));
        const QPointF middle = row(1)->convertRect(row(1)->bounds(), nullptr).center();
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, middle);
        run(200);
        {
            SCOPED_TRACE("held");
            expectRound();
        }
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, middle);
        run(400);
        SCOPED_TRACE("tapped");
        expectRound();
    }
}

// Only an order whose state is exactly "-1" can be deleted: any other state, and any funds record,
// gives a long-press menu without "删除" and no bin behind a leftward swipe.
TEST_F(RecordDayCellsTest, OnlyACancelledOrderOffersItsDelete) {
    BVFundsDetailModel bonus;
    bonus.markType = "5";
    bonus.id = "77";
    for (const char* status : {"1", "-1 ", "", "bonus"}) {
        SCOPED_TRACE(status);
        const bool funds = QByteArray(status) == "bonus";
        if (funds) card->configure(true, kDay, QList<BVFundsDetailModel>{bonus}, 1, nullptr);
        else card->configure(true, kDay, QList<BVDepositRecordModel>{depositOrder("5", QString::fromUtf8(status), "0", "1767268800")}, 0, nullptr);
        show(1);
        ASSERT_TRUE(row(0));
        const QPointF at = row(0)->convertRect(row(0)->bounds(), nullptr).center();
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, at);
        run(700);
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, at);
        run(500);
        kit::ContextMenuOverlay* menu = kit::ContextMenuOverlay::find(window.get());
        ASSERT_TRUE(menu) << "the preview shows";
        EXPECT_EQ(menu->actionImageView(0), nullptr) << "no delete";
        menu->dismiss();
        run(500);

        const QPointF from = at + QPointF(row(0)->bounds().width() / 2 - 10, 0);
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, from);
        for (int i = 1; i <= 12; ++i) {
            run(16);
            bvtest::mouse(window.get(), QEvent::MouseMove, from - QPointF(90.0 * i / 12, 0));
        }
        run(16);
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, from - QPointF(90, 0));
        run(500);
        for (kit::ImageView* image : card->showTableView()->findChildren<kit::ImageView*>())
            EXPECT_FALSE(!image->isHidden() && image->image().name() == "trash_fill") << "no bin";
    }
}

// An order without a usable logo shows the theme's placeholder, and the other one after a switch.
TEST_F(RecordDayCellsTest, TheLogoPlaceholderFollowsAThemeSwitch) {
    const int theme = kit::Theme::index();
    card->configure(true, kDay, QList<BVDepositRecordModel>{depositOrder("1", "1", "0", "1767268800")}, 0, nullptr);
    show(1);
    ASSERT_TRUE(row(0));
    for (const int index : {0, 1, 0}) {
        kit::Theme::setIndex(index);
        run();
        EXPECT_EQ(row(0)->showImageView()->image().name(), index == 0 ? "default_circle_lt" : "default_circle") << index;
    }
    kit::Theme::setIndex(theme);
}

// Across a theme switch the total bar's background and caption follow the theme; the accent bar
// and the amount keep their colours.
TEST_F(RecordDayCellsTest, TheTotalBarFollowsTheThemeButItsAccentAndAmount) {
    const int theme = kit::Theme::index();
    auto* bar = new BVRecordAllView(QStringLiteral("合计出金金额"));
    root->view()->addSubview(bar);
    bar->setFrame({14, 300, window->width() - 28.0, scaledToWidth(54)});
    bar->setTotal(QStringLiteral("50"));
    auto* accent = bar->findChild<kit::View*>(QStringLiteral("lineView"));
    ASSERT_TRUE(accent);
    for (const int index : {0, 1}) {
        SCOPED_TRACE(index);
        kit::Theme::setIndex(index);
        run();
        EXPECT_EQ(bar->backgroundColor(), index == 0 ? QColor("#20222B") : QColor("#FFFFFF"));
        EXPECT_EQ(bar->titleLabel()->textColor(), index == 0 ? QColor("#FFFFFF") : QColor("#333333"));
        EXPECT_EQ(accent->backgroundColor(), QColor(87, 113, 249));
        EXPECT_EQ(bar->valueLabel()->textColor(), QColor(0, 158, 74));
        EXPECT_EQ(bar->valueLabel()->text(), "$50");
    }
    kit::Theme::setIndex(theme);
}
