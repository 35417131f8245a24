// The support pages against the simulated broker, the demo user signed in, in a window on a
// recording web backend: feedback with two pictures from the album shows in the history with its
// thumbnails; the help centre opens an article with its picture; customer service opens the web
// chat; the about page opens a legal document. The simulator's routes are checked over HTTP too.
// Pictures go to $BV_SCREENSHOT_DIR (else the test's data folder) as support-<name>.png.
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/support/pages/BVAboutUsViewController.h"
#include "account/support/help/BVCustomerServiceViewController.h"
#include "account/support/help/BVFAQCell.h"
#include "account/support/help/BVFAQDetailViewController.h"
#include "account/support/help/BVFAQViewController.h"
#include "account/support/feedback/BVFeedbackHistoryCell.h"
#include "account/support/feedback/BVFeedbackHistoryViewController.h"
#include "account/support/feedback/BVFeedbackSelectView.h"
#include "account/support/feedback/BVFeedbackViewController.h"
#include "account/support/pages/BVInfoWebViewController.h"
#include "account/support/pages/BVMainWebViewViewController.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVStatementModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVAppInfoStore.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/control/TextView.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/ImageView.h"
#include "kit/list/ContextMenuOverlay.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/media/ImagePickerController.h"
#include "kit/web/RecordingWebBackend.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "sys/JSON.h"
#include "sys/PhotoLibrary.h"
#include "sys/UserDefaults.h"

#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrlQuery>

namespace {

// A name such as "faq-phone-dark" becomes support-faq-phone-dark.png in the shots folder, so a
// name used twice overwrites the earlier picture.
QString supportShot(const QString& name) {
    const QString dir = bvtest::shotsFolder();
    return dir + QStringLiteral("/support-") + name + QStringLiteral(".png");
}

// Fixture that each test builds first. The constructor points process-wide singletons (base URLs,
// API scheduler, token, web backend maker, routes) at this simulator and this window, and the
// destructor puts them back. Two of these cannot live at the same time without taking over each
// other's settings.
struct SupportBroker {
    bvtest::PacedTime time;
    std::unique_ptr<SimServer> server = bvtest::startSimulator();
    // The maker that was installed before the fixture's own; the destructor hands it back.
    kit::WebView::BackendMaker before;
    // Not owned: the web view that asked for a backend holds it. The newest is last, so a test
    // reads backends.last() right after opening a web screen, while that screen is still alive.
    QList<kit::RecordingWebBackend*> backends;
    std::unique_ptr<kit::Window> window;
    // Belongs to the window's hierarchy, so it must not be used once the window has been reset.
    kit::NavigationController* navigation = nullptr;

    // The member order matters: time and server are built before this body runs, which needs both
    // the clock and the server's address.
    SupportBroker() : window(std::make_unique<kit::Window>(kit::DeviceProfile::phone())) {
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVApiManager::shared().setScheduler(time.clock);
        // Signs in directly on the simulator's state, without a request. The token goes into the
        // user defaults before a screen is made, so the screens start out signed in. A refused
        // login would leave an empty token.
        const auto token = server->state().login(QStringLiteral("demo@brisvale.example"), QString(), QStringLiteral("Demo1234!"));
        BVUserDefaults::set(token.value_or(QString()), BVUserDefaultsKey::token);
        // The lambda holds this, so it must be uninstalled before the fixture dies. It notes the
        // raw pointer before giving the backend away; moving the unique_ptr does not change the
        // address.
        before = kit::WebView::setBackendMaker([this] {
            auto made = std::make_unique<kit::RecordingWebBackend>();
            backends.append(made.get());
            return made;
        });
        // A plain controller sits at the bottom of the stack, so the screens under test are pushed
        // over something, as in normal use.
        navigation = new kit::NavigationController(new kit::ViewController);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        // The account routes as the shell registers them, for the screens of this area.
        route("bv://account/feedback/history", [](const QUrl&) { return new BVFeedbackHistoryViewController; });
        // The article's id travels in the query item "a": a query of a=9011 gives id "9011". It is
        // set before the screen is returned, hence before route() pushes it.
        route("bv://account/faq/detail", [](const QUrl& url) {
            auto* screen = new BVFAQDetailViewController;
            screen->id = QUrlQuery(url).queryItemValue("a", QUrl::FullyDecoded);
            return screen;
        });
        route("bv://main/web", [](const QUrl& url) {
            auto* screen = new BVMainWebViewViewController;
            // The page address is itself a query value, so it arrives percent-encoded.
            // FullyDecoded turns it back into a usable address, its own query included.
            screen->url = QUrlQuery(url).queryItemValue("a", QUrl::FullyDecoded);
            return screen;
        });
        route("bv://page/info_webview", [](const QUrl& url) {
            auto* screen = new BVInfoWebViewController;
            screen->webUrl = QUrlQuery(url).queryItemValue("a", QUrl::FullyDecoded);
            // This route takes two values, the address in "a" and the bar title in "b"; an
            // ampersand inside either must be encoded, or it would end the value early.
            screen->titleStr = QUrlQuery(url).queryItemValue("b", QUrl::FullyDecoded);
            return screen;
        });
    }
    // Order counts: the window and its screens go first, while the backend maker, routes and API
    // settings they may still use are in place. The members are destroyed after this body, the
    // clock last of all.
    ~SupportBroker() {
        BVProgressHUD::hide();
        window.reset();
        kit::WebView::setBackendMaker(before);
        // The route handlers hold this, so they must not outlive the fixture.
        BVURLNavigator::shared().reset();
        BVAppInfoStore::shared().statement().accept(std::nullopt);
        // Lets go of the clock before the time member that owns it is destroyed.
        BVApiManager::shared().setScheduler(nullptr);
        BVBaseURLManager::shared().setBaseURLs({});
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::token);
        // Deletes now what was handed to deleteLater, while the server and clock still exist,
        // instead of leaving it to a later test's event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The handler keeps its own copy of make, since it runs long after this call has returned. It
    // reports each address as handled; the parameters and the sender are ignored because the
    // makers read the query from the URL.
    void route(const char* pattern, std::function<kit::ViewController*(const QUrl&)> make) {
        BVURLNavigator::shared().handle(QString::fromLatin1(pattern), [this, make](const QUrl& url, const QVariantMap&, QObject*) {
            navigation->pushViewController(make(url), false);
            return true;
        });
    }
    // The first layout gives the view its current place, as the tap goes to a position in the
    // window. The settling lets a push, sheet or reload finish, and the second layout makes the
    // resulting cells available to the next lookup.
    void tapOn(kit::View* view) {
        window->layoutIfNeeded();
        bvtest::tapOn(window.get(), view);
        time.settle(600);
        window->layoutIfNeeded();
    }
    kit::ViewController* top() const { return navigation->topViewController(); }
    // Settles first so that no transition is caught halfway. A failed save is reported but does
    // not stop the test.
    void picture(const QString& name) {
        time.settle(400);
        window->layoutIfNeeded();
        EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get(), 2), supportShot(name)));
    }
    // Picks the album's picture `index` through the picker, as the user does.
    void pickPicture(BVFeedbackSelectView* area, int index) {
        // Calls the action itself instead of tapping the button, so it also works for a second
        // picture, when the upload button is hidden.
        area->addButtonAction();
        time.settle(600);
        auto* picker = dynamic_cast<kit::ImagePickerController*>(top()->presentedViewController() ? top()->presentedViewController() : nullptr);
        // A fatal assertion leaves this helper alone, not the test that called it; callers
        // therefore check the number of selected pictures afterwards.
        ASSERT_TRUE(picker);
        tapOn(picker->photoTile(index));
        tapOn(picker->doneButton());
        time.settle(800);
    }
    // Null both when nothing is presented and when the presented screen is something else, so the
    // tests also use it to see that the picker has closed.
    kit::ImagePickerController* presentedPicker() const {
        return dynamic_cast<kit::ImagePickerController*>(top()->presentedViewController());
    }
};

// One flat colour, so a single pixel is enough to tell which picture a thumbnail shows.
QImage albumPicture(QRgb colour) {
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

TEST(SupportEndToEnd, FeedbackWithTwoPicturesShowsInTheHistoryWithThumbnails) {
    SupportBroker broker;
    ASSERT_TRUE(sys::PhotoLibrary::save(albumPicture(qRgb(200, 60, 60))));
    ASSERT_TRUE(sys::PhotoLibrary::save(albumPicture(qRgb(60, 60, 200))));
    auto* form = new BVFeedbackViewController;
    broker.navigation->pushViewController(form, false);
    broker.time.settle(400);
    broker.picture("feedback-phone-dark-empty");
    // Key events must go to the Qt editor inside the kit's text view, so that typing passes
    // through the same change handling as a user's.
    auto* edit = form->editView()->findChild<QPlainTextEdit*>();
    ASSERT_TRUE(edit);
    edit->setFocus();
    QTest::keyClicks(edit, "Two charts side by side, please");
    broker.pickPicture(form->showView(), 0);
    // The picker opens again with the first picture still checked, so a different tile is tapped
    // to end up with two.
    broker.pickPicture(form->showView(), 1);
    ASSERT_EQ(form->showView()->selectedPhotos.value().size(), 2);
    broker.picture("feedback-phone-dark-two");
    broker.tapOn(form->submitButton());
    // The form emptying itself is taken as the sign that the pictures and the text have been sent;
    // the wait is long because both pictures are uploaded.
    ASSERT_TRUE(bvtest::waitUntil([&] { return form->showView()->selectedPhotos.value().isEmpty(); }, 10000));
    EXPECT_TRUE(form->editView()->text().isEmpty());

    broker.tapOn(form->historyButton());
    auto* history = dynamic_cast<BVFeedbackHistoryViewController*>(broker.top());
    ASSERT_TRUE(history);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !history->list().isEmpty(); }));
    // The history lists the newest entry first. This is a copy, so it stays valid if the list is
    // loaded again.
    const BVFeedbackHistoryModel newest = history->list().first();
    EXPECT_EQ(newest.content, "Two charts side by side, please");
    ASSERT_EQ(newest.images.size(), 2);
    // RemovePath leaves scheme, host and port, so this checks that the picture has a full address
    // on the simulator, not a bare path.
    EXPECT_TRUE(newest.images.first().startsWith(broker.server->baseUrl().toString(QUrl::RemovePath)));
    broker.picture("history-phone-dark-closed");
    auto* card = dynamic_cast<BVFeedbackHistoryInImageCell*>(history->collectionView()->cellForItem({0, 0}));
    ASSERT_TRUE(card);
    broker.tapOn(card->tapView());
    // Looked up again because opening the card can rebuild the cells, which would leave the
    // earlier pointer stale.
    card = dynamic_cast<BVFeedbackHistoryInImageCell*>(history->collectionView()->cellForItem({0, 0}));
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->showCollectionView()->isHidden());
    // Every round lays out and finds the cells afresh, since they may be replaced while the
    // pictures load. Item 1 is the second picture, so its thumbnail must carry the second address.
    ASSERT_TRUE(bvtest::waitUntil([&] {
        broker.window->layoutIfNeeded();
        auto* shown = dynamic_cast<BVFeedbackHistoryInImageCell*>(history->collectionView()->cellForItem({0, 0}));
        auto* thumb = shown ? shown->showCollectionView()->cellForItem({0, 1}) : nullptr;
        auto* image = thumb ? thumb->findChild<kit::ImageView*>() : nullptr;
        return image && image->imageUrl() == QUrl(newest.images.at(1)) && !image->image().isNull();
    }, 10000));
    broker.picture("history-phone-dark-open");
}

// The picture area by taps: the picker takes up to four at once, numbered in the order tapped,
// veils the rest once four are checked and opens again with the picked ones checked; a tapped
// picture opens large among the others, and one unchecked there leaves the area.
TEST(SupportEndToEnd, FeedbackPicturesArePickedSeveralAtOnceAndPreviewedAmongTheOthers) {
    SupportBroker broker;
    QStringList album;
    // Saving yields the file's path; a failed save becomes an empty entry, which the next line
    // catches.
    for (int i = 0; i < 5; ++i) album << sys::PhotoLibrary::save(albumPicture(qRgb(40 * i, 90, 200 - 30 * i))).value_or(QString());
    ASSERT_FALSE(album.contains(QString()));
    auto* form = new BVFeedbackViewController;
    broker.navigation->pushViewController(form, false);
    broker.time.settle(400);
    BVFeedbackSelectView* area = form->showView();
    // The picker has its own tile order, so an album number is translated through the path: n
    // gives album[n], whose position in paths() is the tile. The picker is a parameter because
    // each opening is looked up anew.
    const auto tile = [&](kit::ImagePickerController* picker, int n) { return picker->photoTile(int(picker->paths().indexOf(album.at(n)))); };
    // The number shown on a tile counts from 1 in the order of choosing; 0 means unchecked.
    const auto number = [&](kit::ImagePickerController* picker, int n) { return picker->choiceNumber(int(picker->paths().indexOf(album.at(n)))); };

    broker.tapOn(area->addButton());
    kit::ImagePickerController* picker = broker.presentedPicker();
    ASSERT_TRUE(picker);
    // Deliberately not the album's order, so that results sorted by album or by tile would fail
    // the checks below.
    for (int n : {2, 0, 4}) broker.tapOn(tile(picker, n));
    EXPECT_EQ(number(picker, 2), 1);
    EXPECT_EQ(number(picker, 0), 2);
    EXPECT_EQ(number(picker, 4), 3);
    broker.tapOn(picker->doneButton());
    broker.time.settle(800);
    EXPECT_EQ(broker.presentedPicker(), nullptr);
    EXPECT_EQ(area->selectedAssets(), (QStringList{album[2], album[0], album[4]}));
    ASSERT_EQ(area->selectedPhotos.value().size(), 3);
    // The count is of cells, not pictures: three pictures plus the add cell give 4, and so do four
    // pictures without it. The selectedAssets check beside it is what tells the two cases apart.
    EXPECT_EQ(area->selectCount(), 4) << "three pictures and the add cell";

    // The add cell opens the picker with the three checked; a fourth fills it and veils the fifth.
    broker.tapOn(area->showCollectionView()->cellForItem({0, 3}));
    picker = broker.presentedPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->chosenPaths(), (QStringList{album[2], album[0], album[4]}));
    broker.tapOn(tile(picker, 1));
    // album[1] was the fourth choice, so album[3] is the one picture left unchecked and must be
    // veiled.
    EXPECT_TRUE(picker->isTileVeiled(int(picker->paths().indexOf(album[3]))));
    broker.tapOn(tile(picker, 3));
    EXPECT_EQ(number(picker, 3), 0) << "a fifth picture is refused";
    broker.tapOn(picker->doneButton());
    broker.time.settle(800);
    EXPECT_EQ(area->selectedAssets(), (QStringList{album[2], album[0], album[4], album[1]}));
    EXPECT_EQ(area->selectCount(), 4) << "four pictures, no add cell";

    // The fourth picture opens large among the four; unchecked there, it leaves the area.
    broker.tapOn(area->showCollectionView()->cellForItem({0, 3}));
    picker = broker.presentedPicker();
    ASSERT_TRUE(picker);
    EXPECT_FALSE(picker->previewView()->isHidden());
    // The large view starts at the tapped picture: item 3 of the area is index 3 among the four
    // chosen.
    EXPECT_EQ(picker->galleryIndex(), 3);
    broker.tapOn(picker->previewCheckButton());
    // Done hands the changed choice back to the area. album[1] was the fourth, so the other three
    // keep their order.
    broker.tapOn(picker->previewDoneButton());
    broker.time.settle(800);
    EXPECT_EQ(area->selectedAssets(), (QStringList{album[2], album[0], album[4]}));
    EXPECT_EQ(area->selectCount(), 4) << "the add cell is back";

    // Each picture's delete button takes it out; without pictures the upload button is back.
    const auto deleteButton = [&](int item) -> kit::View* {
        // Finds the cell on each call because deleting shifts the items. The first button that is
        // not hidden is taken as the delete button; a missing cell gives null.
        kit::CollectionViewCell* cell = area->showCollectionView()->cellForItem({0, item});
        if (!cell) return nullptr;
        for (kit::Button* b : cell->findChildren<kit::Button*>())
            if (!b->isHidden()) return b;
        return nullptr;
    };
    EXPECT_TRUE(area->addButton()->isHidden());
    // The steps run [2, 0, 4], then [2, 4] without item 1, then [4], then nothing; the last two
    // taps both use item 0 because the rest move up.
    broker.tapOn(deleteButton(1));
    EXPECT_EQ(area->selectedAssets(), (QStringList{album[2], album[4]}));
    broker.tapOn(deleteButton(0));
    broker.tapOn(deleteButton(0));
    EXPECT_TRUE(area->selectedPhotos.value().isEmpty());
    EXPECT_FALSE(area->addButton()->isHidden());
    // The album outlives the fixture, so the test removes the files it saved.
    for (const QString& path : album) QFile::remove(path);
}

// A picture held and dragged over the others takes the place it is let go at; the add cell keeps
// its place; the feedback sends the addresses in the new order.
TEST(SupportEndToEnd, FeedbackPicturesDraggedToANewPlaceAreSentInThatOrder) {
    SupportBroker broker;
    QStringList album;
    // Gives (0, 200, 90), (60, 140, 90) and (120, 80, 90), far enough apart to recognise each
    // picture by colour later.
    for (int i = 0; i < 3; ++i) album << sys::PhotoLibrary::save(albumPicture(qRgb(60 * i, 200 - 60 * i, 90))).value_or(QString());
    ASSERT_FALSE(album.contains(QString()));
    auto* form = new BVFeedbackViewController;
    broker.navigation->pushViewController(form, false);
    broker.time.settle(400);
    auto* edit = form->editView()->findChild<QPlainTextEdit*>();
    ASSERT_TRUE(edit);
    edit->setFocus();
    QTest::keyClicks(edit, "In this order, please");
    BVFeedbackSelectView* area = form->showView();
    broker.tapOn(area->addButton());
    kit::ImagePickerController* picker = broker.presentedPicker();
    ASSERT_TRUE(picker);
    for (const QString& path : album) broker.tapOn(picker->photoTile(int(picker->paths().indexOf(path))));
    broker.tapOn(picker->doneButton());
    broker.time.settle(800);
    ASSERT_EQ(area->selectedAssets(), album);

    // The first picture held, dragged over the third and let go there.
    kit::CollectionView* grid = area->showCollectionView();
    // The centre in window coordinates, which is what the mouse helper is given. A cell that does
    // not exist gives the point (0, 0).
    const auto centre = [&](int item) {
        kit::CollectionViewCell* cell = grid->cellForItem({0, item});
        return cell ? cell->convertRect(cell->bounds(), nullptr).center() : QPointF();
    };
    // Taken before dragging, because cells move aside during it. From here on these are fixed
    // places, whichever picture lies there; with three pictures the add cell is item 3.
    const QPointF from = centre(0), to = centre(2), addCell = centre(3);
    {
        bvtest::PacedTime::Finger finger(broker.time);
        bvtest::mouse(broker.window.get(), QEvent::MouseButtonPress, from);
        // Holding still before the first move makes this a pick-up rather than a tap or a scroll.
        broker.time.settle(300);
        for (int step = 1; step <= 10; ++step) {
            // Ten equal steps along the straight line: step 5 is halfway, step 10 exactly at the
            // target. Dividing by 10.0 keeps the fraction, which an integer division would drop.
            bvtest::mouse(broker.window.get(), QEvent::MouseMove, from + (to - from) * (step / 10.0));
            broker.time.settle(50);
        }
        broker.time.settle(400);
        bvtest::mouse(broker.window.get(), QEvent::MouseButtonRelease, to);
    }
    broker.time.settle(800);
    // Taking album[0] out of [0, 1, 2] leaves [1, 2]; put in at the third place it gives [1, 2,
    // 0].
    EXPECT_EQ(area->selectedAssets(), (QStringList{album[1], album[2], album[0]}));
    // Dragged onto the add cell, a picture stays where it was.
    {
        bvtest::PacedTime::Finger finger(broker.time);
        // The third place now holds album[0], so that is the picture dragged this time.
        bvtest::mouse(broker.window.get(), QEvent::MouseButtonPress, to);
        broker.time.settle(300);
        for (int step = 1; step <= 10; ++step) {
            bvtest::mouse(broker.window.get(), QEvent::MouseMove, to + (addCell - to) * (step / 10.0));
            broker.time.settle(50);
        }
        broker.time.settle(400);
        bvtest::mouse(broker.window.get(), QEvent::MouseButtonRelease, addCell);
    }
    broker.time.settle(800);
    EXPECT_EQ(area->selectedAssets(), (QStringList{album[1], album[2], album[0]}));

    broker.tapOn(form->submitButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return area->selectedPhotos.value().isEmpty(); }, 10000));
    broker.tapOn(form->historyButton());
    auto* history = dynamic_cast<BVFeedbackHistoryViewController*>(broker.top());
    ASSERT_TRUE(history);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !history->list().isEmpty(); }));
    const BVFeedbackHistoryModel sent = history->list().first();
    EXPECT_EQ(sent.content, "In this order, please");
    ASSERT_EQ(sent.images.size(), 3);
    // The thumbnails, opened, show the pictures in the dragged order.
    auto* card = dynamic_cast<BVFeedbackHistoryInImageCell*>(history->collectionView()->cellForItem({0, 0}));
    ASSERT_TRUE(card);
    broker.tapOn(card->tapView());
    // The colours of album[1], album[2] and album[0], worked out from the formula used when
    // saving: for i = 1 it is 60, 200 - 60 = 140 and 90.
    const QList<QRgb> expected{qRgb(60, 140, 90), qRgb(120, 80, 90), qRgb(0, 200, 90)};
    const auto near = [](const QColor& shown, const QColor& want) {
        // A distance, not a yes or no: the sum of the differences in red, green and blue. Two of
        // the pictures differ by at least 60 + 60 = 120, so a limit of 30 allows slight shifts
        // without mixing them up.
        return std::abs(shown.red() - want.red()) + std::abs(shown.green() - want.green()) + std::abs(shown.blue() - want.blue());
    };
    QList<QColor> shown;
    // Each thumbnail shows its placeholder until its picture has arrived: wait for the pictures.
    const bool arrived = bvtest::waitUntil([&] {
        broker.window->layoutIfNeeded();
        auto* open = dynamic_cast<BVFeedbackHistoryInImageCell*>(history->collectionView()->cellForItem({0, 0}));
        // Starts over on each round, so after the wait the list holds what the last round saw and
        // can be used in the failure messages.
        shown.clear();
        // With no card the loop does not run and the size check at the end returns false, so the
        // wait goes on.
        for (int i = 0; open && i < 3; ++i) {
            kit::CollectionViewCell* thumb = open->showCollectionView()->cellForItem({0, i});
            auto* image = thumb ? thumb->findChild<kit::ImageView*>() : nullptr;
            if (!image || image->imageUrl() != QUrl(sent.images.at(i)) || image->image().isNull()) return false;
            const QImage picture = image->image().toImage();
            // The middle pixel stays clear of rounded corners and blended edges.
            shown << picture.pixelColor(picture.width() / 2, picture.height() / 2);
        }
        for (int i = 0; i < shown.size(); ++i)
            if (near(shown.at(i), QColor(expected.at(i))) >= 30) return false;
        return shown.size() == 3;
    }, 10000);
    // Checked before the loop, which reads three entries. The colours are compared again there so
    // that a failure names the picture and the colour it showed; the result of the wait itself
    // comes last.
    ASSERT_EQ(shown.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(near(shown.at(i), QColor(expected.at(i))), 30) << i << " " << shown.at(i).name().toStdString();
    EXPECT_TRUE(arrived);
    for (const QString& path : album) QFile::remove(path);
}

TEST(SupportEndToEnd, HelpCentreOpensAnArticleWithItsPicture) {
    SupportBroker broker;
    auto* faq = new BVFAQViewController;
    broker.navigation->pushViewController(faq, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return faq->list().size() == 4; }));
    broker.picture("faq-phone-dark");
    broker.tapOn(faq->collectionView()->cellForItem({0, 1}));
    ASSERT_TRUE(faq->list().at(1).isSelect);
    // Fetched after the tap, once the group is open and its cell holds the inner list of
    // questions.
    auto* trading = dynamic_cast<BVFAQCell*>(faq->collectionView()->cellForItem({0, 1}));
    ASSERT_TRUE(trading);
    // A long press previews the article alone, without a bar; a tap on the preview opens it.
    kit::View* question = trading->collectionView()->cellForItem({0, 0});
    const QPointF centre = question->convertRect(question->bounds(), nullptr).center();
    bvtest::mouse(broker.window.get(), QEvent::MouseButtonPress, centre);
    // The button stays down while time passes, which makes this a long press; released at once it
    // would be an ordinary tap.
    broker.time.settle(700);
    bvtest::mouse(broker.window.get(), QEvent::MouseButtonRelease, centre);
    kit::ContextMenuOverlay* menu = nullptr;
    // The window may also hold overlays that are hidden, so the visible one is picked.
    for (auto* open : broker.window->findChildren<kit::ContextMenuOverlay*>())
        if (!open->isHidden()) menu = open;
    ASSERT_NE(menu, nullptr);
    auto* preview = dynamic_cast<BVFAQDetailViewController*>(menu->previewController());
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->id, "9011");
    EXPECT_TRUE(preview->xNavBar()->isHidden());
    broker.picture("faq-preview-phone-dark");
    broker.tapOn(menu->previewView());
    broker.time.settle(600);
    // The tap on the preview has put the article on the navigation stack, so it is now the top
    // screen rather than the menu's controller.
    auto* article = dynamic_cast<BVFAQDetailViewController*>(broker.top());
    ASSERT_TRUE(article);
    EXPECT_EQ(article->id, "9011");
    // The article's text arrives later than its screen, so the wait is for a page with the
    // expected word, not just for any page. Emptiness is tested first because last() needs an
    // entry.
    ASSERT_TRUE(bvtest::waitUntil([&] { return !broker.backends.last()->htmls.isEmpty() && broker.backends.last()->htmls.last().contains("leverage"); }));
    const QString page = broker.backends.last()->htmls.last();
    EXPECT_TRUE(page.contains("What is leverage?"));
    // The picture must stand in the page with its full address: the server's scheme, host and port
    // followed by the path.
    EXPECT_TRUE(page.contains(broker.server->baseUrl().toString(QUrl::RemovePath) + "/pages/support/picture/chart.gif"));
}

TEST(SupportEndToEnd, CustomerServiceOpensTheWebChatAndAboutOpensALegalPage) {
    SupportBroker broker;
    auto* service = new BVCustomerServiceViewController;
    broker.navigation->pushViewController(service, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return service->list().size() == 3; }));
    broker.picture("service-phone-dark");
    broker.tapOn(service->collectionView()->cellForItem({0, 0}));
    auto* chat = dynamic_cast<BVMainWebViewViewController*>(broker.top());
    ASSERT_TRUE(chat);
    ASSERT_FALSE(broker.backends.last()->loads.isEmpty());
    // Compares the path alone, so the address may carry a query.
    EXPECT_EQ(broker.backends.last()->loads.last().path(), "/pages/support/chat/");

    const auto statement = BVRequestService::app()->requestJSON(BVEndpoint::statement()).asObservable().take(1);
    std::optional<BVStatementModel> loaded;
    // Declared after loaded, so it is destroyed first and ends the subscription before the
    // variable its callback writes to is gone.
    rx::DisposeBag bag;
    bag.insert(statement.subscribe([&](const sys::JSON& json) { loaded = BVStatementModel(json); }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return loaded.has_value(); }));
    // The statement is put in the store before the about page is made, so that the page finds its
    // document addresses there. The fixture's destructor clears it again.
    BVAppInfoStore::shared().statement().accept(loaded);
    auto* about = new BVAboutUsViewController;
    broker.navigation->pushViewController(about, false);
    broker.time.settle(400);
    // The fourth row is the privacy policy, as the title checked below confirms.
    broker.tapOn(about->tableView()->cellForRow({0, 3}));
    auto* document = dynamic_cast<BVInfoWebViewController*>(broker.top());
    ASSERT_TRUE(document);
    EXPECT_EQ(document->titleStr, "Privacy policy");
    ASSERT_FALSE(broker.backends.last()->loads.isEmpty());
    const QUrl loadedPage = broker.backends.last()->loads.last();
    EXPECT_EQ(loadedPage.path(), "/pages/support/legal/privacy");
    // The theme is part of the address's own query, so this also shows that the query survived
    // being passed inside the route's "a" value.
    EXPECT_EQ(QUrlQuery(loadedPage).queryItemValue("theme"), "dark");
}
