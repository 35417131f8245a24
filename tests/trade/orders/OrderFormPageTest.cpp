// The order form as a page on a window: the summary's question marks, the bar's back arrow and
// title pages, the blocks' widths, scrolling, the type row, the keyboards' look, the
// insufficient-funds alert and the stop-loss segment.
#include "OrderFormOnWindow.h"
#include "base/alert/BVAlertView.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include <cmath>
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/routing/BVURLNavigator.h"
#include "sys/NotificationCenter.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/rules/TradeOrderRules.h"
#include "kit/text/Label.h"
#include "kit/text/TextMeasure.h"
#include "base/text/AppFont.h"
#include "kit/control/Button.h"
#include "kit/control/SegmentedControl.h"
#include "kit/control/Switch.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/ImageView.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "support/PacedTime.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "sys/Localization.h"
#include "base/orderform/BVEntrustConditionView.h"
#include "base/orderform/BVInsufficientFundsAlertView.h"
#include "base/orderform/BVProtectionInfoView.h"
#include "base/orderform/BVProtectionSettingView.h"
#include "base/orderform/BVSelectLevelView.h"
#include "base/orderform/BVTradeConfigInfoView.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"
#include "trade/orderform/BVTradeConfigNavigationBar.h"
#include "trade/orderform/BVTradeConfigTopView.h"
#include "trade/orderform/BVTradeConfigTypeView.h"
#include "trade/orderform/BVTradeConfigTypeViewController.h"
#include "trade/orderform/BVTradeConfigViewController.h"
#include "base/orderform/BVTradeNumbersView.h"
#include "trade/orderform/BVTradeSelectCouponView.h"
#include "base/orderform/BVTradeStopLossView.h"
#include "base/orderform/BVTradeTakeProfitView.h"
#include "base/display/ScreenMetrics.h"
#include "base/orderform/OrderFormStyle.h"

#include "kit/scroll/ScrollView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QUrlQuery>
#include <gtest/gtest.h>

// The summary's question marks, tapped in the window, open each column's explanation; their
// enlarged touch area reaches 16 toward the leading side and 10 toward the trailing side, which
// is the right under a right-to-left language.
TEST(OrderForm, SummaryQuestionMarksOpenTheirExplanationsAndReachFurtherOnTheLeadingSide) {
    QStringList opened;
    BVURLNavigator::shared().handle(QStringLiteral("bv://page/keywords"), [&](const QUrl& url, const QVariantMap&, QObject*) {
        opened.push_back(QUrlQuery(url).queryItemValue(QStringLiteral("a"), QUrl::FullyDecoded));
        return true;
    });
    const auto s = [](double v) { return scaledToWidth(v); };
    forEachReadingDirection([&](OrderFormOnWindow& form, QList<kit::Button*> marks, bool rtl) {
        const auto inWindow = [](kit::Button* b) { return b->convertRect(b->bounds(), nullptr); };
        std::sort(marks.begin(), marks.end(), [&](kit::Button* a, kit::Button* b) { return inWindow(a).x() < inWindow(b).x(); });
        opened.clear();
        for (kit::Button* mark : marks) bvtest::tap(form.window.get(), inWindow(mark).center());
        QStringList titles = {sys::localized(QStringLiteral("保证金")), sys::localized(QStringLiteral("抵扣金额")),
                              sys::localized(QStringLiteral("合计金额"))};
        EXPECT_EQ(opened.size(), 3);
        EXPECT_TRUE(std::is_permutation(opened.begin(), opened.end(), titles.begin(), titles.end())) << opened.join(u'|').toStdString();

        // 14 beyond each side of the middle mark: only the leading side's 16 takes it.
        const QRectF middle = inWindow(marks[1]);
        opened.clear();
        bvtest::tap(form.window.get(), {middle.left() - s(14), middle.center().y()});
        EXPECT_EQ(opened.size(), rtl ? 0 : 1) << "left of the mark";
        opened.clear();
        bvtest::tap(form.window.get(), {middle.right() + s(14), middle.center().y()});
        EXPECT_EQ(opened.size(), rtl ? 1 : 0) << "right of the mark";
    });
    BVURLNavigator::shared().reset();
}

// Each summary header's question mark follows the end of its title: 4 after the text on the
// right, or under a right-to-left language 4 before it on the left, where the title leans right to
// leave it room; it never covers the text.
TEST(OrderForm, SummaryQuestionMarksFollowTheEndOfTheirTitlesInEitherReadingDirection) {
    const auto s = [](double v) { return scaledToWidth(v); };
    forEachReadingDirection([&](OrderFormOnWindow&, const QList<kit::Button*>& marks, bool rtl) {
        for (kit::Button* mark : marks) {
            auto* header = qobject_cast<kit::View*>(mark->parentWidget());
            ASSERT_NE(header, nullptr);
            const QList<kit::Label*> titles = header->findChildren<kit::Label*>(Qt::FindDirectChildrenOnly);
            ASSERT_EQ(titles.size(), 1);
            kit::Label* title = titles.front();
            SCOPED_TRACE(title->text().toStdString());
            // The text as drawn, centred in its label, in the header's coordinates.
            const double drawn = kit::measureText(title->text(), title->font(), title->frame().width()).width();
            const double textLeft = title->frame().center().x() - drawn / 2, textRight = title->frame().center().x() + drawn / 2;
            const double measured = std::ceil(kit::measureText(title->text(), appFont(s(12), kit::FontWeight::Semibold), title->frame().width()).width());
            const QRectF box = mark->frame();
            EXPECT_NEAR(title->frame().center().x(), header->width() / 2 + (rtl ? s(7) : -s(7)), 0.5);
            EXPECT_NEAR(box.center().y(), title->frame().center().y(), 0.5);
            if (rtl) {
                EXPECT_NEAR(box.right(), header->width() / 2 - (measured / 2 - s(3)), 0.5);
                EXPECT_LE(box.right(), textLeft) << "the mark stands left of the text's end";
            } else {
                EXPECT_NEAR(box.left(), header->width() / 2 + (measured / 2 - s(3)), 0.5);
                EXPECT_GE(box.left(), textRight) << "the mark stands right of the text's end";
            }
        }
    });
}

// The bar's back arrow, tapped, folds the balance block away without animation and pops the form.
TEST(OrderForm, TheBackArrowHidesTheBalanceAndPopsTheForm) {
    OrderFormOnWindow form(kit::DeviceProfile::phone(), 1);
    kit::NavigationController* navigation = form.page->navigationController();
    auto* below = new kit::ViewController;
    navigation->setViewControllers({below, form.page});
    form.settle();
    QList<QVariantMap> posts;
    rx::DisposeBag bag;
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::balanceInfo, [&](const sys::Notification& n) { posts.append(n.userInfo); }, bag);
    kit::Button* back = form.page->navBar()->leftButton();
    bvtest::tapOn(form.window.get(), back);
    form.settle();
    EXPECT_EQ(navigation->topViewController(), below);
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(posts[0].value(QStringLiteral("state")), QVariant(false));
    EXPECT_EQ(posts[0].value(QStringLiteral("animation")), QVariant(false));
}

// Every block is as wide as the page before any data arrives, and again after a tablet turns.
TEST(OrderForm, TheBlocksSpanThePageBeforeTheFirstAnswerAndAfterARotation) {
    OrderFormOnWindow form(kit::DeviceProfile::tablet(), 1);
    const auto expectFullWidth = [&](const char* when) {
        form.settle();
        const double page = form.page->view()->bounds().width();
        EXPECT_EQ(form.page->bgScrollView()->contentSize().width(), page) << when;
        for (kit::View* block : std::initializer_list<kit::View*>{form.page->numbersView(), form.page->configInfoView(), form.page->stopLossView()})
            EXPECT_EQ(block->bounds().width(), page) << when << " " << block->metaObject()->className();
        // Each summary title's question mark sits about 4 after the end of its one-line text.
        for (kit::Button* mark : form.page->configInfoView()->findChildren<kit::Button*>()) {
            auto* header = static_cast<kit::View*>(mark->parentWidget());
            kit::Label* title = header->findChild<kit::Label*>();
            const double textEnd = title->frame().center().x() + title->intrinsicContentSize().width() / 2;
            EXPECT_NEAR(mark->frame().left() - textEnd, scaledToWidth(4), scaledToWidth(2)) << when << " " << title->text().toStdString();
        }
    };
    expectFullWidth("opened");
    form.window->setOrientation(kit::Orientation::Landscape);
    expectFullWidth("turned");
    EXPECT_EQ(form.page->view()->bounds().width(), form.window->width());
}

// The take-profit and stop-loss switches tapped on unfold their blocks and bring the page's
// bottom into view once it is taller than the screen; switched off, a block folds back to its row.
TEST(OrderForm, TheProtectionSwitchesTappedOnScrollToTheBottomAndOffFoldTheBlock) {
    const OrderFormSample gold = sampleFromSimulator("114");
    OrderFormOnWindow form(kit::DeviceProfile::phone(), 1);
    feedOrderForm(*form.page, gold, 1, 1, false);
    form.settle();
    const auto s = [](double v) { return scaledToWidth(v); };
    kit::ScrollView* scroll = form.page->bgScrollView();
    const auto tapSwitch = [&](BVTradeProtectionView* block) {
        kit::View* toggle = block->offSwitch();
        bvtest::tapOn(form.window.get(), toggle);
        form.settle();
    };
    tapSwitch(form.page->takeProfitView());
    EXPECT_GT(form.page->blockHeights().takeProfit, s(50));
    tapSwitch(form.page->stopLossView());
    EXPECT_GT(form.page->blockHeights().stopLoss, s(50));
    ASSERT_GT(scroll->contentSize().height(), scroll->bounds().height());
    EXPECT_NEAR(scroll->contentOffset().y(), scroll->contentSize().height() - scroll->bounds().height(), 0.5);
    scroll->setContentOffset({0, 0});
    tapSwitch(form.page->takeProfitView());
    EXPECT_EQ(form.page->blockHeights().takeProfit, s(50));
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 0)) << "folding does not scroll";
}

// The order-type row: its arrow and the chosen type sit on the title's line (16 above the row's
// bottom), not on the row's middle.
TEST(OrderForm, TheTypeRowsArrowAndChosenTypeSitOnItsTitlesLine) {
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::tablet()}) {
        SCOPED_TRACE(profile.name.toStdString());
        OrderFormOnWindow form(profile, 1);
        form.settle();
        BVTradeConfigTypeView* row = form.page->typeView();
        const auto middle = [row](kit::View* view) { return view->convertRect(view->bounds(), row).center().y(); };
        EXPECT_NEAR(row->bounds().height() - row->titleLabel()->frame().bottom(), scaledToWidth(16), 0.5);
        EXPECT_EQ(row->valueLabel()->text(), sys::localized(QStringLiteral("市价单")));
        EXPECT_NEAR(middle(row->stateImageView()), middle(row->titleLabel()), 0.5);
        EXPECT_NEAR(middle(row->valueLabel()), middle(row->titleLabel()), 0.5);
    }
}

// The form's number fields (pending price, lots, take-profit and stop-loss editors) bring up the
// keyboard in the theme's look, and follow a theme switch while the form is open.
TEST(OrderForm, TheNumberFieldsKeyboardsFollowTheTheme) {
    const int oldTheme = kit::Theme::index();
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        kit::Theme::setIndex(theme);
        OrderFormOnWindow form(kit::DeviceProfile::phone(), 1);
        form.settle();
        BVTradeConfigViewController& page = *form.page;
        const std::initializer_list<kit::TextField*> fields = {
            page.conditionView()->editTextField(), page.numbersView()->editTextField(),
            page.stopLossView()->priceSettingView()->editTextField(), page.takeProfitView()->moneySettingView()->editTextField()};
        const auto look = [](int index) { return index == 0 ? kit::KeyboardAppearance::Dark : kit::KeyboardAppearance::Light; };
        for (kit::TextField* field : fields) EXPECT_EQ(field->keyboardAppearance(), look(theme));
        kit::Theme::setIndex(1 - theme);
        for (kit::TextField* field : fields) EXPECT_EQ(field->keyboardAppearance(), look(1 - theme)) << "after a switch";
    }
    kit::Theme::setIndex(oldTheme);
}

// The insufficient-funds alert: its card keeps 30 from each side on a phone and is 260 wide on a
// tablet, is as tall as its parts, lets a tap beside it do nothing, and its confirm button takes
// the alert off the window before the caller's action runs; cancel only closes it.
TEST(OrderForm, TheInsufficientFundsAlertSizesItsCardAndClosesBeforeItsAction) {
    const auto s = [](double v) { return scaledToWidth(v); };
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::tablet()}) {
        SCOPED_TRACE(profile.name.toStdString());
        OrderFormOnWindow form(profile, 1);
        for (const char* button : {"调整资产", "取消"}) {
            SCOPED_TRACE(button);
            int ran = 0;
            bool offTheWindow = false;
            QPointer<BVInsufficientFundsAlertView> alert;
            alert = new BVInsufficientFundsAlertView([&] {
                ++ran;
                offTheWindow = alert && !alert->superview();
            });
            BVAlertView::showAlert(alert);
            form.settle();
            kit::View* card = alert->subviews().front();
            const QRectF box = card->convertRect(card->bounds(), nullptr);
            EXPECT_NEAR(box.width(), profile.name == QLatin1String("tablet") ? s(260) : form.window->width() - s(60), 0.5);
            EXPECT_NEAR(box.center().x(), form.window->width() / 2, 0.5);
            kit::Label* tip = nullptr;
            for (kit::Label* label : card->findChildren<kit::Label*>())
                if (label->text() == sys::localized(QStringLiteral("您的可用保证金不足，请调整资产后再操作"))) tip = label;
            ASSERT_NE(tip, nullptr);
            EXPECT_NEAR(tip->frame().width(), box.width() - s(40), 0.5) << "the tip wraps inside the card";
            EXPECT_NEAR(box.height(), tip->frame().bottom() + s(22) + 2 * s(44), 0.5);

            bvtest::tap(form.window.get(), {box.center().x(), box.top() / 2});  // on the dimmed area
            form.settle();
            EXPECT_TRUE(alert && alert->superview()) << "a tap beside the card leaves the alert";
            kit::Button* tapped = nullptr;
            for (kit::Button* b : card->findChildren<kit::Button*>())
                if (b->title() == sys::localized(QString::fromUtf8(button))) tapped = b;
            ASSERT_NE(tapped, nullptr);
            EXPECT_NEAR(tapped->bounds().width(), tapped->titleLabel()->intrinsicContentSize().width() + s(120), 1);
            bvtest::tapOn(form.window.get(), tapped);
            form.settle();
            EXPECT_TRUE(!alert || !alert->superview());
            const bool sure = QString::fromUtf8(button) == QStringLiteral("调整资产");
            EXPECT_EQ(ran, sure ? 1 : 0);
            EXPECT_EQ(offTheWindow, sure);
        }
    }
}

// Dragged down at its top the form stays at its top and the bar keeps its title; pushed up past
// 52 the bar pages to the code and price, and dragged back to the top to the title again.
TEST(OrderForm, DragsPageTheBarsTitleAndThePageDoesNotBounceDownAtItsTop) {
    const OrderFormSample gold = sampleFromSimulator("114");
    OrderFormOnWindow form(kit::DeviceProfile::phone(), 1);
    feedOrderForm(*form.page, gold, 1, 1, false);
    form.page->takeProfitView()->switchOn();  // taller than the screen, so that it scrolls
    form.page->stopLossView()->switchOn();
    form.settle();
    form.page->bgScrollView()->setContentOffset({0, 0});
    form.settle();
    kit::ScrollView* scroll = form.page->bgScrollView();
    EXPECT_FALSE(scroll->showsHorizontalScrollIndicator());
    ASSERT_GT(scroll->contentSize().height(), scroll->bounds().height() + scaledToWidth(60));
    double lowest = 0;
    const auto drag = [&](double dy) {
        bvtest::PacedTime::Finger finger(form.time);
        const QPointF from = scroll->convertRect(scroll->bounds(), nullptr).center();
        bvtest::mouse(form.window.get(), QEvent::MouseButtonPress, from);
        for (int i = 1; i <= 10; ++i) {
            form.time.clock->advanceBy(std::chrono::milliseconds(16));
            bvtest::mouse(form.window.get(), QEvent::MouseMove, from + QPointF(0, dy * i / 10));
            lowest = std::min(lowest, scroll->contentOffset().y());
        }
        form.time.clock->advanceBy(std::chrono::milliseconds(300));  // held still: no flick
        bvtest::mouse(form.window.get(), QEvent::MouseButtonRelease, from + QPointF(0, dy));
        form.settle();
    };
    drag(200);
    EXPECT_EQ(lowest, 0) << "the page never moved down from its top";
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 0));
    EXPECT_EQ(form.page->navCodeIndex.value(), 0);
    drag(-150);
    EXPECT_GT(scroll->contentOffset().y(), scaledToWidth(52));
    EXPECT_EQ(form.page->navCodeIndex.value(), 1);
    drag(300);
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 0));
    EXPECT_EQ(form.page->navCodeIndex.value(), 0);
}

// The type shown chosen again in the sheet is still reported and closes the sheet; the row reads
// "挂单" for every type other than 1.
TEST(OrderForm, TheShownTypeChosenAgainIsReportedAndEveryOtherTypeReadsPending) {
    OrderFormOnWindow form(kit::DeviceProfile::phone(), 1);
    form.settle();
    BVTradeConfigTypeView* row = form.page->typeView();
    kit::ViewController* root = form.window->rootViewController();
    bvtest::tapOn(form.window.get(), row);
    form.time.settle(1000);
    form.window->layoutIfNeeded();
    auto* sheet = qobject_cast<BVTradeConfigTypeViewController*>(root->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    kit::TableViewCell* market = sheet->tableView()->cellForRow({0, 0});
    ASSERT_NE(market, nullptr);
    bvtest::tapOn(form.window.get(), market);
    form.time.settle(1000);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(row->buyType.value(), std::optional<int>(1));
    for (int type : {2, 0, 3}) {
        row->psuhType.accept(type);
        EXPECT_EQ(row->valueLabel()->text(), sys::localized(QStringLiteral("挂单"))) << type;
    }
}

// The stop-loss block by taps: switched on it unfolds once; "按金额" puts the amount editor and
// its panel where the price pair stood, starting from the loss of the price shown, and "按价格"
// brings the price pair back.
TEST(OrderForm, TheStopLossSegmentSwapsThePriceAndAmountPairsInPlace) {
    const OrderFormSample gold = sampleFromSimulator("114");
    OrderFormOnWindow form(kit::DeviceProfile::phone(), 1);
    feedOrderForm(*form.page, gold, 1, 1, false);
    form.settle();
    BVTradeStopLossView* block = form.page->stopLossView();
    int switchedOn = 0;
    rx::DisposeBag bag;
    bag.insert(block->stopLessOnSubject().asObservable().subscribe([&](const rx::Unit&) { ++switchedOn; }));
    const auto tapAt = [&](QPointF p) {
        bvtest::tap(form.window.get(), p);
        form.settle();
    };
    const auto centre = [](kit::View* v) { return v->convertRect(v->bounds(), nullptr).center(); };
    tapAt(centre(block->offSwitch()));
    EXPECT_EQ(switchedOn, 1);
    EXPECT_TRUE(block->stopLossIsOn().value());
    EXPECT_EQ(form.page->blockHeights().stopLoss, scaledToWidth(196));

    BVProtectionSettingView* price = block->priceSettingView();
    BVProtectionSettingView* amount = block->moneySettingView();
    const QRectF segment = block->segmentView()->convertRect(block->segmentView()->bounds(), nullptr);
    const QString expected = block->priceInfoView()->expectedValueLabel()->text();  // "$-…", the loss at the price shown
    tapAt({segment.left() + segment.width() * 3 / 4, segment.center().y()});
    EXPECT_TRUE(price->isHidden());
    EXPECT_TRUE(block->priceInfoView()->isHidden());
    EXPECT_FALSE(amount->isHidden());
    EXPECT_FALSE(block->moneyInfoView()->isHidden());
    EXPECT_EQ(amount->frame(), price->frame());
    EXPECT_EQ(block->moneyInfoView()->frame(), block->priceInfoView()->frame());
    ASSERT_TRUE(expected.startsWith(QStringLiteral("$")));
    EXPECT_EQ(parsedDouble(amount->editTextField()->text()), parsedDouble(expected.mid(1)));
    tapAt({segment.left() + segment.width() / 4, segment.center().y()});
    EXPECT_FALSE(price->isHidden());
    EXPECT_FALSE(block->priceInfoView()->isHidden());
    EXPECT_TRUE(amount->isHidden());
    EXPECT_TRUE(block->moneyInfoView()->isHidden());
    EXPECT_EQ(switchedOn, 1);
}
