/*
 * Drives the version update popup from its store of records to its views and back from its taps. A
 * record pushed into the store passes through the view model and reaches the view on the mocked
 * sharing scheduler, so a push is followed by flush() before labels or buttons are read. Update
 * taps come back through the opener given to the view model, which here only notes the address.
 * Frames and a rendered image serve the checks on the title's side and the header picture's
 * overhang.
 */
#include "base/popup/BVVersionUpdatesView.h"
#include "base/display/ScreenMetrics.h"
#include "kit/controller/Screenshot.h"
#include "foundation/settings/BVVersionUpdatesViewModel.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/Window.h"
#include "rx/BehaviorSubject.h"
#include "rx/SharingScheduler.h"
#include "rx/TestScheduler.h"
#include "support/Taps.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

BVVersionInfoModel record(const QString& enforce, const QString& url = QStringLiteral("https://example.com/app")) {
    BVVersionInfoModel info;
    info.enforce = enforce;
    info.newVersion = QStringLiteral("2.4.0");
    info.downloadURL = url;
    info.upgradeText = QStringLiteral("Faster charts\nNew order types");
    info.showPageIdArr = {QStringLiteral("home")};
    return info;
}

// Member order matters: the clock is made before the mock that takes it, and the store and the
// opened list exist before the constructor builds the view model on them. The opener captures
// this, so a Popup must not be moved or copied while its view model is in use.
struct Popup {
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    rx::SharingScheduler::Mock mock{clock};
    rx::BehaviorSubject<std::optional<BVVersionInfoModel>> store{std::nullopt};
    QList<QUrl> opened;
    kit::Window window{kit::DeviceProfile::phone()};
    BVVersionUpdatesView* view = nullptr;

    Popup() {
        window.makeKey();
        auto vm = std::make_shared<BVVersionUpdatesViewModel>(store.asObservable(),
                                                              [this](const QUrl& url) { opened.append(url); });
        view = new BVVersionUpdatesView(vm);
        window.addSubview(view);
        view->setFrame(window.bounds());
        // Lets the store's initial nullopt reach the view, so a test starts from the settled state
        // before any record.
        flush();
    }
    void flush() { clock->advanceBy(std::chrono::milliseconds(1)); }
    void tapUpdate() {
        bvtest::tapOn(&window, view->updateButton());
        flush();
    }
};

} // namespace

TEST(VersionUpdatesView, ForcedUpdatesHideTheCloseButtonOthersOfferIt) {
    struct Case {
        const char* enforce;
        bool closeHidden;
    };
    // Only the exact string "1" forces the update; "true" and the empty string leave it optional,
    // as "0" does.
    for (const Case& c : {Case{"1", true}, Case{"0", false}, Case{"", false}, Case{"true", false}}) {
        SCOPED_TRACE(c.enforce);
        Popup popup;
        EXPECT_FALSE(popup.view->closeButton()->isHidden()) << "before any record: optional";
        popup.store.onNext(record(QString::fromLatin1(c.enforce)));
        popup.flush();
        EXPECT_EQ(popup.view->closeButton()->isHidden(), c.closeHidden);
        EXPECT_EQ(popup.view->versionNumberLabel()->text(), QStringLiteral("2.4.0"));
        EXPECT_EQ(popup.view->contentLabel()->text(), QStringLiteral("Faster charts\nNew order types"));
    }
}

TEST(VersionUpdatesView, UpdateOpensTheAddressEachTimeAndCloseHandsOn) {
    Popup popup;
    popup.tapUpdate();
    EXPECT_TRUE(popup.opened.isEmpty()) << "no address yet";
    popup.store.onNext(record(QStringLiteral("0")));
    popup.flush();
    popup.tapUpdate();
    // A second tap opens the address again: two taps give two equal entries, so a repeat is not
    // swallowed.
    popup.tapUpdate();
    EXPECT_EQ(popup.opened, (QList<QUrl>{QUrl(QStringLiteral("https://example.com/app")),
                                         QUrl(QStringLiteral("https://example.com/app"))}));
    EXPECT_EQ(popup.view->superview(), &popup.window) << "the card stays after an update tap";

    int handedOn = 0;
    popup.view->closeAction = [&] { ++handedOn; };
    popup.view->closeButtonAction();
    EXPECT_EQ(popup.view->superview(), nullptr);
    EXPECT_EQ(handedOn, 1);
    // closeButtonAction() takes the view off the window without deleting it, as the superview()
    // check after it shows, so the test has to delete it.
    delete popup.view;
}

// The title sits half the card wide at the card's leading edge: the left one, or the right one in
// a right-to-left language, where the header picture's rocket is on the left.
TEST(VersionUpdatesView, TheTitleKeepsToTheLeadingHalfOfTheCardInEitherDirection) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        Popup popup;
        popup.window.setLanguage(QString::fromLatin1(language));
        popup.store.onNext(record(QStringLiteral("0")));
        popup.flush();
        // Frames are read next, so any pending layout has to be carried out first.
        popup.view->layoutIfNeeded();
        const QRectF title = popup.view->titleLabel()->frame();
        const double card = popup.view->bgCoverView()->bounds().width();
        EXPECT_NEAR(title.width(), card / 2, 0.5);
        // For Arabic the margin is measured from the card's right edge. On a card 300 wide the
        // title is 150 wide and spans 134 to 284; in English it spans 16 to 166.
        if (QLatin1String(language) == QLatin1String("ar")) EXPECT_NEAR(card - title.right(), 16, 1) << "in the right half";
        else EXPECT_NEAR(title.left(), 16, 1) << "in the left half";
    }
}

// The header picture reaches out 33 (scaled) above the card: its rocket is drawn over the dimmed
// window there, not cut at the card's top edge.
TEST(VersionUpdatesView, TheHeaderPictureReachesAboveTheCard) {
    Popup popup;
    popup.store.onNext(record(QStringLiteral("0")));
    popup.flush();
    popup.view->layoutIfNeeded();
    const QRectF card = popup.view->bgCoverView()->frame();
    // Drawn at scale 1, so the view's coordinates can be used directly as pixel positions in the
    // loops.
    const QImage drawn = kit::renderView(popup.view, 1).convertToFormat(QImage::Format_ARGB32);
    // A pixel near the corner, away from the card, gives the dimmed window's colour; a pixel in
    // the strip that differs from it counts as picture.
    const QRgb backdrop = drawn.pixel(2, 2);
    int pictured = 0;
    // The strip starts 10 (scaled) above the card and stops short of the row touching it, so the
    // card's own edge is not counted. With the card's top at 200 and a scale of 1, rows 190 to 198
    // are read.
    for (int y = int(card.top() - scaledToWidth(10)); y < int(card.top()) - 1; ++y)
        for (int x = int(card.left()); x < int(card.right()); ++x)
            if (drawn.pixel(x, y) != backdrop) ++pictured;
    EXPECT_GT(pictured, 20) << "the rocket's tip above the card";
    EXPECT_DOUBLE_EQ(popup.view->topImageOverhang()->frame().top(), card.top() - scaledToWidth(33));
}
