// The flash-news list and detail against the simulated broker in a phone window: the list loads a
// page of items, a tap opens the item, whose commentary is asked for by the item's id and typed out;
// share opens the poster of the item and its commentary.
#include "base/display/ScreenMetrics.h"
#include "base/model/ActivityIndicator.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/share/BVQRCodeView.h"
#include "base/share/BVShareButton.h"
#include "base/share/BVShareCodeView.h"
#include "base/share/BVShareLogoView.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "home/news/BVHomeBreakingDetailViewController.h"
#include "home/news/BVHomeBreakingShareViewController.h"
#include "home/news/BVHomeBreakingCell.h"
#include "home/news/BVHomeBreakingHeaderView.h"
#include "home/news/BVHomeBreakingViewController.h"
#include "home/news/BVHomeBreakingViewModel.h"
#include "kit/control/Button.h"
#include "kit/empty/EmptyState.h"
#include "kit/alert/ShareSheet.h"
#include "kit/list/ContextMenu.h"
#include "kit/list/ContextMenuOverlay.h"
#include "kit/scroll/ScrollView.h"
#include "sys/PhotoLibrary.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "sys/Localization.h"
#include "kit/controller/NavigationController.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "kit/controller/Screenshot.h"
#include "home/palette/HomePalette.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/QrReader.h"
#include "support/SimulatorWindow.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "rx/BehaviorRelay.h"
#include "simulator/SimFaults.h"
#include "sys/JSON.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include "base/progress/BVProgressHUD.h"

#include <QCoreApplication>
#include <cmath>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {
// The switch's load and the first load both ask for page 1 (the first one under the overlay, which
// takes taps): both have been answered.
bool flashFirstLoadsDone(bvtest::SimulatorWindow& sim, BVHomeBreakingViewController* list, int items = BVHomeBreakingViewModel::pageSize) {
    BVHomeBreakingViewModel& vm = list->viewModel();
    auto busy = std::make_shared<std::array<bool, 3>>(std::array<bool, 3>{true, true, true});
    rx::DisposeBag bag;
    int i = 0;
    for (const ActivityIndicator* tracker : {&vm.loading, &vm.hudLoading, &vm.importantLoading})
        bag.insert(tracker->asObservable().subscribe([busy, n = i++](bool on) { (*busy)[size_t(n)] = on; }));
    return bvtest::waitUntil([&] {
        return list->list().size() == items && sim.server->requestCount("app.flash_news/falsh") >= 2 &&
               !(*busy)[0] && !(*busy)[1] && !(*busy)[2] && !BVProgressHUD::isShowNow();
    });
}
} // namespace

TEST(FlashScreens, ATapOpensTheItemAndItsCommentaryTypesOut) {
    bvtest::SimulatorWindow sim;
    auto* list = new BVHomeBreakingViewController;
    auto* navigation = sim.show(list);

    ASSERT_TRUE(flashFirstLoadsDone(sim, list));
    EXPECT_FALSE(list->list().first().isImportant());
    EXPECT_TRUE(list->list().at(3).isImportant());  // every fourth item
    sim.window->layoutIfNeeded();
    // Placed in the home page, the list shows no bar of its own: no back button over its rows.
    EXPECT_TRUE(list->xNavBar()->isHidden());
    EXPECT_EQ(list->collectionView()->frame().top(), 0);
    kit::CollectionViewCell* row = list->collectionView()->cellForItem(kit::IndexPath::forItem(1, 0));
    ASSERT_NE(row, nullptr);
    // The time stands over the text on a line of its own.
    auto* flashRow = static_cast<BVHomeBreakingCell*>(row);
    EXPECT_FALSE(flashRow->timeLabel()->text().isEmpty());
    EXPECT_GT(flashRow->timeLabel()->frame().height(), 0);
    EXPECT_GE(flashRow->titleLabel()->frame().top(), flashRow->timeLabel()->frame().bottom());
    bvtest::tapOn(sim.window.get(), row);
    ASSERT_TRUE(bvtest::waitUntil([&] { return qobject_cast<BVHomeBreakingDetailViewController*>(navigation->topViewController()) != nullptr; }));
    auto* detail = qobject_cast<BVHomeBreakingDetailViewController*>(navigation->topViewController());
    ASSERT_TRUE(detail->model.has_value());
    EXPECT_EQ(detail->model->id, list->list().at(1).id);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !detail->aiNarrate().isEmpty(); }));
    EXPECT_EQ(sim.server->requestCount("app.flash_news/falsh_detail"), 1);
    // While the commentary types out, its note follows the typed text, 26 below it.
    bool sawPartial = false;
    QStringList misplaced;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        const QString typed = detail->narrateLabel()->text();
        if (!typed.isEmpty() && typed != detail->aiNarrate()) {
            sawPartial = true;
            detail->view()->layoutIfNeeded();
            const double gap = detail->disclaimerLabel()->frame().top() - detail->narrateLabel()->frame().bottom();
            if (std::abs(gap - scaledToWidth(26)) > 0.5) misplaced << QString::number(gap);
        }
        return typed == detail->aiNarrate();
    }, 20000));
    EXPECT_TRUE(sawPartial);
    EXPECT_TRUE(misplaced.isEmpty()) << misplaced.join(' ').toStdString();
    // Under the item and its time the assistant greets beside its avatar; the commentary's card
    // follows, the time at the trailing side.
    sim.window->layoutIfNeeded();
    EXPECT_EQ(detail->titleLabel()->text(), detail->model->summary);
    EXPECT_NEAR(detail->timeLabel()->frame().right(), detail->view()->bounds().width() - 16, 0.5);
    EXPECT_FALSE(detail->assistantLabel()->text().isEmpty());
    EXPECT_NE(detail->assistantLabel()->text(), QStringLiteral("AI快讯助手"));  // the greeting, not its key
    EXPECT_GE(detail->avatarImageView()->frame().top(), detail->timeLabel()->frame().bottom() + 20 - 0.5);
    EXPECT_NEAR(detail->assistantLabel()->frame().center().y(), detail->avatarImageView()->frame().center().y(), 0.5);
    EXPECT_GT(detail->cardView()->frame().top(), detail->assistantLabel()->frame().bottom());
    EXPECT_NEAR(detail->cardView()->frame().height(), BVHomeBreakingDetailViewController::rowHeight(detail->aiNarrate(), 375), 0.5);
    EXPECT_GT(detail->disclaimerLabel()->frame().top(), detail->narrateLabel()->frame().bottom());
    // The whole page scrolls: its content holds the header and the card.
    EXPECT_NEAR(detail->showTableView()->contentSize().height(), detail->cardView()->frame().bottom(), 0.5);
}

// The timeline of a row at twice the points: a dashed line one point wide from the circle's middle
// down to the row's end, just before the middle (where a stroke on the edge of a view centred on
// it lies), the stroke at a fifth of the text colour, dashes of 4 points with gaps of 2; the time,
// the circle and a plain item's text follow a switch of theme while an important item's text keeps
// the accent blue, also in rows that were scrolled away and came back for other items.
TEST(FlashScreens, TheTimelineIsDashedDownTheCirclesAndRowsFollowTheTheme) {
    bvtest::SimulatorWindow sim;
    auto* list = new BVHomeBreakingViewController;
    sim.show(list);
    ASSERT_TRUE(flashFirstLoadsDone(sim, list));
    const int savedTheme = kit::Theme::index();
    const auto blend = [](QColor over, QColor under) {
        const double a = over.alphaF();
        return QColor(qRound(over.red() * a + under.red() * (1 - a)), qRound(over.green() * a + under.green() * (1 - a)),
                      qRound(over.blue() * a + under.blue() * (1 - a)));
    };
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
    };
    // A finger drawing the list up by `dy` points, slowly, one frame a step.
    const auto dragUp = [&](double dy) {
        const QPointF from = sim.centre(list->collectionView()) + QPointF(0, 200);
        const bvtest::PacedTime::Finger finger(sim.time);
        bvtest::mouse(sim.window.get(), QEvent::MouseButtonPress, from);
        for (int i = 1; i <= 16; ++i) {
            sim.time.settle(16);
            bvtest::mouse(sim.window.get(), QEvent::MouseMove, from - QPointF(0, dy * i / 16));
        }
        for (int i = 0; i < 4; ++i) {
            sim.time.settle(16);
            bvtest::mouse(sim.window.get(), QEvent::MouseMove, from - QPointF(0, dy));
        }
        bvtest::mouse(sim.window.get(), QEvent::MouseButtonRelease, from - QPointF(0, dy));
        sim.time.settle(1000);
    };
    // A switch, then a scroll that hands rows to other items and a switch, then a switch back.
    const struct Step { int theme; bool scroll; } steps[] = {{1 - savedTheme, false}, {savedTheme, true}, {1 - savedTheme, false}};
    for (const Step& step : steps) {
        const int theme = step.theme;
        SCOPED_TRACE(theme);
        if (step.scroll) {
            dragUp(500);
            EXPECT_GT(list->collectionView()->contentOffset().y(), 300);
        }
        kit::Theme::setIndex(theme);
        sim.window->layoutIfNeeded();
        auto* row = static_cast<BVHomeBreakingCell*>(list->collectionView()->visibleCells().front());
        const QRectF circle = row->circleView()->frame();
        const QRectF line = row->lineView()->frame();
        // The stroke on the leading edge of a view centred on the circle: the point before the middle.
        EXPECT_NEAR(line.right(), circle.center().x(), 0.01);
        EXPECT_DOUBLE_EQ(line.width(), 1);
        EXPECT_NEAR(line.top(), circle.bottom(), 0.01);
        EXPECT_NEAR(line.bottom(), row->contentView()->bounds().bottom(), 0.01);
        const QImage picture = kit::renderView(row->contentView(), 2);
        const QColor card = GlobalPicker::themeBackgroundElevated().at(theme);
        const QColor dash = blend(GlobalPicker::themeFlashTimeline().at(theme), card);
        const int x = qRound(line.left() * 2);
        const int y = qRound(line.top() * 2);
        for (int dy : {1, 4, 7}) {  // within the first dash
            EXPECT_TRUE(near(picture.pixelColor(x, y + dy), dash)) << "on at " << dy << ": " << picture.pixelColor(x, y + dy).name().toStdString();
            EXPECT_TRUE(near(picture.pixelColor(x + 1, y + dy), dash)) << "on at " << dy;
            EXPECT_TRUE(near(picture.pixelColor(x - 1, y + dy), card)) << "beside at " << dy;
            EXPECT_TRUE(near(picture.pixelColor(x + 2, y + dy), card)) << "beside at " << dy;
        }
        for (int dy : {9, 10}) EXPECT_TRUE(near(picture.pixelColor(x, y + dy), card)) << "the gap at " << dy;
        EXPECT_TRUE(near(picture.pixelColor(x, y + 13), dash)) << "the next dash";
        EXPECT_EQ(row->timeLabel()->textColor(), GlobalPicker::themeTextSecondary().at(theme));
        EXPECT_EQ(row->circleView()->borderColor(), GlobalPicker::themeTextSecondary().at(theme));
        EXPECT_EQ(row->circleView()->backgroundColor(), GlobalPicker::themeBackgroundPage().at(theme));
        int important = 0;
        for (kit::CollectionViewCell* cell : list->collectionView()->visibleCells()) {
            auto* flash = static_cast<BVHomeBreakingCell*>(cell);
            const std::optional<kit::IndexPath> path = list->collectionView()->indexPathForCell(cell);
            ASSERT_TRUE(path.has_value());
            const int index = path->item();
            const bool highlighted = list->list().at(index).isImportant();
            important += highlighted;
            EXPECT_EQ(flash->titleLabel()->textColor(), highlighted ? GlobalPicker::themeBlueColor() : GlobalPicker::themeTextPrimary().at(theme))
                << "row " << index;
        }
        EXPECT_GT(important, 0);
    }
    kit::Theme::setIndex(savedTheme);
}

// The card opens with the pinned "今天" header and its "只看重要" switch: a tap lists the important
// items only (the simulator filters by the "important" sent), in the accent colour; a second tap
// lists every item again. The header stays on top while the rows scroll, and the last row closes
// the card with its bottom corners.
TEST(FlashScreens, ThePinnedHeadersSwitchListsTheImportantItemsOnly) {
    bvtest::SimulatorWindow sim;
    auto* list = new BVHomeBreakingViewController;
    sim.show(list);
    ASSERT_TRUE(flashFirstLoadsDone(sim, list));
    sim.window->layoutIfNeeded();
    BVHomeBreakingHeaderView* header = list->headerView();
    ASSERT_NE(header, nullptr);
    EXPECT_FALSE(header->isHidden());
    EXPECT_EQ(header->titleLabel()->text(), sys::localized("今天"));
    EXPECT_EQ(header->importantLabel()->text(), sys::localized("只看重要"));
    EXPECT_GT(header->importantLabel()->frame().width(), 0);
    EXPECT_DOUBLE_EQ(header->importantButton()->alpha(), 0.5);
    EXPECT_EQ(header->bgView()->maskedCorners(), unsigned(kit::TopCorners));
    kit::CollectionViewCell* first = list->collectionView()->cellForItem(kit::IndexPath::forItem(0, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_GE(first->convertRect(first->bounds(), nullptr).top(), header->convertRect(header->bounds(), nullptr).bottom() - 0.5);
    EXPECT_DOUBLE_EQ(first->contentView()->cornerRadius(), 0);
    const int everyItem = sim.server->requestCount("app.flash_news/falsh");

    sim.tapOn(header->importantButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.server->requestCount("app.flash_news/falsh") > everyItem && list->list().size() == 15; }));
    for (const BVHomeBreakingModel& item : list->list()) EXPECT_TRUE(item.isImportant()) << item.id.toStdString();
    EXPECT_TRUE(header->importantButton()->isSelected());
    EXPECT_DOUBLE_EQ(header->importantButton()->alpha(), 1.0);
    EXPECT_EQ(header->importantLabel()->textColor(), GlobalPicker::themeBlueColor());
    EXPECT_EQ(header->importantImageView()->tintColor(), GlobalPicker::themeBlueColor());
    sim.window->layoutIfNeeded();
    const double headerTop = header->convertRect(header->bounds(), nullptr).top();
    list->collectionView()->scrollToItem(kit::IndexPath::forItem(14, 0), kit::CollectionScrollPosition::Bottom, false);
    sim.window->layoutIfNeeded();
    kit::CollectionViewCell* last = list->collectionView()->cellForItem(kit::IndexPath::forItem(14, 0));
    ASSERT_NE(last, nullptr);
    EXPECT_DOUBLE_EQ(last->contentView()->cornerRadius(), 16);
    EXPECT_EQ(last->contentView()->maskedCorners(), unsigned(kit::BottomCorners));
    EXPECT_GT(list->collectionView()->contentOffset().y(), 0);
    EXPECT_NEAR(header->convertRect(header->bounds(), nullptr).top(), headerTop, 0.5) << "the header stays pinned while the rows scroll";

    sim.tapOn(header->importantButton());
    ASSERT_TRUE(flashFirstLoadsDone(sim, list));
    EXPECT_FALSE(list->list().first().isImportant());
    EXPECT_DOUBLE_EQ(header->importantButton()->alpha(), 0.5);
    EXPECT_EQ(header->importantLabel()->textColor(), GlobalPicker::themeTextPrimary().current());
}

// With no flash item the card keeps its pinned header above the empty state, and the header's
// switch still takes taps: the important items it lists then take the empty state's place.
TEST(FlashScreens, AnEmptyListLeavesThePinnedHeadersSwitchAboveTheEmptyState) {
    bvtest::SimulatorWindow sim;
    SimFault noItems;
    noItems.status = 200;
    noItems.remaining = 2;  // the switch's first load and the first load
    noItems.body = QJsonDocument(QJsonObject{{"code", 1}, {"message", ""}, {"response", QJsonObject{{"total", "0"}, {"list", QJsonArray()}}}, {"time", 0}})
                       .toJson(QJsonDocument::Compact);
    sim.server->faults().add(QStringLiteral("app.flash_news/falsh"), noItems);
    auto* list = new BVHomeBreakingViewController;
    sim.show(list);
    ASSERT_TRUE(flashFirstLoadsDone(sim, list, 0));
    kit::EmptyState* empty = kit::EmptyState::of(list->collectionView());
    ASSERT_TRUE(bvtest::waitUntil([&] { return empty->isShown(); }));
    sim.window->layoutIfNeeded();
    BVHomeBreakingHeaderView* header = list->headerView();
    ASSERT_NE(header, nullptr);
    EXPECT_FALSE(header->isHidden());
    EXPECT_EQ(empty->titleLabel()->text(), sys::localized("暂无数据"));
    const QRectF headerArea = header->convertRect(header->bounds(), nullptr);
    EXPECT_GE(empty->imageView()->convertRect(empty->imageView()->bounds(), nullptr).top(), headerArea.bottom());
    kit::Button* toggle = header->importantButton();
    kit::View* touched = sim.window->hitTest(toggle->convertRect(toggle->bounds(), nullptr).center());
    EXPECT_TRUE(touched == toggle || toggle->isAncestorOf(touched)) << "a finger on the switch meets the switch";

    const int before = sim.server->requestCount("app.flash_news/falsh");
    sim.tapOn(toggle);
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.server->requestCount("app.flash_news/falsh") > before && list->list().size() == 15; }));
    EXPECT_TRUE(toggle->isSelected());
    EXPECT_FALSE(empty->isShown());
    for (const BVHomeBreakingModel& item : list->list()) EXPECT_TRUE(item.isImportant()) << item.id.toStdString();
}

TEST(FlashScreens, ShareOpensThePosterWhichCapturesOnceForSaveAndShare) {
    bvtest::PacedTime time;
    std::unique_ptr<SimServer> server = bvtest::startSimulator();
    auto window = std::make_unique<kit::Window>(kit::DeviceProfile::phone());
    window->setLanguage(QStringLiteral("en"));
    BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
    BVApiManager::shared().setScheduler(nullptr);
    QStringList opened;
    appNavigator().handle(QStringLiteral("bv://user/login"), [&](const QUrl& url, const QVariantMap&, QObject*) {
        opened.append(url.toString());
        return true;
    });
    auto* detail = new BVHomeBreakingDetailViewController;
    BVHomeBreakingModel item;
    item.id = QStringLiteral("1");
    item.summary = QStringLiteral("Gold rises after the jobs report.");
    item.createTime = QStringLiteral("1797600000");
    item.importantLevel = QStringLiteral("1");
    detail->model = item;
    window->setRootViewController(new kit::NavigationController(detail));
    window->makeKeyAndVisible();
    ASSERT_TRUE(bvtest::waitUntil([&] { return !detail->aiNarrate().isEmpty(); }));

    bvtest::tapOn(window.get(), detail->shareButton());
    EXPECT_EQ(opened, QStringList{"bv://user/login"});
    const auto token = server->state().login(QStringLiteral("demo@brisvale.example"), {}, QStringLiteral("Demo1234!"));
    BVUserDefaults::set(token.value_or(QString()), BVUserDefaultsKey::token);
    const QString inviteLink = QStringLiteral("https://www.brisvale.example/invite?code=BV7Q2K");
    const auto savedUser = BVSessionStore::shared().userModel().value();
    BVSessionStore::shared().userModel().accept(BVUserModel(sys::JSON(QJsonObject{{"recom_url", inviteLink}})));
    detail->shareButtonAction();
    BVHomeBreakingShareViewController* poster = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (poster = qobject_cast<BVHomeBreakingShareViewController*>(detail->presentedViewController())) != nullptr; }));
    time.settle(600);
    window->layoutIfNeeded();
    EXPECT_EQ(poster->titleLabel()->text(), item.summary);
    EXPECT_EQ(poster->titleLabel()->textColor(), GlobalPicker::themeBlueColor()); // an important item
    EXPECT_EQ(poster->animatedLabel()->text(), detail->aiNarrate());
    EXPECT_GE(poster->animatedLabel()->frame().top(), poster->timeLabel()->frame().bottom());

    // The poster's QR code reads as the user's invite link, on screen in both themes and in the
    // saved picture, with a reader the app does not use.
    BVShareCodeView* strip = poster->view()->findChild<BVShareCodeView*>();
    ASSERT_NE(strip, nullptr);
    const int theme = kit::Theme::index();
    for (int index : {1 - theme, theme}) {
        kit::Theme::setIndex(index);
        window->layoutIfNeeded();
        EXPECT_EQ(bvtest::readQrCodes(bvtest::windowPictureAround(window.get(), strip->codeView()->convertRect(strip->codeView()->bounds(), nullptr))),
                  QStringList{inviteLink})
            << "theme " << index;
    }
    const qsizetype pictures = sys::PhotoLibrary::imagePaths().size();
    bvtest::tapOn(window.get(), poster->bottomView()->saveButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return sys::PhotoLibrary::imagePaths().size() == pictures + 1; }));
    ASSERT_TRUE(poster->shareImage.has_value());
    EXPECT_EQ(bvtest::readQrCodes(*poster->shareImage), QStringList{inviteLink});
    EXPECT_GE(poster->shareImage->height() / poster->shareImage->devicePixelRatio(), poster->bgScrollView()->contentSize().height() - 1);
    bvtest::tapOn(window.get(), poster->bottomView()->shareButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return qobject_cast<kit::ShareSheet*>(poster->presentedViewController()) != nullptr; }));
    EXPECT_EQ(poster->captures(), 1);

    window.reset();
    BVSessionStore::shared().userModel().accept(savedUser);
    BVBaseURLManager::shared().setBaseURLs({});
    BVUserDefaults::set(QString(), BVUserDefaultsKey::token);
    appNavigator().reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Turning the tablet: the commentary's card takes the height of the commentary at the new width,
// and the typing goes on where it was.
TEST(FlashScreens, TurningTheTabletResizesTheCommentaryWithoutRestartingItsTyping) {
    bvtest::SimulatorWindow sim(kit::DeviceProfile::tablet());
    auto* detail = new BVHomeBreakingDetailViewController;
    BVHomeBreakingModel item;
    item.id = QStringLiteral("3");
    item.summary = QStringLiteral("Oil slips as stocks build.");
    item.createTime = QStringLiteral("1797600000");
    detail->model = item;
    sim.show(detail);
    ASSERT_TRUE(bvtest::waitUntil([&] { return detail->narrateLabel()->text().size() >= 5; }));
    const QString full = detail->aiNarrate();
    ASSERT_GT(full.size(), 20);
    sim.window->layoutIfNeeded();
    EXPECT_NEAR(detail->cardView()->frame().height(), BVHomeBreakingDetailViewController::rowHeight(full, 768), 0.5);
    const QString before = detail->narrateLabel()->text();
    sim.window->setOrientation(kit::Orientation::Landscape);
    sim.window->layoutIfNeeded();
    const double width = detail->view()->bounds().width();
    EXPECT_DOUBLE_EQ(width, 1024);
    EXPECT_NEAR(detail->cardView()->frame().height(), BVHomeBreakingDetailViewController::rowHeight(full, width), 0.5);
    EXPECT_TRUE(detail->narrateLabel()->text().startsWith(before)) << "the typing was not started again";
    ASSERT_TRUE(bvtest::waitUntil([&] { return detail->narrateLabel()->text() == full; }, 20000));
    sim.window->setOrientation(kit::Orientation::Portrait);
}

// The poster on a phone and on a tablet: the card inset from the sides and above the share bar
// by the device's lengths; without a commentary the time, the empty commentary and the QR strip
// keep their gaps. The saved picture is the whole poster, its important text in the accent blue
// and its QR code readable; on a tablet the share sheet stands at the middle of the screen.
TEST(FlashScreens, ThePosterKeepsItsInsetsAndGapsAndTheTabletsSheetPointsAtTheMiddle) {
    struct Case {
        const char* what;
        kit::DeviceProfile profile;
        double side, bottomGap;
        QString narrate;
    };
    const Case cases[] = {
        {"phone, no commentary", kit::DeviceProfile::phone(), 16, 16, QString()},
        {"tablet", kit::DeviceProfile::tablet(), 60, 32, QStringLiteral("Gold held its gains as the dollar eased after the report.")},
    };
    const QString inviteLink = QStringLiteral("https://www.brisvale.example/invite?code=BV7Q2K");
    const auto savedUser = BVSessionStore::shared().userModel().value();
    BVSessionStore::shared().userModel().accept(BVUserModel(sys::JSON(QJsonObject{{"recom_url", inviteLink}})));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bvtest::PacedTime time;
        auto window = std::make_unique<kit::Window>(c.profile);
        window->setLanguage(QStringLiteral("en"));
        auto* root = new kit::ViewController;
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        auto* poster = new BVHomeBreakingShareViewController;
        BVHomeBreakingModel item;
        item.id = QStringLiteral("9");
        item.summary = QStringLiteral("Gold rises after the jobs report.");
        item.createTime = QStringLiteral("1797600000");
        item.importantLevel = QStringLiteral("2");
        poster->model = item;
        poster->aiNarrate = c.narrate;
        poster->setModalPresentationStyle(kit::ModalPresentationStyle::OverFullScreen);
        root->present(poster, false);
        time.settle(600);
        window->layoutIfNeeded();
        const double width = window->bounds().width();
        const QRectF card = poster->bgScrollView()->frame();
        const QRectF bar = poster->bottomView()->frame();
        EXPECT_NEAR(card.left(), scaledToWidth(c.side), 0.01);
        EXPECT_NEAR(width - card.right(), scaledToWidth(c.side), 0.01);
        EXPECT_NEAR(card.top(), statusBarHeight() + 12, 0.01);
        EXPECT_NEAR(bar.top() - card.bottom(), scaledToWidth(c.bottomGap), 0.01);
        EXPECT_NEAR(bar.height(), scaledToWidth(184) + bottomSafeAreaInset(), 0.01);
        EXPECT_NEAR(bar.bottom(), window->bounds().height(), 0.01);
        const QRectF timeFrame = poster->timeLabel()->frame();
        const QRectF narrate = poster->animatedLabel()->frame();
        EXPECT_NEAR(narrate.top() - timeFrame.bottom(), scaledToWidth(32), 0.01);
        EXPECT_NEAR(poster->codeView()->frame().top() - narrate.bottom(), scaledToWidth(16), 0.01);
        if (c.narrate.isEmpty()) {
            EXPECT_DOUBLE_EQ(narrate.height(), 0);
        }
        EXPECT_NEAR(poster->coverView()->frame().top(), poster->logoView()->frame().bottom(), 0.01);
        EXPECT_NEAR(poster->coverView()->frame().bottom(), poster->codeView()->frame().top(), 0.01);
        EXPECT_NEAR(poster->bgScrollView()->contentSize().height(), poster->codeView()->frame().bottom(), 0.01);

        const qsizetype pictures = sys::PhotoLibrary::imagePaths().size();
        bvtest::tapOn(window.get(), poster->bottomView()->saveButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return sys::PhotoLibrary::imagePaths().size() == pictures + 1; }));
        const QImage saved(sys::PhotoLibrary::imagePaths().last());
        ASSERT_FALSE(saved.isNull());
        const double scale = poster->shareImage->devicePixelRatio();
        EXPECT_NEAR(saved.width(), card.width() * scale, 1);
        EXPECT_NEAR(saved.height(), poster->bgScrollView()->contentSize().height() * scale, 1);
        EXPECT_EQ(bvtest::readQrCodes(saved), QStringList{inviteLink});
        int blue = 0;
        const QRect title = QRectF(poster->titleLabel()->frame().topLeft() * scale, poster->titleLabel()->frame().size() * scale).toAlignedRect();
        for (int y = title.top(); y <= title.bottom(); ++y)
            for (int x = title.left(); x <= title.right(); ++x)
                blue += saved.pixelColor(x, y) == GlobalPicker::themeBlueColor();
        EXPECT_GT(blue, 20) << "the important text in the saved picture is blue";

        bvtest::tapOn(window.get(), poster->bottomView()->shareButton());
        kit::ShareSheet* sheet = nullptr;
        ASSERT_TRUE(bvtest::waitUntil([&] { return (sheet = qobject_cast<kit::ShareSheet*>(poster->presentedViewController())) != nullptr; }));
        EXPECT_EQ(poster->captures(), 1);
        time.settle(600);
        window->layoutIfNeeded();
        if (c.profile.isPad()) {
            const QRectF shown = sheet->view()->convertRect(sheet->view()->bounds(), nullptr);
            const QPointF middle = poster->view()->convertRect(poster->view()->bounds(), nullptr).center();
            EXPECT_NEAR(shown.center().x(), middle.x(), 1);
            const double apart = std::min(std::abs(shown.bottom() - middle.y()), std::abs(shown.top() - middle.y()));
            EXPECT_LT(apart, 30)
                << "beside the middle, not at the bottom: " << shown.top() << ".." << shown.bottom();
        }
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    BVSessionStore::shared().userModel().accept(savedUser);
}

TEST(FlashScreens, ALongPressPreviewsTheItemsDetailAndTheCommitOpensIt) {
    bvtest::SimulatorWindow sim;
    auto* list = new BVHomeBreakingViewController;
    auto* navigation = sim.show(list);
    ASSERT_TRUE(flashFirstLoadsDone(sim, list));
    sim.window->layoutIfNeeded();
    kit::CollectionViewCell* row = list->collectionView()->cellForItem(kit::IndexPath::forItem(2, 0));
    ASSERT_NE(row, nullptr);
    sim.longPressOn(row);
    kit::ContextMenuOverlay* menu = kit::ContextMenuOverlay::find(sim.window.get());
    ASSERT_NE(menu, nullptr);
    auto* preview = qobject_cast<BVHomeBreakingDetailViewController*>(menu->previewController());
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->model.has_value());
    EXPECT_EQ(preview->model->id, list->list().at(2).id);
    EXPECT_TRUE(menu->configuration().actions.empty());
    sim.tapOn(menu->previewView());
    ASSERT_TRUE(bvtest::waitUntil([&] { return qobject_cast<BVHomeBreakingDetailViewController*>(navigation->topViewController()) != nullptr; }));
    EXPECT_EQ(qobject_cast<BVHomeBreakingDetailViewController*>(navigation->topViewController())->model->id, list->list().at(2).id);

}
