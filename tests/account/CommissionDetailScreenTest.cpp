// A commission transfer's detail on the real screen in a window, fed by a fake REST client: its
// rows, the related order's link and its arrow's way in a right-to-left language.
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/funds/BVFundsChangeDefaultView.h"
#include "account/funds/BVFundsChangeDetailViewModel.h"
#include "account/funds/BVFundsChangeOrderIdView.h"
#include "account/rebates/BVCommissionDetailViewController.h"
#include "base/navbar/BaseNavigationBar.h"
#include "foundation/BVLanguageManager.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/DateText.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/ImageView.h"
#include "kit/text/Label.h"
#include "support/FakeRequests.h"
#include "support/Looks.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Each test calls open() with the record the server should return, then reads the labels of the
// finished screen. Links are caught by a handler, so no further screen is opened.
class CommissionDetailScreen : public bvtest::WindowTest {
protected:
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    QStringList opened;

    void SetUp() override {
        // The navigator is shared by the whole process and this handler captures the fixture, so
        // TearDown has to remove it before the fixture is destroyed. Returning true marks the link
        // as handled.
        BVURLNavigator::shared().handle(QStringLiteral("bv://account/deposit/record/other/detail"), [this](const QUrl& url, const QVariantMap&, QObject*) {
            opened << url.toString();
            return true;
        });
    }
    void TearDown() override {
        BVURLNavigator::shared().reset();
        bvtest::WindowTest::TearDown();
    }
    BVCommissionDetailViewController* open(const QJsonObject& record) {
        // Replaces any earlier answer, so one test can open several screens. It must be in place
        // before the screen loads and sends its request.
        requests->answers.insert_or_assign(BVCase::fundsChangeDetail, record);
        auto* screen = new BVCommissionDetailViewController;
        // The id and the view model are set before the window shows the screen, because the
        // request is built from them.
        screen->id = QStringLiteral("880123");
        screen->setViewModel(std::make_shared<BVFundsChangeDetailViewModel>(requests));
        window->setRootViewController(new kit::NavigationController(screen));
        window->makeKeyAndVisible();
        // Lets pending work finish, so that the caller gets a screen whose rows are filled in.
        run();
        return screen;
    }
    // Picks the arrow by its image name, as a row may hold other pictures. Null means the row
    // shows no arrow, and the caller must check for it.
    static kit::ImageView* arrowOf(kit::View* row) {
        for (kit::ImageView* image : row->findChildren<kit::ImageView*>())
            if (image->image().name() == "arrow_right") return image;
        return nullptr;
    }
};

TEST_F(CommissionDetailScreen, ShowsTheTransferAndItsRelatedOrderOpensTheLinkedRecordById) {
    BVCommissionDetailViewController* screen =
        open({{"id", "77"}, {"ordersn", "CT1001"}, {"amount", "50.5"}, {"description", "Commission transfer"},
              {"before_amount", "1000"}, {"after_amount", "1050.5"}, {"updatetime", "1767139200"}});
    // The request carries the screen's id, while the record in the answer has the id 77. The
    // different values show which of the two each step uses.
    EXPECT_EQ(requests->lastBody(BVCase::fundsChangeDetail).value("id").toString(), "880123");
    EXPECT_EQ(screen->xNavBar()->titleLabel()->text(), sys::localized("账变详情"));
    EXPECT_EQ(screen->orderIdView()->valueLabel()->text(), "CT1001");
    EXPECT_EQ(screen->typeView()->titleLabel()->text(), sys::localized("类型") + ":");
    // The type row shows a fixed localized text, not the record's description.
    EXPECT_EQ(screen->typeView()->valueLabel()->text(), sys::localized("佣金划转"));
    EXPECT_EQ(screen->relevanceView()->titleLabel()->text(), sys::localized("关联订单") + ":");
    EXPECT_EQ(screen->relevanceView()->valueLabel()->text(), "CT1001");
    // "1000" gains the dollar sign, the thousands separator and two decimals; "1050.5" in the next
    // row is padded to 1,050.50.
    EXPECT_EQ(screen->beforeView()->valueLabel()->text(), "$1,000.00");
    EXPECT_EQ(screen->afterView()->valueLabel()->text(), "$1,050.50");
    EXPECT_EQ(screen->timeView()->valueLabel()->text(), timestampDateTimeText("1767139200"));
    // The row shows the order number but opens the linked record by its id.
    tap(screen->relevanceView());
    // The link carries the record's 77, neither the screen's 880123 nor the order number CT1001.
    EXPECT_EQ(opened, QStringList{"bv://account/deposit/record/other/detail?a=77"});
}

TEST_F(CommissionDetailScreen, UnreadableFiguresShowDollarsAloneAndNoTime) {
    // Covers an empty amount, an amount that is not a number and a time that is not a timestamp.
    BVCommissionDetailViewController* screen = open({{"id", "78"}, {"before_amount", ""}, {"after_amount", "x"}, {"updatetime", "soon"}});
    EXPECT_EQ(screen->beforeView()->valueLabel()->text(), "$");
    EXPECT_EQ(screen->afterView()->valueLabel()->text(), "$");
    EXPECT_EQ(screen->timeView()->valueLabel()->text(), "");
    // The type row does not depend on the record's fields and still has its text.
    EXPECT_EQ(screen->typeView()->valueLabel()->text(), sys::localized("佣金划转"));
}

TEST_F(CommissionDetailScreen, TheRelatedOrdersArrowPointsTheReadingWay) {
    for (const char* language : {"en", "ar"}) {
        // Created inside the loop, so it is destroyed at the end of each pass, before the next
        // language is set.
        bvtest::LooksRestored restored;
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        // The language is set on the manager and on the window before open(), so the screen is
        // built and laid out in it from the start.
        window->setLanguage(QString::fromLatin1(language));
        BVCommissionDetailViewController* screen = open({{"id", "79"}, {"ordersn", "CT9"}});
        kit::ImageView* arrow = arrowOf(screen->relevanceView());
        ASSERT_NE(arrow, nullptr);
        const bool rtl = QString::fromLatin1(language) == "ar";
        EXPECT_TRUE(arrow->image().flipsForRightToLeftLayoutDirection());
        EXPECT_EQ(arrow->isRightToLeft(), rtl) << language;
        EXPECT_EQ(arrow->image().tintColor(), GlobalPicker::themeBlueColor());
        const QRectF frame = arrow->frame();
        const double width = screen->relevanceView()->width();
        // The arrow sits 16 design units from the trailing edge: measured from the left in Arabic,
        // from the right in English. The half-unit tolerance absorbs rounding in the layout.
        if (rtl) EXPECT_NEAR(frame.left(), scaledToWidth(16), 0.5);
        else EXPECT_NEAR(frame.right(), width - scaledToWidth(16), 0.5);
        // Returns the window to left-to-right, so the Arabic pass leaves no trace in it.
        window->setLanguage(QStringLiteral("en"));
    }
}

} // namespace
