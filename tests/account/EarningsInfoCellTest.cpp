// The friend's trade card at the end of a rebate's detail, on the real screen in a window: what it
// shows folded and folded out, where its rows and buttons stand, how it folds, and its two buttons.
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/rebates/BVEarningsDetailInfoCell.h"
#include "account/rebates/BVEarningsDetailViewController.h"
#include "account/rebates/BVEarningsExplainViewController.h"
#include "base/badge/BVInsetBadgeView.h"
#include "base/display/ScreenMetrics.h"
#include "base/graphic/DashedLineView.h"
#include "base/progress/BVProgressHUD.h"
#include "base/text/AppFont.h"
#include "kit/collection/CollectionView.h"
#include "kit/controller/Window.h"
#include "base/screen/BVClassRegistry.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/ImageView.h"
#include "kit/text/Label.h"
#include "support/FakeRequests.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// open() puts a trade record behind the real detail screen and returns the card found in it. tap()
// and inCell() then work on that card, with the window's clock moved on by run().
class EarningsInfoCell : public bvtest::WindowTest {
protected:
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    kit::NavigationController* navigation = nullptr;
    BVEarningsDetailViewController* screen = nullptr;

    // The registry outlives the test, and the factory put there holds this test's requests; an
    // empty one takes its place so that later tests do not get it.
    void TearDown() override {
        BVClassRegistry::registerViewModel("BVEarningsDetailViewModel", {});
        bvtest::WindowTest::TearDown();
    }
    // Takes the record by value, since it fills in the price: a record without one, or with one
    // that is no string, gets "1234.5", while a given string stays even when it is odd. Returns
    // null when the screen has no card, which callers check.
    BVEarningsDetailInfoCell* open(QJsonObject record) {
        record.insert("price", record.value("price").toString("1234.5"));
        requests->answers.insert_or_assign(BVCase::inviteEarningsDetail, record);
        // Answer and factory must be in place before the screen is made below, so that its view
        // model loads from the fake.
        BVClassRegistry::registerViewModel("BVEarningsDetailViewModel", [fake = requests] { return std::make_shared<BVEarningsDetailViewModel>(fake); });
        screen = new BVEarningsDetailViewController;
        screen->id = QStringLiteral("9101");
        navigation = new kit::NavigationController(screen);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        run();
        return screen->view()->findChild<BVEarningsDetailInfoCell*>();
    }
    // The ASSERT leaves only this helper, not the calling test.
    void tap(kit::View* v) {
        ASSERT_TRUE(v);
        bvtest::tapOn(window.get(), v);
        run();
    }
    // The rows sit inside nested views, so their frames count from different parents; brought into
    // the card's coordinates they can be compared with each other.
    static QRectF inCell(kit::View* v, BVEarningsDetailInfoCell* cell) { return v->convertRect(v->bounds(), cell); }
};

// Has no price, so open() adds its default. The other values are picked to change when formatted:
// a trailing zero, a thousand, and fewer decimals than jingdu asks for.
const QJsonObject kTrade{{"qhname", "Gold"}, {"ordertype", "1"}, {"nums", "1.50"}, {"snums", "1000"}, {"spread_price", "0.3"},
                         {"jingdu", 5}, {"pingcang_time", "1767139200"}, {"ordersn", "ORD-77"}, {"money_code", "USD"}};

TEST_F(EarningsInfoCell, FoldsOutOnATapToTheTradesRowsAndBackOverAQuarterOfASecond) {
    BVEarningsDetailInfoCell* cell = open(kTrade);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->titleLabel()->text(), sys::localized("好友交易明细") + ": ");
    EXPECT_EQ(cell->arrowImageView()->image().name(), "fq_arrow_down");
    EXPECT_DOUBLE_EQ(cell->contentBgView()->frame().height(), 0);
    // The base for the heights below: unfolded, the card must be this plus the content, and folded
    // again it must come back to this.
    const double folded = cell->frame().height();
    // Title 10 from the top, 16 from the side; the 12-point arrow 16 from the other side on its middle.
    EXPECT_NEAR(cell->titleLabel()->frame().top(), scaledToWidth(10), 0.5);
    EXPECT_NEAR(cell->titleLabel()->frame().left(), scaledToWidth(16), 0.5);
    EXPECT_NEAR(cell->arrowImageView()->frame().width(), scaledToWidth(12), 0.01);
    EXPECT_NEAR(cell->arrowImageView()->frame().right(), cell->bounds().width() - scaledToWidth(16), 0.5);
    EXPECT_NEAR(cell->arrowImageView()->frame().center().y(), cell->titleLabel()->frame().center().y(), 0.5);
    EXPECT_NEAR(folded, cell->titleLabel()->frame().bottom() + scaledToWidth(10), 1);

    tap(cell->titleLabel());
    EXPECT_TRUE(cell->isSelect());
    EXPECT_EQ(cell->arrowImageView()->image().name(), "fq_arrow_up");
    // From here to the end of the test, open is this height and hides the helper of the same name.
    const double open = cell->contentBgView()->frame().height();
    EXPECT_GT(open, 0);
    EXPECT_NEAR(cell->frame().height(), folded + open, 1);
    // The values, as the record gives them.
    EXPECT_EQ(cell->productName()->text(), "Gold");
    EXPECT_EQ(cell->stateView()->stateLabel()->text(), sys::localized("买入"));
    const QList<kit::Label*> values = cell->rowValueLabels();
    // "1.50" loses its trailing zero, "1000" gets its grouping comma, and 0.3 is filled up to the
    // five decimals of jingdu.
    EXPECT_EQ(values.at(0)->text(), "1.5");
    EXPECT_EQ(values.at(1)->text(), "1,000");
    EXPECT_EQ(values.at(2)->text(), "0.30000") << "as many decimals as the price has";
    EXPECT_EQ(cell->amountValueLabel()->text(), "$1,234.50");
    EXPECT_EQ(cell->amountValueLabel()->textColor(), GlobalPicker::highlightOrange());
    EXPECT_FALSE(values.at(3)->text().isEmpty());
    EXPECT_EQ(values.at(4)->text(), "ORD-77");
    EXPECT_EQ(cell->rowLabels().at(0)->text(), sys::localized("交易数量") + ": ");
    EXPECT_EQ(cell->amountLabel()->text(), sys::localized("佣金金额"));
    // Labels at 0.8 of the text colour, the title and the colon at 0.6; values in medium.
    EXPECT_DOUBLE_EQ(cell->rowLabels().at(2)->alpha(), 0.8);
    EXPECT_DOUBLE_EQ(cell->amountLabel()->alpha(), 0.8);
    EXPECT_DOUBLE_EQ(cell->amountColonLabel()->alpha(), 0.6);
    EXPECT_EQ(values.at(1)->font().weight(), QFont::Medium);
    // Five dashed lines, one under each row but the last; rows 10 under the line above them.
    const QList<DashedLineView*> lines = cell->lineViews();
    // Fatal, because the loop below reads the five lines by index.
    ASSERT_EQ(lines.size(), 5);
    // The commission row is not among rowLabels() but stands between the third and the fourth of
    // them. The two lists put it in its place, so that line i lies between rowsAbove[i] and
    // rowsBelow[i].
    const QList<kit::View*> rowsAbove{cell->rowLabels().at(0), cell->rowLabels().at(1), cell->rowLabels().at(2), cell->amountLabel(), cell->rowLabels().at(3)};
    const QList<kit::View*> rowsBelow{cell->rowLabels().at(1), cell->rowLabels().at(2), cell->amountLabel(), cell->rowLabels().at(3), cell->rowLabels().at(4)};
    for (int i = 0; i < 5; ++i) {
        // Each line has the same gap of 10 on both sides, so two neighbouring rows are 20 and a
        // hairline apart.
        EXPECT_NEAR(inCell(lines.at(i), cell).top(), inCell(rowsAbove.at(i), cell).bottom() + scaledToWidth(10), 0.5) << i;
        EXPECT_NEAR(inCell(rowsBelow.at(i), cell).top(), inCell(lines.at(i), cell).bottom() + scaledToWidth(10), 0.5) << i;
        EXPECT_NEAR(lines.at(i)->frame().height(), hairlineWidth(), 0.01) << i;
    }
    EXPECT_NEAR(inCell(cell->rowLabels().at(0), cell).top(), inCell(cell->productName(), cell).bottom() + scaledToWidth(12), 0.5);
    EXPECT_NEAR(cell->contentBgView()->frame().top(), cell->titleLabel()->frame().bottom() + scaledToWidth(10), 0.5);
    EXPECT_NEAR(inCell(cell->productName(), cell).top() - cell->contentBgView()->frame().top(), scaledToWidth(8), 0.5);
    // The order ID ends 32 from the side; its 12-point copy button 4 after it; 16 under it.
    const QRectF id = inCell(values.at(4), cell), copy = inCell(cell->copyButton(), cell);
    EXPECT_NEAR(id.right(), cell->bounds().width() - scaledToWidth(32), 0.5);
    EXPECT_NEAR(copy.left(), id.right() + scaledToWidth(4), 0.5);
    EXPECT_NEAR(copy.width(), scaledToWidth(12), 0.01);
    // The last row sets the card's lower edge, with no space left over from the rows being folded.
    EXPECT_NEAR(cell->frame().height(), inCell(cell->rowLabels().at(4), cell).bottom() + scaledToWidth(16), 1);
    // The commission's info button 2 after its caption, the colon 2 after it.
    const QRectF info = inCell(cell->infoButton(), cell);
    EXPECT_NEAR(info.left(), inCell(cell->amountLabel(), cell).right() + scaledToWidth(2), 0.5);
    EXPECT_NEAR(inCell(cell->amountColonLabel(), cell).left(), info.right() + scaledToWidth(2), 0.5);

    // Folding in takes a quarter of a second; the rows keep their values.
    bvtest::tapOn(window.get(), cell->titleLabel());
    // Half of the 250 ms. The tap above goes through bvtest::tapOn directly, as the fixture's
    // tap() would run the animation to its end.
    clock->advanceBy(std::chrono::milliseconds(125));
    window->layoutIfNeeded();
    // The height on show at this moment, where frame() may already have the final one. Being more
    // than a point away from both ends shows it is moving, without fixing the curve.
    const double halfway = cell->contentBgView()->presentationFrame().height();
    EXPECT_GT(halfway, 1);
    EXPECT_LT(halfway, open - 1);
    run();
    EXPECT_FALSE(cell->isSelect());
    EXPECT_EQ(cell->arrowImageView()->image().name(), "fq_arrow_down");
    EXPECT_DOUBLE_EQ(cell->contentBgView()->frame().height(), 0);
    EXPECT_NEAR(cell->frame().height(), folded, 0.5);
    EXPECT_EQ(values.at(4)->text(), "ORD-77");
}

TEST_F(EarningsInfoCell, CopyTakesTheOrderIdAndInfoOpensTheFormulaOfThisTrade) {
    BVEarningsDetailInfoCell* cell = open(kTrade);
    ASSERT_NE(cell, nullptr);
    // Both buttons are in the part that folds away, so the card has to be open before they can be
    // tapped.
    tap(cell->titleLabel());
    // Emptied first, so that the order ID found afterwards can only come from this tap.
    QGuiApplication::clipboard()->clear();
    tap(cell->copyButton());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "ORD-77");
    EXPECT_EQ(BVProgressHUD::shared()->text(), sys::localized("复制成功"));
    EXPECT_TRUE(cell->isSelect()) << "the button does not fold the card";
    tap(cell->infoButton());
    auto* sheet = qobject_cast<BVEarningsExplainViewController*>(navigation->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(cell->isSelect());
    // The first term is the quantity and the last the commission, formatted as on the card, so the
    // sheet explains this trade and not some other.
    ASSERT_EQ(sheet->values().size(), 9);
    EXPECT_EQ(sheet->values().first().value, "1.5");
    EXPECT_EQ(sheet->values().last().value, "$1,234.50");
    // A turned screen sets the terms' fonts again at the new scale.
    window->setOrientation(kit::Orientation::Landscape);
    run();
    // Fetched after the turn, so it is the cell shown now; the cast gives null when there is no
    // such cell.
    auto* term = dynamic_cast<BVFormulaTermCell*>(sheet->collectionView()->cellForItem({0, 0}));
    ASSERT_NE(term, nullptr);
    // scaledToWidth(10) is worked out here, in landscape, so a font kept from portrait would not
    // match.
    EXPECT_EQ(term->titleLabel()->font(), appFont(scaledToWidth(10)));
    // scaledToWidth() is not told which window it is for, so the turn back puts the scale right
    // for whatever runs next.
    window->setOrientation(kit::Orientation::Portrait);
    run();
}

TEST_F(EarningsInfoCell, SideBadgeAndAmountsFollowTheRecord) {
    struct Case {
        const char* orderType;
        int digits;
        const char* spread;
        const char* price;
        const char* side;
        const char* spreadShown;
        const char* amountShown;
    };
    // Only "1" reads as a buy; "2" and an empty type both show a sell. With 0 digits 12.7 rounds
    // to 13, and an empty spread stays empty rather than becoming zero. A price that is no number
    // leaves the bare currency sign, and a negative one has its minus after that sign.
    for (const Case& c : {Case{"1", 0, "12.7", "5", "买入", "13", "$5.00"}, Case{"2", 5, "0.3", "x", "卖出", "0.30000", "$"},
                          Case{"", 2, "", "-12.5", "卖出", "", "$-12.50"}}) {
        QJsonObject record = kTrade;
        record.insert("ordertype", c.orderType);
        record.insert("jingdu", c.digits);
        record.insert("spread_price", c.spread);
        record.insert("price", c.price);
        record.insert("pingcang_time", "soon");
        // Each case gets its own screen, which replaces the one before as the window's root, so no
        // label keeps a text from the previous record.
        BVEarningsDetailInfoCell* cell = open(record);
        ASSERT_NE(cell, nullptr);
        tap(cell->titleLabel());
        EXPECT_EQ(cell->stateView()->stateLabel()->text(), sys::localized(c.side)) << c.orderType;
        EXPECT_EQ(cell->rowValueLabels().at(2)->text(), c.spreadShown) << c.spread;
        EXPECT_EQ(cell->amountValueLabel()->text(), c.amountShown) << c.price;
        EXPECT_EQ(cell->rowValueLabels().at(3)->text(), "") << "a close time that is no number";
    }
}

} // namespace
