// The feedback screens in a window on the fake REST client: the form, its pictures and the history
// with its thumbnails, what is sent and how a failure shows.

#include "SupportScreensFixture.h"
#include "account/support/feedback/BVFeedbackHistoryViewModel.h"
#include "account/support/feedback/BVFeedbackViewModel.h"
#include "sys/JSON.h"

#include <QTest>

namespace {

TEST_F(SupportScreensTest, FeedbackFormEnablesOnTextSendsItAndOpensTheHistory) {
    // A null payload is enough for a successful submission; the form needs no data back.
    requests->answers.insert_or_assign(BVCase::submitFeedback, sys::JSON(QJsonValue()));
    auto* screen = new BVFeedbackViewController;
    auto toast = std::make_shared<bvtest::FakeToast>();
    screen->setViewModel(std::make_shared<BVFeedbackViewModel>(BVSupportServices{requests, {}, toast}));
    push(screen);
    EXPECT_FALSE(screen->submitButton()->isEnabled());
    EXPECT_FALSE(screen->hintLabel()->isHidden());
    EXPECT_FALSE(screen->showView()->addButton()->isHidden());
    // The tap lands on the disabled button, and the count of zero shows that it sends nothing.
    tapView(screen->submitButton());
    EXPECT_EQ(requests->count(BVCase::submitFeedback), 0);
    // The typing goes to the Qt editor inside the edit view, so the text changes through the
    // editor's own signals, as it would for a user, and the button and hint have to follow.
    auto* edit = screen->editView()->findChild<QPlainTextEdit*>();
    ASSERT_TRUE(edit);
    edit->setFocus();
    QTest::keyClicks(edit, "The chart is slow");
    run();
    EXPECT_TRUE(screen->submitButton()->isEnabled());
    EXPECT_TRUE(screen->hintLabel()->isHidden());
    tapView(screen->submitButton());
    EXPECT_EQ(requests->lastBody(BVCase::submitFeedback).value("content").toString(), "The chart is slow");
    // After a successful send the form is back in its starting state: empty text, disabled button,
    // visible hint. The same sentence cannot go out twice by a second tap.
    EXPECT_EQ(screen->editView()->text(), "");
    EXPECT_FALSE(screen->submitButton()->isEnabled());
    EXPECT_FALSE(screen->hintLabel()->isHidden());
    tapView(screen->historyButton());
    EXPECT_EQ(opened, QStringList{"bv://account/feedback/history"});
}

// selectCount counts cells, not pictures: the pictures plus one add cell while fewer than four are
// chosen. Empty gives 0 + 1 = 1, four give 4 with the add cell gone, and three give 3 + 1 = 4
// again.
TEST_F(SupportScreensTest, FeedbackPictureAreaCountsDeletesAndReorders) {
    auto* screen = push(new BVFeedbackViewController);
    BVFeedbackSelectView* area = screen->showView();
    // A grey picture whose red value tells which one it is, so a test can check that pictures and
    // paths moved together.
    const auto shade = [](int value) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(qRgb(value, value, value));
        return image;
    };
    EXPECT_EQ(area->selectCount(), 1);
    // Five are offered and the limit is four, so the fifth is ignored: the paths below run from 1
    // to 4 and 5 never appears.
    for (int i = 1; i <= 5; ++i) area->addPhoto(shade(i * 10), QStringLiteral("/album/%1.png").arg(i));
    run();
    EXPECT_EQ(area->selectedPhotos.value().size(), 4);
    EXPECT_EQ(area->selectCount(), 4) << "no add cell once full";
    EXPECT_TRUE(area->addButton()->isHidden());
    EXPECT_TRUE(area->bottomLabel()->text().contains("4"));
    // A move, not a swap: picture 1 is taken out and put in at index 2, which turns 1, 2, 3, 4
    // into 2, 3, 1, 4. A swap would have given 3, 2, 1, 4.
    area->movePhoto(0, 2);
    EXPECT_EQ(area->selectedAssets(), (QStringList{"/album/2.png", "/album/3.png", "/album/1.png", "/album/4.png"}));
    // Picture 1 was filled with shade 10, so finding 10 at index 2 proves that the image list was
    // reordered along with the paths.
    EXPECT_EQ(qRed(area->selectedPhotos.value().at(2).pixel(0, 0)), 10);
    area->deletePhoto(3);
    run();
    EXPECT_EQ(area->selectCount(), 4) << "three pictures and the add cell";
    area->reset();
    run();
    EXPECT_EQ(area->selectCount(), 1);
    EXPECT_FALSE(area->addButton()->isHidden());
}

// Two entries chosen to get different cells: the first has no images key and the second has two
// addresses. The second also has a time that is not a number, which must show as an empty label.
QJsonObject historyPage() {
    return QJsonObject{{"total", "2"},
                       {"data", QJsonArray{QJsonObject{{"id", "1"}, {"content", "Add indicators"}, {"huifu", ""}, {"addtime", "1760000000"}},
                                           QJsonObject{{"id", "2"}, {"content", "Slow alert"}, {"huifu", "Fixed"}, {"addtime", "x"},
                                                       {"images", "https://img.example/a.png,https://img.example/b.png"}}}}};
}

TEST_F(SupportScreensTest, FeedbackHistoryFlipsACardByItsStripAndOpensThumbnails) {
    requests->answers.insert_or_assign(BVCase::feedbackList, sys::JSON(historyPage()));
    auto* screen = new BVFeedbackHistoryViewController;
    screen->setViewModel(std::make_shared<BVFeedbackHistoryViewModel>(BVFeedbackHistoryViewModel::Services{requests}));
    push(screen);
    kit::CollectionView* list = screen->collectionView();
    auto* plain = dynamic_cast<BVFeedbackHistoryCell*>(list->cellForItem({0, 0}));
    auto* pictures = dynamic_cast<BVFeedbackHistoryInImageCell*>(list->cellForItem({0, 1}));
    ASSERT_TRUE(plain && pictures);
    // The cast has to fail, or an entry without pictures would have been given the cell with a
    // thumbnail strip.
    EXPECT_FALSE(dynamic_cast<BVFeedbackHistoryInImageCell*>(plain));
    EXPECT_TRUE(plain->revertLabel()->isHidden());
    EXPECT_TRUE(pictures->showCollectionView()->isHidden());
    EXPECT_EQ(pictures->timeLabel()->text(), "");
    {
        // A card in the card colour with rounded corners.
        const QImage card = kit::renderView(plain, 1).convertToFormat(QImage::Format_ARGB32);
        const QColor fill = GlobalPicker::themeBackgroundElevated().current();
        // QColor built from a pixel ignores its alpha, so alpha is tested separately; otherwise a
        // transparent pixel with matching colour values would pass as filled.
        const auto cardColour = [&](int x, int y) { return QColor(card.pixel(x, y)) == fill && qAlpha(card.pixel(x, y)) == 255; };
        // The middle of the top edge must be filled while a point one pixel in from each corner
        // must not be: together they show a card that reaches its edge and has rounded corners.
        EXPECT_TRUE(cardColour(card.width() / 2, 2));
        for (const QPoint p : {QPoint(1, 1), QPoint(card.width() - 2, 1), QPoint(1, card.height() - 2), QPoint(card.width() - 2, card.height() - 2)})
            EXPECT_FALSE(cardColour(p.x(), p.y())) << p.x() << "," << p.y();
    }
    // Taken before the tap, because the open card is compared with it.
    const double closed = plain->frame().height();
    tapView(plain->timeLabel());
    // The cell is asked for again after the tap, since the list may show the item in another cell
    // once it has changed. The same is done for the picture card below.
    plain = dynamic_cast<BVFeedbackHistoryCell*>(list->cellForItem({0, 0}));
    ASSERT_TRUE(plain);
    EXPECT_TRUE(screen->list().at(0).isOn);
    EXPECT_FALSE(screen->list().at(1).isOn);
    EXPECT_FALSE(plain->revertLabel()->isHidden());
    EXPECT_EQ(plain->revertLabel()->text(), sys::localized(QStringLiteral("待处理")));
    EXPECT_GT(plain->frame().height(), closed);
    // The card is open at this point, so a tap that wrongly flipped it would leave isOn false.
    tapView(plain->contentLabel());
    EXPECT_TRUE(screen->list().at(0).isOn) << "only the strip flips";
    tapView(pictures->tapView());
    pictures = dynamic_cast<BVFeedbackHistoryInImageCell*>(list->cellForItem({0, 1}));
    ASSERT_TRUE(pictures);
    EXPECT_FALSE(pictures->showCollectionView()->isHidden());
    EXPECT_EQ(pictures->urls().size(), 2);
    // The index counts from zero: 1 is the second picture, and the browser must open there with
    // both pictures loaded.
    pictures->openPicture(1);
    run();
    auto* browser = dynamic_cast<BVPhotoBrowser*>(screen->presentedViewController());
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->photos().size(), 2);
    EXPECT_EQ(browser->currentIndex(), 1);
}

// The server's picture addresses load only from the web: a file or resource address of the device
// shows the placeholder and is never read; a tapped thumbnail opens the browser at it.
TEST_F(SupportScreensTest, FeedbackThumbnailsLoadOnlyWebAddresses) {
    // Web and device addresses alternate, so a filter that removed entries instead of blanking
    // them would show up as shifted positions.
    const QString pictures = QStringLiteral("file:///etc/hosts,https://img.example/b.png,qrc:/images/fb_add.svg,http://img.example/c.png");
    requests->answers.insert_or_assign(BVCase::feedbackList,
                                       sys::JSON(QJsonObject{{"total", "1"}, {"data", QJsonArray{QJsonObject{{"id", "7"}, {"content", "Four"}, {"images", pictures}}}}}));
    auto* screen = new BVFeedbackHistoryViewController;
    screen->setViewModel(std::make_shared<BVFeedbackHistoryViewModel>(BVFeedbackHistoryViewModel::Services{requests}));
    push(screen);
    auto* card = dynamic_cast<BVFeedbackHistoryInImageCell*>(screen->collectionView()->cellForItem({0, 0}));
    ASSERT_TRUE(card);
    tapView(card->tapView());
    card = dynamic_cast<BVFeedbackHistoryInImageCell*>(screen->collectionView()->cellForItem({0, 0}));
    ASSERT_TRUE(card);
    // The card has just opened; the layout pass gives its thumbnails their places before they are
    // looked up.
    window->layoutIfNeeded();
    // Rejected addresses stay as empty texts at indexes 0 and 2, which keeps each thumbnail's
    // index equal to its place in the server's list.
    const QStringList loaded{QString(), "https://img.example/b.png", QString(), "http://img.example/c.png"};
    for (int i = 0; i < 4; ++i) {
        kit::CollectionViewCell* thumb = card->showCollectionView()->cellForItem({0, i});
        ASSERT_TRUE(thumb) << i;
        auto* image = thumb->findChild<kit::ImageView*>();
        ASSERT_TRUE(image) << i;
        EXPECT_EQ(image->imageUrl().toString(), loaded.at(i)) << i;
    }
    tapView(card->showCollectionView()->cellForItem({0, 1}));
    auto* browser = dynamic_cast<BVPhotoBrowser*>(screen->presentedViewController());
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->currentIndex(), 1);
    // The browser gets four entries as well, with empty addresses where the device ones were. That
    // is why the tapped index 1 still means b.png; with the empty ones dropped, it would point to
    // c.png.
    QList<QUrl> shown;
    for (const QString& url : loaded) shown << QUrl(url);
    EXPECT_EQ(browser->photos(), shown);
}

TEST_F(SupportScreensTest, FeedbackHistoryFailureShowsTheRetryText) {
    // The failure is set before the screen is pushed, so the first load already meets it.
    requests->fail(BVCase::feedbackList);
    auto* screen = new BVFeedbackHistoryViewController;
    screen->setViewModel(std::make_shared<BVFeedbackHistoryViewModel>(BVFeedbackHistoryViewModel::Services{requests}));
    push(screen);
    EXPECT_TRUE(screen->list().isEmpty());
    // An empty list alone could also mean that there is no feedback yet; the state is what tells a
    // failed load from that.
    EXPECT_EQ(screen->listState(), BVListState::Failed) << "the empty area offers the retry";
}

// The sheet as laid out in the window: a short text gets a sheet just tall enough for the title,
// the whole text, the button and their spacing above the home indicator; a very long one stops at
// the screen's height less 200 and scrolls its text while the button stays in view.

} // namespace
