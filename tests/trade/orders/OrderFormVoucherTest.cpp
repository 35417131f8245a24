// The order form's voucher picker and cards, and the margin-level rules sheet opened from the
// margin warning.
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "base/sheet/BVMarginLevelRulesCompletions.h"
#include "base/sheet/BVPanModal.h"
#include "base/sheet/BVPanModalPresentationController.h"
#include "base/orderform/BVLevelRowCell.h"
#include "base/orderform/BVSelectLevelView.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "base/badge/BVActivityTagViews.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/ViewController.h"
#include "kit/image/ImageView.h"
#include "kit/control/Stepper.h"
#include "kit/scroll/ScrollView.h"
#include "kit/layout/ConstraintMaker.h"
#include "base/display/ScreenMetrics.h"
#include "kit/theme/Theme.h"
#include "support/TestSupport.h"
#include "kit/empty/EmptyState.h"
#include "support/Looks.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/Localization.h"
#include "trade/orderform/BVTradeCouponViewController.h"
#include "trade/orderform/BVTradeSelectCouponView.h"
#include "base/money/BVDepositPanelValueView.h"
#include "base/orderform/BVTradeMarginLevelViewController.h"
#include "base/orderform/BVTradeNumbersView.h"
#include "base/orderform/BVTradeConfigInfoView.h"
#include "base/orderform/BVTradeTipView.h"
#include "base/orderform/OrderFormStyle.h"
#include "foundation/palette/TextColors.h"

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

BVDepositCouponsItemModel pickerVoucher(const QString& id, const QString& money, const QString& lots = QStringLiteral("1")) {
    BVDepositCouponsItemModel v;
    v.id = id;
    v.name = QStringLiteral("Voucher ") + id;
    v.money = money;
    v.tradeNums = lots;
    v.expiretime = QString::number(QDateTime::currentSecsSinceEpoch() + 30 * 3600);
    return v;
}

class VoucherSheetTest : public bvtest::WindowTest {
protected:
    kit::ViewController* page = new kit::ViewController;
    std::vector<std::optional<QString>> reported;  // the ids handed back

    void SetUp() override {
        window->setRootViewController(page);
        window->makeKeyAndVisible();
    }
    BVTradeCouponViewController* open(std::optional<QList<BVDepositCouponsItemModel>> list, std::optional<BVDepositCouponsItemModel> chosen) {
        auto* sheet = new BVTradeCouponViewController;
        sheet->list = std::move(list);
        sheet->selectedModel = std::move(chosen);
        sheet->selectOnModel = [this](const std::optional<BVDepositCouponsItemModel>& v) {
            reported.push_back(v ? std::optional(v->id) : std::nullopt);
        };
        presentPanModal(page, sheet);
        run();
        return sheet;
    }
};

} // namespace

TEST_F(VoucherSheetTest, MarksTheChosenVoucherByIdAndReportsOnlyOnConfirm) {
    // Two vouchers share the chosen id: the later one is marked.
    auto* sheet = open(QList{pickerVoucher("7", "5"), pickerVoucher("9", "10"), pickerVoucher("9", "20")}, pickerVoucher("9", "10"));
    EXPECT_EQ(sheet->selectIndex, 2);
    sheet->tapItem(0);
    EXPECT_EQ(sheet->selectIndex, 0);
    sheet->tapItem(0);  // the marked card again clears the mark
    EXPECT_EQ(sheet->selectIndex, -1);
    sheet->tapItem(1);
    sheet->sureButtonAction();
    sheet->sureButtonAction();  // once only
    run();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], std::optional<QString>("9"));
    EXPECT_EQ(page->presentedViewController(), nullptr);
}

TEST_F(VoucherSheetTest, AVoucherNoLongerOfferedMarksNoneAndClosingKeepsTheFormsChoice) {
    auto* sheet = open(QList{pickerVoucher("7", "5")}, pickerVoucher("3", "1"));
    EXPECT_EQ(sheet->selectIndex, -1);
    sheet->tapItem(0);
    bvtest::tapOn(window.get(), sheet->closeButton());
    run();
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(page->presentedViewController(), nullptr);

    // Confirming without a tap reports nothing: the form's voucher is cleared.
    auto* again = open(QList{pickerVoucher("7", "5")}, pickerVoucher("3", "1"));
    again->sureButtonAction();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FALSE(reported[0].has_value());
}

TEST_F(VoucherSheetTest, AnEmptyListShowsItsNoticeAndTheConfirmButtonSitsAboveTheHomeIndicator) {
    auto* sheet = open(QList<BVDepositCouponsItemModel>(), std::nullopt);
    kit::EmptyState* empty = kit::EmptyState::of(sheet->collectionView());
    EXPECT_TRUE(empty->isShown());
    EXPECT_EQ(empty->titleLabel()->text(), sys::localized(QStringLiteral("暂无抵金券")));
    const QRectF sure = sheet->sureButton()->frame();
    EXPECT_NEAR(sheet->view()->bounds().height() - sure.bottom(), 34 + scaledToWidth(6), 0.5);
    sheet->sureButtonAction();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FALSE(reported[0].has_value());
}

// The list sizes a card before its content view: both tags must still sit in the tag row.
TEST_F(VoucherSheetTest, EveryCardShowsItsConditionAndLotsTagsInTheTagRowOnPhoneAndTablet) {
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::tablet()}) {
        window->setProfile(profile);
        run();
        auto* sheet = open(QList{pickerVoucher("7", "5", "1"), pickerVoucher("9", "10", "20")}, std::nullopt);
        for (int item = 0; item < 2; ++item) {
            auto* card = static_cast<BVCouponRedemptionCell*>(sheet->collectionView()->cellForItem({0, item}));
            ASSERT_NE(card, nullptr) << profile.name.toStdString() << item;
            ASSERT_EQ(card->tagViews().size(), 2u);
            for (kit::View* tag : card->tagViews()) {
                const QRectF row(QPointF(), tag->superview()->bounds().size());
                EXPECT_TRUE(row.contains(tag->frame())) << profile.name.toStdString() << " card " << item << " tag " << tag->frame().y();
            }
            EXPECT_LT(card->tagViews()[0]->frame().right(), card->tagViews()[1]->frame().left());
        }
        sheet->dismiss(false);
        run();
    }
}

// The voucher and leverage sheets stay where they stand under a finger dragged down their title:
// only their buttons, rows and the backdrop close them.
TEST_F(VoucherSheetTest, TheVoucherAndLeverageSheetsCannotBeDragged) {
    auto* leverage = new BVTradeLevelViewController;
    leverage->multis = QStringList{"100", "50", "10"};
    leverage->cashDeposit = rx::BehaviorRelay<double>(2500.0);
    leverage->callBack = [](const QString&) {};
    for (const bool voucher : {true, false}) {
        SCOPED_TRACE(voucher ? "voucher" : "leverage");
        kit::ViewController* sheet = nullptr;
        if (voucher) {
            sheet = open(QList{pickerVoucher("7", "5")}, std::nullopt);
        } else {
            presentPanModal(page, leverage);
            run();
            sheet = leverage;
        }
        BVPanModalPresentationController* controller = panModalPresentationController(sheet);
        ASSERT_NE(controller, nullptr);
        const double top = controller->sheetY();
        const QPointF from(187, top + scaledToWidth(24));  // on the title
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, from);
        for (int i = 1; i <= 8; ++i) {
            clock->advanceBy(std::chrono::milliseconds(16));
            bvtest::mouse(window.get(), QEvent::MouseMove, from + QPointF(0, 20.0 * i));
        }
        EXPECT_DOUBLE_EQ(controller->sheetY(), top);
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, from + QPointF(0, 160));
        run();
        EXPECT_EQ(page->presentedViewController(), sheet);
        sheet->dismiss(false);
        run();
        flushDeletes();
    }
}

TEST(VoucherCard, ShowsTheVoucherAndKeepsExactlyTwoTagsWhenReused) {
    BVCouponRedemptionCell card;
    card.setFrame({0, 0, 343, 101});
    card.configure(pickerVoucher("12", "1234.5", "3"));
    EXPECT_EQ(card.titleLabel()->text(), "Voucher 12");
    EXPECT_EQ(card.idLabel()->text(), "ID:12");
    EXPECT_EQ(card.valueLabel()->text(), "+1,234.5");
    EXPECT_EQ(card.timeLabel()->text(), sys::localized(QStringLiteral("优惠券到期天")).arg(QStringLiteral("1")));
    ASSERT_EQ(card.tagViews().size(), 2u);
    auto* condition = qobject_cast<BVActivityIndicateView*>(card.tagViews()[0]);
    auto* lots = qobject_cast<BVActivityValueView*>(card.tagViews()[1]);
    ASSERT_TRUE(condition && lots);
    EXPECT_EQ(condition->termLabel()->text(), sys::localized(QStringLiteral("条件")));
    EXPECT_EQ(condition->color, QColor(87, 113, 249));
    EXPECT_EQ(lots->titleLabel()->text(), QStringLiteral("3") + sys::localized(QStringLiteral("手")));
    EXPECT_DOUBLE_EQ(card.itemSize()[0].height(), card.itemSize()[1].height());

    card.configure(pickerVoucher("13", "5", "1"));
    ASSERT_EQ(card.tagViews().size(), 2u);
    EXPECT_EQ(qobject_cast<BVActivityValueView*>(card.tagViews()[1])->titleLabel()->text(),
              QStringLiteral("1") + sys::localized(QStringLiteral("手")));
}

TEST(VoucherCard, TheTagRowFillsTheBodyBesideTheStubAndStartsAtItsLeadingEdgeInEitherDirection) {
    const auto s = [](double v) { return scaledToWidth(v); };
    struct Case {
        const char* language;
        double left;        // of the row, on a card 343 wide
        bool fromTheRight;  // the first tag at the row's right end
    } cases[] = {{"en", s(15), false}, {"ar", s(117), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(c.language));
        BVCouponRedemptionCell card;
        card.setLayoutDirection(Qt::LeftToRight);  // as in a container that set its own: the language decides
        card.configure(pickerVoucher("12", "1000.5", "3"));
        card.setFrame({0, 0, 343, 101});
        card.layoutIfNeeded();
        kit::View* row = card.tagViews()[0]->superview();
        ASSERT_TRUE(row);
        EXPECT_DOUBLE_EQ(row->frame().left(), c.left);
        EXPECT_DOUBLE_EQ(row->frame().width(), 343 - s(15) - s(117));
        EXPECT_DOUBLE_EQ(row->frame().center().y(), 101.0 / 2);
        const QRectF first = card.tagViews()[0]->frame(), second = card.tagViews()[1]->frame();
        EXPECT_DOUBLE_EQ(c.fromTheRight ? row->frame().width() - first.right() : first.left(), 0);
        EXPECT_EQ(first.top(), second.top()) << "both tags in one row";
        EXPECT_EQ(c.fromTheRight, second.right() <= first.left()) << "the lots tag follows the condition tag";
    }
}

namespace {

// Stands in for the positions area's rules sheet: reports whatever the test says.
class FakeRulesSheet : public kit::ViewController, public BVPanModalPresentable, public BVMarginLevelRulesCompletions {
public:
    BVPanModalFormHeight longForm() const override { return BVPanModalFormHeight::content(300); }
};

class MarginRulesTest : public bvtest::WindowTest {
protected:
    kit::ViewController* page = new kit::ViewController;
    FakeRulesSheet* rules = nullptr;
    void SetUp() override {
        window->setRootViewController(page);
        window->makeKeyAndVisible();
        BVRouteScreens::add(QStringLiteral("BVMarginLevelViewController"), [this] {
            rules = new FakeRulesSheet;
            return rules;
        });
    }
};

} // namespace

TEST_F(MarginRulesTest, TheRulesSheetsAdjustActionClosesTheWarningThenRunsItsCompletion) {
    auto* warning = new BVTradeMarginLevelViewController;
    int adjusted = 0, cancelled = 0;
    QStringList deposits;
    warning->demoCompletion = [&] { ++adjusted; };
    warning->completion = [&](const QString& state) { deposits << state; };
    warning->cancelBlock = [&] { ++cancelled; };
    presentPanModal(page, warning);
    run();
    warning->knowButtonAction();
    run();
    ASSERT_TRUE(rules);
    EXPECT_EQ(warning->presentedViewController(), rules);

    // The rules sheet closes itself, then reports.
    const auto report = rules->completion;
    rules->dismiss(true);
    run();
    EXPECT_EQ(page->presentedViewController(), warning);
    report(QStringLiteral("3"));
    run();
    EXPECT_EQ(page->presentedViewController(), nullptr);
    EXPECT_EQ(deposits, QStringList({"3"}));
    EXPECT_EQ(adjusted, 0);
    EXPECT_EQ(cancelled, 1);  // the order waits no longer
}

// The warning's text in both themes: the theme's text colour, the projected level in orange and the
// warning level in red, both medium; an absent level leaves its place empty and unmarked.
TEST_F(MarginRulesTest, TheWarningMarksBothLevelsInTheirColoursInEitherTheme) {
    bvtest::LooksRestored restored;
    for (int index : {0, 1}) {
        kit::Theme::setIndex(index);
        for (bool withNow : {true, false}) {
            auto* warning = new BVTradeMarginLevelViewController;
            if (withNow) warning->nowLevel = QStringLiteral("123.45%");
            warning->tipLevel = QStringLiteral("150%");
            presentPanModal(page, warning);
            run();
            kit::Label* tip = nullptr;
            for (kit::Label* label : warning->view()->findChildren<kit::Label*>())
                if (label->text().contains(QStringLiteral("150%"))) tip = label;
            ASSERT_NE(tip, nullptr);
            const kit::AttributedText& text = tip->attributedText();
            const auto colourAt = [&](qsizetype at) { return text.attributesAt(int(at)).color.value_or(QColor()); };
            const auto weightAt = [&](qsizetype at) { return text.attributesAt(int(at)).font.value_or(QFont()).weight(); };
            EXPECT_EQ(colourAt(0), index == 0 ? QColor(255, 255, 255) : QColor(51, 51, 51)) << index;
            const qsizetype red = tip->text().indexOf(QStringLiteral("150%"));
            EXPECT_EQ(colourAt(red), QColor(236, 67, 86)) << index;
            EXPECT_EQ(weightAt(red), QFont::Medium);
            const qsizetype orange = tip->text().indexOf(QStringLiteral("123.45%"));
            EXPECT_EQ(orange >= 0, withNow);
            if (withNow) {
                EXPECT_EQ(colourAt(orange), QColor(255, 143, 31)) << index;
                EXPECT_EQ(weightAt(orange), QFont::Medium);
            }
            for (int at = 0; at < text.length(); ++at) {
                if (colourAt(at) == QColor(255, 143, 31)) { EXPECT_TRUE(withNow) << "orange only with a projected level"; }
            }
            warning->dismiss(false);
            run();
        }
    }
}

// The lots input's range bubble: it shows while the field is edited, over the field at its
// leading edge, as wide as its line and 12 more, the text's height and 12 and the triangle's 6
// high; the same dark box in both themes; gone when the editing ends.
TEST_F(VoucherSheetTest, TheLotsBubbleShowsTheRangeWhileTheFieldIsEdited) {
    auto* lots = new BVTradeNumbersView;
    page->view()->addSubview(lots);
    lots->setFrame({16, 300, 343, 120});
    lots->minAndMax(QStringLiteral("0.01"), QStringLiteral("100"));
    run();
    EXPECT_EQ(lots->tipView(), nullptr) << "no bubble before the first editing";
    kit::TextField* field = lots->editTextField();
    window->show();
    QApplication::setActiveWindow(window.get());
    field->becomeFirstResponder();
    run();
    BVTradeTipView* tip = lots->tipView();
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->isHidden());
    EXPECT_EQ(tip->titleLabel()->text(), sys::localized("可输入范围") + QStringLiteral(": 0.01-100"));
    const auto s = [](double v) { return scaledToWidth(v); };
    const QSizeF text = tip->titleLabel()->intrinsicContentSize();
    EXPECT_NEAR(tip->frame().width(), text.width() + s(12), 1);
    EXPECT_NEAR(tip->frame().height(), text.height() + s(12) + s(6), 1);
    EXPECT_NEAR(tip->frame().bottom(), field->frame().top() - s(2), 1);
    EXPECT_NEAR(tip->frame().left(), 0, 0.5);
    auto* triangle = tip->findChild<kit::ImageView*>();
    ASSERT_TRUE(triangle);
    EXPECT_NEAR(triangle->frame().left(), s(16), 0.5);
    EXPECT_NEAR(triangle->frame().bottom(), tip->bounds().bottom(), 0.5);
    const QColor box = tip->titleLabel()->superview()->backgroundColor();
    kit::Theme::setIndex(1);
    EXPECT_EQ(tip->titleLabel()->superview()->backgroundColor(), box);
    EXPECT_EQ(box, QColor(21, 26, 32));
    kit::Theme::setIndex(0);

    // Pointing at the middle; an absent text empties the line.
    tip->layoutTriangle();
    run(0);
    EXPECT_NEAR(triangle->frame().center().x(), tip->bounds().center().x(), 0.5);
    tip->setContent(std::nullopt);
    EXPECT_EQ(tip->titleLabel()->text(), QString());

    field->resignFirstResponder();
    run();
    EXPECT_TRUE(tip->isHidden());
}

// The lots block by taps and typing: a preset tapped shows its volume, marks its cell and moves
// the stepper there; a typed volume marks the preset it equals, or none; the stepper's plus writes
// the next volume. The presets start at the leading edge (the right one in Arabic) and the strip
// shows no scroll bars.
TEST_F(VoucherSheetTest, LotsFollowATappedPresetATypedVolumeAndTheStepper) {
    window->show();
    QApplication::setActiveWindow(window.get());
    const auto tap = [&](kit::View* view) {
        bvtest::tapOn(window.get(), view);
        run();
    };
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        const bool rightToLeft = QLatin1String(language) == QLatin1String("ar");
        window->setLanguage(QString::fromLatin1(language));
        auto* lots = new BVTradeNumbersView;
        page->view()->addSubview(lots);
        lots->setFrame({0, 300, 375, 130});
        lots->minAndMax(QStringLiteral("0.01"), QStringLiteral("30"));
        lots->quickPickList({"0.01", "0.1", "0.5", "1", "2", "5", "10"});
        lots->lotValue(QStringLiteral("0.01"));
        run();
        kit::ScrollView* strip = lots->quickPickStrip();
        EXPECT_FALSE(strip->showsHorizontalScrollIndicator());
        const QRectF first = lots->quickPickCell(0)->frame(), last = lots->quickPickCell(6)->frame();
        if (rightToLeft) {
            EXPECT_NEAR(first.right(), strip->bounds().width(), 0.5);
            EXPECT_LT(last.right(), first.left());
        } else {
            EXPECT_NEAR(first.left(), 0, 0.5);
            EXPECT_GT(last.left(), first.right());
        }

        tap(lots->quickPickCell(2));
        EXPECT_EQ(lots->editTextField()->text(), "0.5");
        EXPECT_EQ(lots->finalNumberValue.value(), "0.5");
        EXPECT_EQ(lots->selectIndex.value(), 2);
        EXPECT_EQ(lots->quickPickCell(2)->borderColor(), GlobalPicker::themeBlueColor());
        EXPECT_EQ(lots->stepper()->value(), 50);

        kit::TextField* field = lots->editTextField();
        field->becomeFirstResponder();
        field->lineEdit()->selectAll();
        QTest::keyClick(field->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(field->lineEdit(), "2");
        run();
        EXPECT_EQ(lots->selectIndex.value(), 4);
        EXPECT_EQ(lots->finalNumberValue.value(), "2");
        EXPECT_EQ(lots->stepper()->value(), 200);
        EXPECT_NE(lots->quickPickCell(2)->borderColor(), GlobalPicker::themeBlueColor());
        QTest::keyClicks(field->lineEdit(), "5");
        run();
        EXPECT_EQ(lots->selectIndex.value(), 100);
        EXPECT_EQ(lots->finalNumberValue.value(), "25");
        field->resignFirstResponder();
        run();

        if (!rightToLeft) {
            const QRectF stepper = lots->stepper()->convertRect(lots->stepper()->bounds(), nullptr);
            bvtest::tap(window.get(), {stepper.right() - stepper.width() / 4, stepper.center().y()});
            run();
            EXPECT_EQ(field->text(), "25.01");
            EXPECT_EQ(lots->finalNumberValue.value(), "25.01");
        }
        delete lots;
    }
    window->setLanguage(QStringLiteral("en"));
}

// A turned tablet sizes the presets for its new width: a short one keeps an eighth of the screen.
TEST_F(VoucherSheetTest, LotsPresetsTakeTheirSizeAgainOnARotation) {
    window->setProfile(kit::DeviceProfile::tablet());
    run();
    auto* lots = new BVTradeNumbersView;
    page->view()->addSubview(lots);
    lots->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalToSuperview().offset(300);
        make.height().equalTo(130);
    });
    lots->quickPickList({"1", "2"});
    run();
    const auto leastWidth = [] { return (screenWidth() - scaledToWidth(74)) / 8 - 1; };
    const double upright = leastWidth();
    EXPECT_NEAR(lots->quickPickCell(0)->frame().width(), upright, 0.5);
    window->setOrientation(kit::Orientation::Landscape);
    run();
    ASSERT_GT(leastWidth(), upright + 10);
    EXPECT_NEAR(lots->quickPickCell(0)->frame().width(), leastWidth(), 0.5);
    EXPECT_NEAR(lots->quickPickCell(1)->frame().left(), leastWidth() + scaledToWidth(6), 0.5);
}

// The order form's warning, through its rules sheet: a verified user's deposit opens the deposit
// page; any other status first shows the not-verified sheet with its reason, whose continue opens
// the identity form for "3" and the status page otherwise; the demo account's adjustment opens the
// funds adjustment.
TEST_F(MarginRulesTest, TheWarningsDepositAsksAnUnverifiedUserToVerifyFirst) {
    QStringList opened;
    for (const char* route : {"bv://account/deposit", "bv://account/adjusting/assets", "bv://account/user/real/name/verifi",
                              "bv://account/verification/status"})
        appNavigator().handle(QLatin1String(route), [&opened](const QUrl& url, const QVariantMap&, QObject*) {
            opened.append(url.toString());
            return true;
        });
    const struct {
        std::optional<QString> status;  // none: the demo account's adjustment
        bool asksToVerify;
        const char* route;
    } cases[] = {{QStringLiteral("1"), false, "bv://account/deposit"},
                 {QStringLiteral("3"), true, "bv://account/user/real/name/verifi"},
                 {QStringLiteral("0"), true, "bv://account/verification/status"},
                 {QString(), true, "bv://account/verification/status"},
                 {std::nullopt, false, "bv://account/adjusting/assets"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        opened.clear();
        BVTradeMarginLevelViewController::present(page, {std::optional(1), QStringLiteral("80.00%"), QStringLiteral("100%"), [] {}, [] {}});
        run();
        auto* warning = qobject_cast<BVTradeMarginLevelViewController*>(page->presentedViewController());
        ASSERT_NE(warning, nullptr);
        warning->knowButtonAction();
        run();
        ASSERT_TRUE(rules);
        rules->dismiss(true);
        run();
        if (c.status) rules->completion(*c.status);
        else rules->demoCompletion();
        run();
        auto* notPassed = qobject_cast<BVAlertsNotPassedViewController*>(page->presentedViewController());
        ASSERT_EQ(notPassed != nullptr, c.asksToVerify);
        if (notPassed) {
            EXPECT_TRUE(opened.isEmpty());
            EXPECT_EQ(notPassed->subTitleLabel()->text(), sys::localized(QStringLiteral("请先完成身份验证，才能入金交易")));
            bvtest::tapOn(window.get(), notPassed->checkButton());
            run();
            EXPECT_EQ(page->presentedViewController(), nullptr);
        }
        EXPECT_EQ(opened, QStringList{QLatin1String(c.route)});
    }
    BVURLNavigator::shared().reset();
}

namespace {

class PaymentSummaryTest : public bvtest::WindowTest {
protected:
    kit::ViewController* page = new kit::ViewController;
    void SetUp() override {
        window->setRootViewController(page);
        window->makeKeyAndVisible();
    }
};

} // namespace

// The summary's three amounts, in dollars with two decimals and the locale's separators, margin at
// the leading edge, deduction in the middle and total at the trailing edge; an amount that does not
// read as a number shows the "$" alone.
TEST_F(PaymentSummaryTest, AmountsShowInDollarsWithTheLocalesSeparators) {
    auto* summary = new BVTradeConfigInfoView;
    page->view()->addSubview(summary);
    summary->setFrame({0, 200, 375, 60});
    const struct {
        const char* locale;
        const char* margin;
    } cases[] = {{"en_US", "$1,234.50"}, {"de_DE", "$1.234,50"}, {"fr_FR", "$1\u202f234,50"}};
    for (const auto& c : cases) {
        bvtest::LocaleScope locale(c.locale);
        summary->cashDepositText(QStringLiteral("1234.5"));
        summary->serviceChargeText(QStringLiteral("0.00"));
        summary->totalText(QStringLiteral("abc"));
        run(0);
        summary->layoutIfNeeded();
        const auto shown = [&](const QString& text) {
            for (kit::Label* label : summary->findChildren<kit::Label*>())
                if (label->text() == text) return label;
            return static_cast<kit::Label*>(nullptr);
        };
        kit::Label* margin = shown(QString::fromUtf8(c.margin));
        kit::Label* deduction = shown(QLocale().toString(0.0, 'f', 2).prepend(QLatin1Char('$')));
        kit::Label* total = shown(QStringLiteral("$"));
        ASSERT_NE(margin, nullptr) << c.locale;
        ASSERT_NE(deduction, nullptr) << c.locale;
        ASSERT_NE(total, nullptr) << c.locale;
        const auto middle = [&](kit::Label* label) { return label->convertRect(label->bounds(), summary).center().x(); };
        EXPECT_NEAR(middle(margin), 375.0 / 6, 1) << c.locale;
        EXPECT_NEAR(middle(deduction), 375.0 / 2, 1);
        EXPECT_NEAR(middle(total), 375.0 * 5 / 6, 1);
    }
}

// The voucher row: a value of 0 shows how many vouchers there are, a chosen voucher its value in
// the badge, an empty value the invitation with an empty badge; a value that is no number counts
// as a voucher. Switched off, the icon greys in the theme's colour and the prompt dims.
TEST(VoucherRow, ShowsTheCountOrTheChosenValueAndDimsWhenVouchersDoNotApply) {
    bvtest::LocaleScope locale("en_US");
    BVTradeSelectCouponView row;
    row.setFrame({0, 0, 375, 50});
    row.couponCount(3);
    struct Case {
        const char* value;
        bool countShown;
        const char* badge;
        const char* prompt;
    } cases[] = {{"0", true, "", "抵金券"}, {"10", false, "10 USD", "抵金券"}, {"1234.50", false, "1,234.5 USD", "抵金券"},
                 {"", false, "", "选择抵金券"}, {"abc", false, nullptr, "抵金券"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        row.couponValue(QLatin1String(c.value));
        EXPECT_EQ(!row.valueLabel()->isHidden(), c.countShown);
        EXPECT_EQ(!row.valueView()->isHidden(), !c.countShown);
        if (c.badge && !c.countShown) {
            EXPECT_EQ(row.valueView()->titleLabel()->text(), QLatin1String(c.badge));
        }
        EXPECT_EQ(row.tipLabel()->text(), sys::localized(QString::fromUtf8(c.prompt)));
    }
    EXPECT_EQ(row.valueLabel()->text(), QStringLiteral("3") + sys::localized(QStringLiteral("张")));

    const int oldTheme = kit::Theme::index();
    for (int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        row.couponEnable(false);
        EXPECT_EQ(row.iconImageView()->tintColor(), theme == 0 ? QColor(255, 255, 255, 128) : QColor(51, 51, 51, 128));
        EXPECT_DOUBLE_EQ(row.tipLabel()->alpha(), 0.5);
        EXPECT_FALSE(row.valueView()->enable());
        row.couponEnable(true);
        EXPECT_EQ(row.iconImageView()->tintColor(), QColor(255, 143, 31));
        EXPECT_DOUBLE_EQ(row.tipLabel()->alpha(), 0.8);
    }
    kit::Theme::setIndex(oldTheme);
}

// In a right-to-left language the voucher row draws its icon and its arrow turned round (both
// pictures are symmetric today, so the turn shows in the pictures they are drawn from).
TEST(VoucherRow, ItsIconAndArrowTurnRoundInARightToLeftLanguage) {
    const QString oldLanguage = BVLanguageManager::shared().currentLanguage();
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        const bool turned = QLatin1String(language) == QLatin1String("ar");
        BVTradeSelectCouponView row;
        EXPECT_EQ(row.iconImageView()->image().isHorizontallyFlipped(), turned);
        EXPECT_EQ(row.arrowImageView()->image().isHorizontallyFlipped(), turned);
        EXPECT_EQ(row.iconImageView()->image().name(), QStringLiteral("coupon_icon"));
        EXPECT_EQ(row.arrowImageView()->image().name(), QStringLiteral("level_arrow_down"));
    }
    BVLanguageManager::shared().setLanguage(oldLanguage);
}

namespace {

class LeverageRowTest : public bvtest::RowWindowTest {
protected:
    BVTradeLevelViewController* openedSheet() { return qobject_cast<BVTradeLevelViewController*>(root->presentedViewController()); }
    static BVLevelRowCell* rowOf(BVTradeLevelViewController* sheet, int row) {
        return static_cast<BVLevelRowCell*>(sheet->tableView()->cellForRow({0, row}));
    }
};

} // namespace

// The leverage row, tapped, opens the sheet of every leverage, highest first, the chosen one
// marked and each with its margin; the margins follow the amount while the sheet is open, and a
// tapped row becomes the row's leverage.
TEST_F(LeverageRowTest, TheSheetListsEveryLeverageWithItsLiveMarginAndHandsBackTheTappedOne) {
    bvtest::LocaleScope locale("en_US");
    auto* row = place(new BVSelectLevelView);
    row->updateMultis({"1", "5", "10", "100"});
    row->updateSelectMultis(QStringLiteral("10"));
    row->updateCashDeposit(2500);
    EXPECT_EQ(row->numbersLabel()->text(), QStringLiteral("10X"));
    tap(row);
    BVTradeLevelViewController* sheet = openedSheet();
    ASSERT_NE(sheet, nullptr);
    const QString margin = sys::localized(QStringLiteral("需付保证金")) + QStringLiteral(": USD ");
    const struct { const char* number; const char* margin; bool marked; } rows[] = {
        {"100X", "25.00", false}, {"10X", "250.00", true}, {"5X", "500.00", false}, {"1X", "2,500.00", false}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        BVLevelRowCell* cell = rowOf(sheet, i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->numberLabel()->text(), QLatin1String(rows[i].number));
        EXPECT_EQ(cell->valueLabel()->text(), margin + QLatin1String(rows[i].margin));
        EXPECT_EQ(cell->numberLabel()->textColor() == GlobalPicker::themeBlueColor(), rows[i].marked);
        EXPECT_DOUBLE_EQ(cell->valueLabel()->alpha(), rows[i].marked ? 1 : 0.5);
    }
    row->updateCashDeposit(5000);
    run();
    EXPECT_EQ(rowOf(sheet, 0)->valueLabel()->text(), margin + QStringLiteral("50.00")) << "the open sheet follows the amount";
    tap(rowOf(sheet, 2));
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(row->selectMultis.value(), QStringLiteral("5"));
    EXPECT_EQ(row->numbersLabel()->text(), QStringLiteral("5X"));
    EXPECT_EQ(row->selectIndex.value(), 2);
}

// A leverage chosen before the list arrives, or one the list lacks, marks no row; a list of twenty
// stops at the screen less the status bar, and an empty one leaves the title alone.
TEST_F(LeverageRowTest, AChoiceOutsideTheListMarksNoRowAndTheSheetsHeightFollowsTheList) {
    const auto s = [](double v) { return scaledToWidth(v); };
    window->setProfile(kit::DeviceProfile::phoneCompact());
    run();
    auto* row = place(new BVSelectLevelView);
    row->updateSelectMultis(QStringLiteral("10"));
    row->updateMultis({"10", "20"});
    EXPECT_EQ(row->selectIndex.value(), -1) << "the index is taken when the choice comes";
    row->updateSelectMultis(QStringLiteral("7"));
    EXPECT_EQ(row->numbersLabel()->text(), QStringLiteral("7X"));
    tap(row);
    BVTradeLevelViewController* sheet = openedSheet();
    ASSERT_NE(sheet, nullptr);
    for (int i = 0; i < 2; ++i) EXPECT_NE(rowOf(sheet, i)->numberLabel()->textColor(), GlobalPicker::themeBlueColor());
    sheet->dismiss(false);
    run();

    QStringList twenty;
    for (int i = 1; i <= 20; ++i) twenty << QString::number(i * 5);
    const struct { QStringList list; double height; } cases[] = {
        {twenty, screenHeight() - statusBarHeight()}, {{"100", "50"}, s(42) + 2 * s(60)}, {{}, s(42)}};
    for (const auto& c : cases) {
        row->updateMultis(c.list);
        tap(row);
        ASSERT_NE(openedSheet(), nullptr);
        EXPECT_NEAR(openedSheet()->longForm().value, c.height, 0.01) << c.list.size();
        openedSheet()->dismiss(false);
        run();
    }
}

// In a right-to-left language the lots bubble's range still reads from the minimum to the
// maximum: the range is kept as one left-to-right run inside the sentence.
TEST_F(VoucherSheetTest, TheLotsBubblesRangeReadsFromItsMinimumInArabic) {
    const QString oldLanguage = BVLanguageManager::shared().currentLanguage();
    BVLanguageManager::shared().setLanguage(QStringLiteral("ar"));
    auto* lots = new BVTradeNumbersView;
    page->view()->addSubview(lots);
    lots->setFrame({16, 300, 343, 120});
    lots->minAndMax(QStringLiteral("0.01"), QStringLiteral("30"));
    window->show();
    QApplication::setActiveWindow(window.get());
    lots->editTextField()->becomeFirstResponder();
    run();
    ASSERT_NE(lots->tipView(), nullptr);
    const QString isolated = QChar(0x2066) + QStringLiteral("0.01-30") + QChar(0x2069);
    EXPECT_EQ(lots->tipView()->titleLabel()->text(), sys::localized("可输入范围") + QStringLiteral(": ") + isolated);
    lots->minAndMax(QStringLiteral("1"), QStringLiteral("50"));
    EXPECT_TRUE(lots->tipView()->titleLabel()->text().endsWith(QChar(0x2066) + QStringLiteral("1-50") + QChar(0x2069)));
    lots->editTextField()->resignFirstResponder();
    BVLanguageManager::shared().setLanguage(oldLanguage);
}
