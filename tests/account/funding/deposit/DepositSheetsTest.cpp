// The deposit page's sheets in a window: the grouped method chooser with the method and bank
// sheets it opens over itself, the calls each path reports and how the sheets close; the voucher
// chooser's mark, its one answer and its height.
#include "account/deposit/BVDepositCouponViewController.h"
#include "account/deposit/BVDepositRealView.h"
#include "base/money/BVDepositSSLView.h"
#include "account/deposit/BVDepositBankListCell.h"
#include "account/deposit/BVDepositBankListViewController.h"
#include "account/deposit/BVDepositSheetFrame.h"
#include "account/deposit/BVDepositTagView.h"
#include "account/deposit/BVDepositWaysCell.h"
#include "account/deposit/BVDepositWaysTitleCell.h"
#include "account/deposit/BVDepositWaysViewController.h"
#include "account/deposit/BVDepositWaysViewControllerV2.h"
#include "account/deposit/BVDepositWaysView.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/BVLanguageManager.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/empty/EmptyState.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/image/Image.h"
#include "sys/Localization.h"
#include "kit/theme/Theme.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "rx/DisposeBag.h"
#include "sys/NotificationCenter.h"
#include "foundation/palette/StateColors.h"
#include "account/keys/BVAccountNotificationNames.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Banks are named and coded by their index ("Bank 2" has code "2"), so a test can tell from a text
// which bank was picked. The recommend text decides the badge on the card: "1" by default, "0"
// hides it.
BVDepositWayModel depositWay(const QString& name, int banks = 0, const QString& recommend = QStringLiteral("1")) {
    BVDepositWayModel way;
    way.name = name;
    way.description = name + QStringLiteral(" in minutes");
    way.isRecommend = recommend;
    for (int b = 0; b < banks; ++b) {
        BVBanklistArr bank;
        bank.name = QStringLiteral("Bank %1").arg(b);
        bank.code = QString::number(b);
        way.banklistArr.append(bank);
    }
    return way;
}

// Row 0: a group of a plain method and one with three banks; row 1: a plain method; row 2: a
// method with two banks.
QList<BVDepositWayListItem> depositRows() {
    // Only the group sets its kind; the two plain rows rely on the item's default being a single
    // method. The badge texts differ on purpose: "0" on the group, "" on the plain method and "1"
    // on the banked one.
    BVDepositWayListItem group;
    group.kind = BVDepositWayListItem::Kind::group;
    group.group.name = QStringLiteral("E-wallets");
    group.group.isRecommend = QStringLiteral("0");
    group.group.waysModel = {depositWay(QStringLiteral("PayQuick")), depositWay(QStringLiteral("BankLink"), 3)};
    BVDepositWayListItem plain;
    plain.way = depositWay(QStringLiteral("USDT"), 0, QString());
    BVDepositWayListItem banked;
    banked.way = depositWay(QStringLiteral("Bank transfer"), 2);
    return {group, plain, banked};
}

using Call = std::array<int, 3>;

// Shows the real sheets in a window above an empty page. Tests drive them with taps and then look
// at three things: the recorded calls, the number of closing posts and the sheet left on top.
class DepositSheetsTest : public bvtest::WindowTest {
protected:
    kit::ViewController* page = new kit::ViewController;
    // One entry per callBack, in order: chooser row, method within the group, bank. A method
    // outside a group has 0 in the middle.
    std::vector<Call> calls;
    int closings = 0;  // "DepositWaysTriangle" posts
    // The observer captures the fixture, so its registration is held in a member and ends with it.
    rx::DisposeBag bag;

    void SetUp() override {
        window->setRootViewController(page);
        window->makeKeyAndVisible();
        // Registered before a sheet can open, so closings counts from the start of the test. Tests
        // that share a fixture with earlier sheets compare against a count taken beforehand.
        sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::depositWaysTriangle, [this](const auto&) { ++closings; },
                                                             bag);
    }
    // Opens the chooser on a remembered choice (row, method, bank). Rows, indices and callback are
    // set before presenting, so the sheet has them when it first builds its list; run then lets
    // the presentation finish.
    BVDepositWaysViewControllerV2* openChooser(int s1 = 0, int s2 = 0, int s3 = 0) {
        auto* sheet = new BVDepositWaysViewControllerV2;
        sheet->wayModels = depositRows();
        sheet->selectIndex1 = s1;
        sheet->selectIndex2 = s2;
        sheet->selectIndex3 = s3;
        sheet->callBack = [this](int row, int way, int bank) { calls.push_back({row, way, bank}); };
        presentPanModal(page, sheet);
        run();
        return sheet;
    }
    kit::ViewController* top() const {
        // Each sheet is presented by the one below it, so the end of this chain is the sheet the
        // user sees. The result is null once the page presents nothing.
        kit::ViewController* vc = page->presentedViewController();
        while (vc && vc->presentedViewController()) vc = vc->presentedViewController();
        return vc;
    }
    template <class Sheet>
    Sheet* topAs() const {
        return dynamic_cast<Sheet*>(top());
    }
    // Taps row `row` of the sheet on top, on screen.
    void tapRow(int row) {
        // The chooser, the method sheet and the bank sheet share this base, so one helper serves
        // whichever is on top. A failed ASSERT here leaves only the helper; the calling test goes
        // on.
        auto* sheet = dynamic_cast<BVDepositSheetFrame*>(top());
        ASSERT_TRUE(sheet);
        // A cell can be looked up only while it is on screen, so the row is scrolled in first,
        // without animation.
        sheet->collectionView()->scrollToItem(kit::IndexPath::forItem(row, 0), kit::CollectionScrollPosition::CenteredVertically, false);
        run(50);
        kit::CollectionViewCell* cell = sheet->collectionView()->cellForItem(kit::IndexPath::forItem(row, 0));
        ASSERT_TRUE(cell);
        // The tap goes through the window at the cell's place, so a sheet covering the cell would
        // make the test fail, as it would stop a user.
        bvtest::tapOn(window.get(), cell);
        run();
    }
};

} // namespace

TEST_F(DepositSheetsTest, GroupedChooserShowsGroupsAndMethodsAsTheirCards) {
    // Row 2 starts as the remembered one, which is why only the banked card is expected to be
    // checked.
    BVDepositWaysViewControllerV2* sheet = openChooser(2);
    kit::CollectionView* list = sheet->collectionView();
    ASSERT_EQ(list->numberOfItems(0), 3);
    // The casts test the card types too: a group row must use the title cell and a method row the
    // method cell, otherwise the pointer is null and the ASSERT stops the test.
    auto* group = dynamic_cast<BVDepositWaysTitleCell*>(list->cellForItem(kit::IndexPath::forItem(0, 0)));
    auto* plain = dynamic_cast<BVDepositWaysCell*>(list->cellForItem(kit::IndexPath::forItem(1, 0)));
    auto* banked = dynamic_cast<BVDepositWaysCell*>(list->cellForItem(kit::IndexPath::forItem(2, 0)));
    ASSERT_TRUE(group && plain && banked);
    EXPECT_EQ(group->titleLabel()->text(), "E-wallets");
    EXPECT_TRUE(group->tagView()->isHidden());   // "0": no badge
    EXPECT_FALSE(plain->tagView()->isHidden());  // empty: badge
    // A method without banks shows the check icon; one with banks shows an arrow instead, since
    // tapping it opens a further sheet.
    EXPECT_FALSE(plain->iconImageView()->isHidden());
    EXPECT_TRUE(plain->arrowImageView()->isHidden());
    EXPECT_TRUE(banked->iconImageView()->isHidden());
    EXPECT_FALSE(banked->arrowImageView()->isHidden());
    EXPECT_TRUE(banked->isCheck);
    EXPECT_FALSE(plain->isCheck);
    EXPECT_DOUBLE_EQ(group->bounds().height(), 60);
}

// Each path through the sheets: the calls to the owner in order, and the sheets left on screen.
TEST_F(DepositSheetsTest, EachPathReportsItsIndicesAndClosesItsSheets) {
    struct Path {
        const char* name;
        // The choice the chooser opens with; it decides which method and bank a tap on the same
        // row reports.
        Call remembered;
        std::vector<int> taps;  // rows, each in the sheet on top at that moment
        std::vector<Call> calls;
        bool chooserStays;
    };
    // Every tap reports at once, even when it opens another sheet. A remembered row keeps its
    // method and bank, another row starts at 0. With {0,1,2} remembered, tapping the group and
    // then method 1 reports {0,1,2} twice, and bank 0 then gives {0,1,0}. The last tap of each
    // path closes the whole stack.
    const std::vector<Path> paths = {
        {"method without banks", {0, 0, 0}, {1}, {{1, 0, 0}}, false},
        {"method with banks, then a bank", {0, 0, 0}, {2, 1}, {{2, 0, 0}, {2, 0, 1}}, false},
        {"the remembered method with banks", {2, 0, 1}, {2, 0}, {{2, 0, 1}, {2, 0, 0}}, false},
        {"a group, then its plain method", {1, 0, 0}, {0, 0}, {{0, 0, 0}, {0, 0, 0}}, false},
        {"the remembered group, its method with banks, a bank", {0, 1, 2}, {0, 1, 0}, {{0, 1, 2}, {0, 1, 2}, {0, 1, 0}}, false},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        // All paths run in one fixture, so the calls of the previous path must go first.
        calls.clear();
        openChooser(path.remembered[0], path.remembered[1], path.remembered[2]);
        for (int row : path.taps) tapRow(row);
        EXPECT_EQ(calls, path.calls);
        EXPECT_EQ(top() != nullptr, path.chooserStays);
        // Clears a sheet left over after a failed expectation, so that the next path starts from
        // the bare page.
        if (top()) dismissPanModal(top(), false);
        run();
    }
}

TEST_F(DepositSheetsTest, TheRememberedGroupOpensOnItsMethodAndBankAndItsCloseKeepsTheChooser) {
    openChooser(0, 1, 2);
    // Row 0 is the group, so this opens its method sheet, which must take over the remembered
    // method 1 and bank 2.
    tapRow(0);
    auto* methods = topAs<BVDepositWaysViewController>();
    ASSERT_TRUE(methods);
    EXPECT_EQ(methods->selectIndex, 1);
    EXPECT_EQ(methods->bankListSelectIndex, 2);
    EXPECT_DOUBLE_EQ(methods->backgroundConfig().alpha, 0);  // no second dimming
    // Method 1 of the group is BankLink with three banks; the tap stacks the bank sheet, titled
    // with the method's name, above the other two.
    tapRow(1);
    auto* banks = topAs<BVDepositBankListViewController>();
    ASSERT_TRUE(banks);
    EXPECT_EQ(banks->bankListSelectIndex, 2);
    EXPECT_EQ(banks->titleLabel()->text(), "BankLink");
    auto* marked = dynamic_cast<BVDepositBankListCell*>(banks->collectionView()->cellForItem(kit::IndexPath::forItem(2, 0)));
    ASSERT_TRUE(marked);
    EXPECT_TRUE(marked->isCheck());

    // The bank sheet's close leaves the method sheet; its close leaves the chooser; neither
    // announces a closing while a sheet is still up, the chooser's own close does.
    const int before = closings;
    bvtest::tapOn(window.get(), banks->closeButton());
    run();
    EXPECT_EQ(top(), methods);
    bvtest::tapOn(window.get(), methods->closeButton());
    run();
    auto* chooser = topAs<BVDepositWaysViewControllerV2>();
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->selectIndex1, 0);
    EXPECT_EQ(closings, before);
    // Both entries come from the two taps that opened sheets. Closing a sheet with its button
    // reports no choice.
    EXPECT_EQ(calls, (std::vector<Call>{{0, 1, 2}, {0, 1, 2}}));
    bvtest::tapOn(window.get(), chooser->closeButton());
    run();
    EXPECT_EQ(top(), nullptr);
    // Three sheets were closed but only the last one posted. The method card turns its triangle on
    // each post, so an extra one would leave it pointing the wrong way.
    EXPECT_EQ(closings, before + 1);
}

namespace {

// The sheet identifies a voucher by id. Minimum and validity stay empty here; tests that need them
// set them afterwards.
BVDepositCouponsItemModel depositVoucher(const QString& id, const QString& money) {
    BVDepositCouponsItemModel v;
    v.id = id;
    v.name = QStringLiteral("Bonus ") + id;
    v.money = money;
    v.description = QStringLiteral("Deposit 100 or more");
    return v;
}

class DepositVoucherSheetTest : public bvtest::WindowTest {
protected:
    kit::ViewController* page = new kit::ViewController;
    // One entry per answer. An entry of nullopt is a confirmation without a voucher, while an
    // empty vector means the sheet gave no answer at all.
    std::vector<std::optional<QString>> reported;

    void SetUp() override {
        window->setRootViewController(page);
        window->makeKeyAndVisible();
    }
    // The sheet looks up its mark from list and selectedModel, so both are set before it is
    // presented. Only the id of the answer is recorded, which is enough to tell the vouchers
    // apart.
    BVDepositCouponViewController* open(QList<BVDepositCouponsItemModel> list, std::optional<BVDepositCouponsItemModel> chosen) {
        auto* sheet = new BVDepositCouponViewController;
        sheet->list = std::move(list);
        sheet->selectedModel = std::move(chosen);
        sheet->selectOnModel = [this](const std::optional<BVDepositCouponsItemModel>& v) {
            reported.push_back(v ? std::optional(v->id) : std::nullopt);
        };
        presentPanModal(page, sheet);
        run();
        return sheet;
    }
    void tapView(kit::View* v) {
        bvtest::tapOn(window.get(), v);
        run();
    }
};

} // namespace

TEST_F(DepositVoucherSheetTest, MarksByIdTogglesAndAnswersOnlyOnConfirm) {
    const QList<BVDepositCouponsItemModel> vouchers{depositVoucher("A", "10"), depositVoucher("B", "1000.50"), depositVoucher("C", "5")};
    // The chosen voucher is a separate record built anew, so finding index 1 shows that the ids
    // are compared.
    BVDepositCouponViewController* sheet = open(vouchers, depositVoucher("B", "1000.50"));
    EXPECT_EQ(sheet->selectIndex, 1);
    auto* cell = dynamic_cast<BVDepositCouponPendCell*>(sheet->collectionView()->cellForItem(kit::IndexPath::forItem(1, 0)));
    ASSERT_TRUE(cell);
    // The value is grouped and loses its trailing zero: "1000.50" is shown as +1,000.5.
    EXPECT_EQ(cell->valueLabel()->text(), "+1,000.5");
    EXPECT_EQ(cell->idLabel()->text(), "ID:B");
    tapView(cell);  // the marked one again: no mark
    // -1 stands for no mark. The toggle changes only the mark; nothing is reported until the
    // confirmation.
    EXPECT_EQ(sheet->selectIndex, -1);
    tapView(sheet->collectionView()->cellForItem(kit::IndexPath::forItem(2, 0)));
    EXPECT_EQ(sheet->selectIndex, 2);
    tapView(sheet->sureButton());
    sheet->sureButtonAction();  // a second confirmation while it closes
    run();
    // Two confirmations, one entry: the answer must go out once, or the owner would handle the
    // choice twice.
    EXPECT_EQ(reported, (std::vector<std::optional<QString>>{QStringLiteral("C")}));
    EXPECT_EQ(page->presentedViewController(), nullptr);
}

TEST_F(DepositVoucherSheetTest, TheCloseButtonAnswersNothingAndAnUnknownChoiceAnswersNone) {
    // "Z" is not in the list, so the sheet opens without a mark instead of falling back to the
    // first voucher.
    BVDepositCouponViewController* sheet = open({depositVoucher("A", "10")}, depositVoucher("Z", "1"));
    EXPECT_EQ(sheet->selectIndex, -1);
    tapView(sheet->collectionView()->cellForItem(kit::IndexPath::forItem(0, 0)));
    tapView(sheet->closeButton());
    // A was marked before the close, so this shows that a mark alone is discarded when the sheet
    // is closed by its button.
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(page->presentedViewController(), nullptr);

    // Confirming without a mark does answer, with none, which lets the owner clear an earlier
    // choice.
    open({depositVoucher("A", "10")}, depositVoucher("Z", "1"))->sureButtonAction();
    run();
    EXPECT_EQ(reported, (std::vector<std::optional<QString>>{std::nullopt}));
}

TEST(DepositVoucherSheet, TheDescriptionBandSitsBetweenNameAndValidityBesideTheStubInEitherDirection) {
    struct Case {
        const char* language;
        // Design lengths. The stub takes 120 at the trailing end and the margin is 15 at the
        // leading one: 15 to 223 in English, mirrored to 120 to 328 in Arabic.
        double left, right;  // of the band, on a card 343 wide
    } cases[] = {{"en", 15, 343 - 120}, {"ar", 120, 343 - 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(c.language));
        BVDepositCouponPendCell card;
        card.setLayoutDirection(Qt::LeftToRight);  // as in a container that set its own: the language decides
        BVDepositCouponsItemModel voucher = depositVoucher("A", "1000.50");
        // The band ends at the top of the validity label, so that label gets a text to lay out.
        voucher.validtime = QStringLiteral("2026-12-31");
        card.configure(voucher);
        card.setFrame({0, 0, 343, 101});
        card.layoutIfNeeded();
        const QRectF band = card.tipBand()->frame();
        EXPECT_DOUBLE_EQ(band.left(), scaledToWidth(c.left));
        // The inset from the right edge is scaled, not the position: the card itself is fixed at
        // 343, so scaling 223 directly would be wrong at another screen width. In English the
        // inset is 343 - 223 = 120.
        EXPECT_DOUBLE_EQ(band.right(), 343 - scaledToWidth(343 - c.right));
        EXPECT_DOUBLE_EQ(band.top(), card.titleLabel()->frame().bottom());
        EXPECT_DOUBLE_EQ(band.bottom(), card.timeLabel()->frame().top());
        EXPECT_GT(card.tipLabel()->frame().height(), 0);
    }
}

TEST(DepositVoucherSheet, HeightFollowsTheListUpToItsCap) {
    // 124 is the part outside the list and 101 one card. The cap of 327 is three cards (303) plus
    // 24 for the space between them, so a fourth voucher scrolls. An empty list also gets the full
    // height.
    EXPECT_DOUBLE_EQ(BVDepositCouponViewController::sheetHeight(1), 124 + 101);
    EXPECT_DOUBLE_EQ(BVDepositCouponViewController::sheetHeight(3), 124 + 327);
    EXPECT_DOUBLE_EQ(BVDepositCouponViewController::sheetHeight(4), 124 + 327);
    EXPECT_DOUBLE_EQ(BVDepositCouponViewController::sheetHeight(0), 124 + 327);
}

TEST_F(DepositSheetsTest, TheMethodCardShowsTheChosenBankAndTurnsItsTriangleOnTapsAndSheetClosings) {
    auto* card = new BVDepositWaysView;
    page->view()->addSubview(card);
    card->setFrame({16, 100, 343, 120});
    run();
    struct Shown {
        int banks;
        int bank;
        const char* name;
    };
    // The bank name is added after a dash only when the method has banks. Index 0 with banks still
    // names Bank 0, so 0 there is a real choice and not "none".
    for (const Shown& shown : {Shown{0, 0, "Bank transfer"}, Shown{3, 2, "Bank transfer-Bank 2"}, Shown{3, 0, "Bank transfer-Bank 0"}}) {
        BVDepositWayModel way = depositWay(QStringLiteral("Bank transfer"), shown.banks);
        way.bankSelectIndex = shown.bank;
        card->showWay(way);
        EXPECT_EQ(card->nameLabel()->text(), QString::fromLatin1(shown.name));
    }
    EXPECT_FALSE(card->wayIconImageView()->image().isNull());  // no logo address: the placeholder

    // No action opens a sheet here, so the turns come from the card alone. Each is half a circle,
    // and two bring the triangle back to its starting angle.
    bvtest::tapOn(window.get(), card->changeButton());
    bvtest::tapOn(window.get(), card->changeButton());
    run();
    EXPECT_EQ(card->triangleTurns(), 2);
    EXPECT_NEAR(std::fmod(card->triangleImageView()->rotation(), 2 * M_PI), 0, 1e-6);  // as it started
    // The card listens for the post itself: the third turn needs neither a tap nor a sheet.
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::depositWaysTriangle);
    run();
    EXPECT_EQ(card->triangleTurns(), 3);
}

TEST(DepositRealView, ShowsTheAmountInItsVoucherOrPlainFace) {
    // One card takes all cases in a row, so every call has to overwrite what the previous one
    // left, the hidden states included.
    BVDepositRealView card;
    struct Face {
        const char* amount;
        bool coupon;
        const char* value;
        const char* plain;
    };
    // Both faces get their text whichever is visible. An empty amount reads "" in the voucher face
    // but "0.0" in the plain one, and a lone "-" leaves both empty.
    for (const Face& f : {Face{"1000", false, "1,000.00", "1,000.00"}, Face{"1000", true, "1,000.00", "1,000.00"},
                          Face{"", false, "", "0.0"}, Face{"", true, "", "0.0"}, Face{"-", false, "", ""}}) {
        SCOPED_TRACE(f.amount);
        card.arrivalValue(QString::fromLatin1(f.amount), f.coupon);
        EXPECT_EQ(card.valueLabel()->text(), QString::fromLatin1(f.value));
        EXPECT_EQ(card.valueNoCouponLabel()->text(), QString::fromLatin1(f.plain));
        EXPECT_EQ(card.giveLabel()->isHidden(), !f.coupon);
        EXPECT_EQ(card.valueNoCouponLabel()->isHidden(), f.coupon);
    }
}

// The method card's triangle against the sheets it opens, stacked as the user stacks them: it
// points up while any sheet is up and down again once the last one has closed, whichever way
// through the sheets the user went.
TEST_F(DepositSheetsTest, TheMethodCardsTrianglePointsDownOnceTheLastStackedSheetCloses) {
    auto* card = new BVDepositWaysView;
    page->view()->addSubview(card);
    card->setFrame({16, 100, 343, 120});
    card->showWay(depositWay(QStringLiteral("USDT")));
    // The tap does two things: the card turns its triangle and this action opens the chooser.
    card->changeButton()->addAction(kit::ControlEvent::TouchUpInside, [this] { openChooser(); });
    run();
    // The rotation adds up over the turns, so it is reduced by full circles first: an odd number
    // of half turns leaves pi and points up, an even number leaves 0 and points down.
    const auto pointsUp = [card] { return std::abs(std::fmod(card->triangleImageView()->rotation(), 2 * M_PI) - M_PI) < 1e-6; };
    const auto pointsDown = [card] { return std::abs(std::fmod(card->triangleImageView()->rotation(), 2 * M_PI)) < 1e-6; };
    const auto tapView = [this](kit::View* v) {
        bvtest::tapOn(window.get(), v);
        run();
    };
    // The first three values equal their row numbers, which int(step) relies on below; close has
    // to stay after them.
    enum Step { row0, row1, row2, close };
    struct Path {
        const char* name;
        std::vector<Step> steps;
    };
    // The paths differ in how many sheets are stacked and in how they go: all at once after a
    // final choice, or one by one with their close buttons. In the last path three sheets close in
    // turn, and only the third close may turn the triangle.
    const Path paths[] = {
        {"a plain method", {row1}},
        {"a method with banks, then a bank", {row2, row1}},
        {"a group, then its plain method", {row0, row0}},
        {"a group, its method with banks, then a bank", {row0, row1, row0}},
        {"a group closed, then the chooser closed", {row0, close, close}},
        {"a bank list closed, then its method sheet, then the chooser", {row0, row1, close, close, close}},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        // The card is reused for all paths, so each must end pointing down for the next tap to
        // point it up.
        tapView(card->changeButton());
        ASSERT_TRUE(top());
        EXPECT_TRUE(pointsUp());
        for (Step step : path.steps) {
            if (step == close) {
                auto* sheet = dynamic_cast<BVDepositSheetFrame*>(top());
                ASSERT_TRUE(sheet);
                tapView(sheet->closeButton());
            } else {
                tapRow(int(step));
            }
            // Checked after every step, not just at the end: an extra turn at one step and another
            // at the next would cancel out and go unnoticed.
            EXPECT_EQ(pointsUp(), top() != nullptr) << "a sheet is up: the triangle points up";
        }
        EXPECT_EQ(top(), nullptr);
        EXPECT_TRUE(pointsDown());
    }
}

// A method card takes its lengths anew when the screen's width changes under it (a wider phone
// screen than the design's): the logo, the fonts and the gaps follow the new width.
TEST_F(DepositSheetsTest, AMethodCardRescalesWhenTheScreenWidthChanges) {
    kit::DeviceProfile wide = kit::DeviceProfile::phone();
    wide.portraitSize = {414, 896};
    // Presented once before the loop, so the sheet has to rescale what it already shows instead of
    // being built at the new width.
    auto* sheet = new BVDepositWaysViewController;
    sheet->wayModels = {depositWay(QStringLiteral("PayQuick")), depositWay(QStringLiteral("BankLink"), 2)};
    presentPanModal(page, sheet);
    run();
    // Looked up afresh at each width, because the list may show another cell for the row after its
    // layout changes.
    const auto cardAt = [sheet](int row) { return dynamic_cast<BVDepositWaysCell*>(sheet->collectionView()->cellForItem(kit::IndexPath::forItem(row, 0))); };
    // A card kept across the turn, as a list keeps the cards it shows.
    auto* kept = new BVDepositWaysCell;
    kept->configure(depositWay(QStringLiteral("PayQuick")));
    page->view()->addSubview(kept);
    auto* bank = new BVDepositBankListCell;
    bank->titleLabel()->setText(QStringLiteral("Bank 0"));
    page->view()->addSubview(bank);
    auto* group = new BVDepositWaysTitleCell;
    BVPayinfoGroup wallets;
    wallets.name = QStringLiteral("E-wallets");
    group->configure(wallets);
    page->view()->addSubview(group);
    auto* switcher = new BVDepositWaysView;
    switcher->showWay(depositWay(QStringLiteral("PayQuick")));
    page->view()->addSubview(switcher);
    // The phone width comes first as the baseline, then the wider one. A length fixed when a view
    // was built would pass the first round and fail the second.
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), wide}) {
        window->setProfile(profile);
        run();
        SCOPED_TRACE(window->bounds().width());
        // No list lays out this card, so the test gives it the frame a list would: the screen less
        // 16 on either side, all scaled.
        kept->setFrame({0, 0, screenWidth() - scaledToWidth(32), scaledToWidth(80)});
        run();
        // The factor between design and screen lengths. Every expectation below is a design length
        // times s, compared within about half a pixel.
        const double s = scaledToWidth(1);
        // The list's own cell and the loose one must agree. The loose one shows that a card
        // rescales even when no list configures it again.
        for (BVDepositWaysCell* card : {cardAt(0), kept}) {
            ASSERT_TRUE(card);
            EXPECT_NEAR(card->wayIconImageView()->frame().width(), 30 * s, 0.5);
            // Half the logo's width, so the logo stays a circle; a radius kept from the old width
            // would no longer fit it.
            EXPECT_NEAR(card->wayIconImageView()->cornerRadius(), 15 * s, 0.5);
            EXPECT_NEAR(card->wayIconImageView()->frame().left(), 12 * s, 0.5);
            EXPECT_NEAR(card->titleLabel()->font().pixelSize(), 14 * s, 0.6);
            EXPECT_NEAR(card->tipsLabel()->font().pixelSize(), 12 * s, 0.6);
            EXPECT_NEAR(card->titleLabel()->frame().top(), 12 * s, 0.5);
            EXPECT_NEAR(card->iconImageView()->frame().width(), 16 * s, 0.5);
            EXPECT_NEAR(card->bounds().width(), screenWidth() - 32 * s, 0.5);
        }
        EXPECT_NEAR(sheet->titleLabel()->frame().top(), 16 * s, 0.5);
        // A group card and its badge, kept across the change too.
        group->setFrame({16, 420, screenWidth() - 32 * s, 60 * s});
        run();
        EXPECT_NEAR(group->titleLabel()->font().pixelSize(), 14 * s, 0.6);
        EXPECT_NEAR(group->wayIconImageView()->frame().width(), 30 * s, 0.5);
        EXPECT_NEAR(group->wayIconImageView()->cornerRadius(), 15 * s, 0.5);
        // Left margin 12, logo 30 and gap 6 add up to 48, so this fails if any one of the three
        // does not scale.
        EXPECT_NEAR(group->titleLabel()->frame().left(), (12 + 30 + 6) * s, 0.5);
        EXPECT_NEAR(group->tagView()->stateLabel()->font().pixelSize(), 8 * s, 0.6);
        EXPECT_NEAR(group->tagView()->stateLabel()->frame().left(), 6 * s, 0.5);
        // The page's method switcher, kept across the change as well.
        switcher->setFrame({16, 100, screenWidth() - 32 * s, 120});
        // The new frame takes effect with the layout pass, so the lengths are measured after it.
        run();
        EXPECT_NEAR(switcher->nameLabel()->font().pixelSize(), 14 * s, 0.6);
        EXPECT_NEAR(switcher->wayIconImageView()->frame().width(), 30 * s, 0.5);
        EXPECT_NEAR(switcher->wayIconImageView()->cornerRadius(), 15 * s, 0.5);
        EXPECT_NEAR(switcher->changeButton()->frame().left(), 16 * s, 0.5);
        bank->setFrame({16, 300, screenWidth() - 32 * s, 60});
        run();
        EXPECT_NEAR(bank->titleLabel()->font().pixelSize(), 14 * s, 0.6);
        EXPECT_NEAR(bank->iconImageView()->frame().width(), 16 * s, 0.5);
        EXPECT_NEAR(bank->titleLabel()->frame().left(), 12 * s, 0.5);
    }
}

// The marked voucher is brought to the middle of the list when the sheet opens; of two vouchers
// with the chosen id the later is the marked one. Without vouchers the list says so under its
// picture (the dark theme's and the light theme's) and confirming answers none.
TEST_F(DepositVoucherSheetTest, TheMarkIsScrolledToTheMiddleAndAnEmptyListSaysSo) {
    QList<BVDepositCouponsItemModel> vouchers;
    // B stands at 1 and at 4, and the later one is expected to be marked. With room for about
    // three cards, index 4 is out of view until the sheet scrolls, and it has enough cards on both
    // sides to reach the middle.
    for (const char* id : {"A", "B", "C", "D", "B", "F", "G"}) vouchers.append(depositVoucher(id, "10"));
    BVDepositCouponViewController* sheet = open(vouchers, depositVoucher("B", "10"));
    EXPECT_EQ(sheet->selectIndex, 4);
    kit::CollectionView* list = sheet->collectionView();
    kit::View* marked = list->cellForItem(kit::IndexPath::forItem(4, 0));
    ASSERT_TRUE(marked);
    // The card and the list are converted to the sheet's coordinates, so a scrolled card can be
    // compared with the area that shows it.
    const QRectF shown = marked->convertRect(marked->bounds(), sheet->view());
    const QRectF area = list->convertRect(QRectF(QPointF(), list->frame().size()), sheet->view());
    EXPECT_NEAR(shown.center().y(), list->frame().center().y(), 1) << "in the middle of the list";
    EXPECT_TRUE(area.contains(shown));
    EXPECT_EQ(dynamic_cast<BVVoucherCard*>(marked)->isCheck, true);
    sheet->sureButtonAction();
    run();
    flushDeletes();

    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        // The theme is set before the sheet opens, so the empty state is built with that theme's
        // picture.
        kit::Theme::setIndex(theme);
        BVDepositCouponViewController* empty = open({}, std::nullopt);
        kit::EmptyState* state = kit::EmptyState::of(empty->collectionView());
        ASSERT_TRUE(state->isShown());
        EXPECT_EQ(state->titleLabel()->text(), sys::localized("暂无抵金券"));
        // The colour is read at position 0 of the attributed text, which needs at least one run.
        ASSERT_FALSE(state->titleLabel()->attributedText().runs().empty());
        EXPECT_EQ(state->titleLabel()->attributedText().attributesAt(0).color, GlobalPicker::emptyTextGrey());
        EXPECT_EQ(state->imageView()->image().toImage(), kit::Image::named(theme == 0 ? "bv_empty_lt" : "bv_empty").toImage());
        empty->sureButtonAction();
        run();
        flushDeletes();
    }
    // The theme index is global and would otherwise carry over into later tests.
    kit::Theme::setIndex(0);
    // B from the first sheet, then one none for each of the two themes.
    EXPECT_EQ(reported, (std::vector<std::optional<QString>>{QStringLiteral("B"), std::nullopt, std::nullopt}));
}

// A change of the screen's width (a turn) rescales the open voucher sheet: its title and button
// fonts, the title's, list's, button's and close button's places, and the cards' width.
TEST_F(DepositVoucherSheetTest, AnOpenSheetRescalesWhenTheScreenWidthChanges) {
    BVDepositCouponViewController* sheet = open({depositVoucher("A", "10"), depositVoucher("B", "5")}, std::nullopt);
    kit::DeviceProfile wide = kit::DeviceProfile::phone();
    wide.portraitSize = {414, 896};
    // The sheet is open at the phone width already, so it is widened first and then brought back.
    // This catches lengths that grow but do not shrink again.
    for (const kit::DeviceProfile& profile : {wide, kit::DeviceProfile::phone()}) {
        window->setProfile(profile);
        run();
        const double s = scaledToWidth(1);
        SCOPED_TRACE(s);
        // Read again for each width, since the distances from the right edge below are measured
        // against it.
        const QRectF bounds = sheet->view()->bounds();
        EXPECT_NEAR(sheet->titleLabel()->font().pixelSize(), 16 * s, 0.6);
        EXPECT_NEAR(sheet->sureButton()->titleLabel()->font().pixelSize(), 14 * s, 0.6);
        EXPECT_NEAR(sheet->titleLabel()->frame().top(), 20 * s, 0.5);
        EXPECT_NEAR(sheet->collectionView()->frame().top(), 58 * s, 0.5);
        const QRectF sure = sheet->sureButton()->frame();
        EXPECT_NEAR(sure.left(), 16 * s, 0.5);
        EXPECT_NEAR(bounds.width() - sure.right(), 16 * s, 0.5);
        EXPECT_NEAR(sure.height(), 44 * s, 0.5);
        // The gap ties the list to the button: the list must end 10 above it, whatever height the
        // sheet has.
        EXPECT_NEAR(sure.top() - sheet->collectionView()->frame().bottom(), 10 * s, 0.5);
        const QRectF close = sheet->closeButton()->frame();
        EXPECT_NEAR(close.width(), 24 * s, 0.5);
        EXPECT_NEAR(close.top(), 16 * s, 0.5);
        EXPECT_NEAR(bounds.width() - close.right(), 16 * s, 0.5);
        kit::View* card = sheet->collectionView()->cellForItem(kit::IndexPath::forItem(0, 0));
        ASSERT_TRUE(card);
        EXPECT_NEAR(card->frame().width(), screenWidth() - 32 * s, 0.5);
        EXPECT_NEAR(card->frame().height(), 101 * s, 0.5);
    }
}

// The credited amount card takes its fonts and lengths anew when the screen's width changes.
TEST_F(DepositSheetsTest, TheCreditedAmountCardRescalesWhenTheScreenWidthChanges) {
    auto* card = new BVDepositRealView;
    page->view()->addSubview(card);
    // The voucher face is used so that the give label is visible when its font and place are
    // measured.
    card->arrivalValue(QStringLiteral("1000"), true);
    kit::DeviceProfile wide = kit::DeviceProfile::phone();
    wide.portraitSize = {414, 896};
    for (const kit::DeviceProfile& profile : {wide, kit::DeviceProfile::phone()}) {
        window->setProfile(profile);
        const double s = scaledToWidth(1);
        SCOPED_TRACE(s);
        // Set after the width change, since the card has no constraints here and would keep its
        // old frame.
        card->setFrame({16 * s, 100, screenWidth() - 32 * s, 123 * s});
        run();
        const QRectF panel = card->bgView()->frame();
        EXPECT_NEAR(card->titleLabel()->font().pixelSize(), 16 * s, 0.6);
        EXPECT_NEAR(card->valueLabel()->font().pixelSize(), 14 * s, 0.6);
        EXPECT_NEAR(card->giveLabel()->font().pixelSize(), 12 * s, 0.6);
        EXPECT_NEAR(card->unitLabel()->font().pixelSize(), 14 * s, 0.6);
        EXPECT_NEAR(card->titleLabel()->frame().left(), 14 * s, 0.5);
        EXPECT_NEAR(card->titleLabel()->frame().top(), 10 * s, 0.5);
        EXPECT_NEAR(panel.left(), 14 * s, 0.5);
        EXPECT_NEAR(card->bounds().width() - panel.right(), 12 * s, 0.5);
        EXPECT_NEAR(panel.top(), 42 * s, 0.5);
        EXPECT_NEAR(card->bounds().height() - panel.bottom(), 16 * s, 0.5);
        // The title was measured in the card; the value, give and unit labels are measured inside
        // the panel, so their right and bottom distances use the panel's size.
        EXPECT_NEAR(card->valueLabel()->frame().left(), 12 * s, 0.5);
        EXPECT_NEAR(card->valueLabel()->frame().top(), 12 * s, 0.5);
        EXPECT_NEAR(panel.height() - card->giveLabel()->frame().bottom(), 12 * s, 0.5);
        EXPECT_NEAR(panel.width() - card->unitLabel()->frame().right(), 12 * s, 0.5);
    }
}

// The "SSL" badge reads the same in every language and takes its padlock, gap and font anew when the
// screen's width changes; it is as wide as padlock, gap and word.
TEST_F(DepositSheetsTest, TheSecurityBadgeReadsSslInEveryLanguageAndRescales) {
    // A new badge is built after each change of language, so its text is taken under that
    // language.
    for (const char* language : {"en", "ar", "zh-Hans"}) {
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        BVDepositSSLView badge;
        EXPECT_EQ(badge.label()->text(), "SSL") << language;
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    auto* badge = new BVDepositSSLView;
    page->view()->addSubview(badge);
    // Only the position is constrained. The width has to come from the badge's own contents, which
    // the check of its right edge against the word depends on.
    badge->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(100);
        make.top().equalToSuperview().offset(100);
    });
    kit::DeviceProfile wide = kit::DeviceProfile::phone();
    wide.portraitSize = {414, 896};
    for (const kit::DeviceProfile& profile : {wide, kit::DeviceProfile::phone()}) {
        window->setProfile(profile);
        run();
        // Asks for another layout pass after the width change has gone through, so the frames
        // below are read at the new scale.
        badge->setNeedsLayout();
        run();
        const double s = scaledToWidth(1);
        SCOPED_TRACE(s);
        const QRectF icon = badge->iconImageView()->frame(), word = badge->label()->frame();
        EXPECT_NEAR(icon.width(), 10 * s, 0.5);
        EXPECT_NEAR(icon.height(), 10 * s, 0.5);
        EXPECT_NEAR(icon.left(), 0, 0.01);
        EXPECT_NEAR(word.left() - icon.right(), 4 * s, 0.5);
        EXPECT_NEAR(badge->label()->font().pixelSize(), 10 * s, 0.6);
        // The badge ends where its word ends, with no space after it; a width kept from the old
        // scale would cut the word or leave a gap.
        EXPECT_NEAR(badge->bounds().width(), word.right(), 0.5);
        EXPECT_NEAR(icon.center().y(), badge->bounds().height() / 2, 0.5);
    }
}
