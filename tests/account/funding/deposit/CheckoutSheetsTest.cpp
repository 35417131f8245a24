// The checkout's sheets in a window: the wallet chooser opens an installed app or stays with a
// toast, the saving sheet runs its save once, and a refused album shows the denied notice, whose
// confirmation leaves for the settings. The web checkout's page links, each where it belongs.
#include "account/checkout/BVCheckoutSheets.h"
#include "account/checkout/BVCryptoCheckoutSaveViewController.h"
#include "account/checkout/BVCryptoSchemesViewController.h"
#include "account/checkout/BVMainDepositViewController.h"
#include "base/money/BVDepositSSLView.h"
#include "base/alert/BVErrorView.h"
#include "base/alert/BVAlertView.h"
#include "base/progress/BVProgressHUD.h"
#include "base/sheet/BVPanModal.h"
#include "kit/app/Application.h"
#include "kit/app/OutsideApps.h"
#include "kit/control/Button.h"
#include "kit/control/ProgressView.h"
#include "kit/controller/NavigationController.h"
#include "kit/web/RecordingWebBackend.h"
#include "kit/web/WebView.h"
#include "support/PictureBytes.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/PhotoLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

struct CancelCounter : BVCryptoSchemesDelegate {
    int cancels = 0;
    void schemesDidCancel() override { ++cancels; }
};

class CheckoutSheetsTest : public bvtest::WindowTest {
protected:
    kit::ViewController* page = new kit::ViewController;
    void SetUp() override {
        window->setRootViewController(page);
        window->makeKeyAndVisible();
        kit::OutsideApps::clear();
    }
    void TearDown() override {
        kit::OutsideApps::clear();
        BVAlertView::hideAlert();
        bvtest::WindowTest::TearDown();
    }
    void tapView(kit::View* v) {
        bvtest::tapOn(window.get(), v);
        run();
    }
    BVCryptoSchemesViewController* openChooser(CancelCounter* delegate, int* opened) {
        auto* sheet = new BVCryptoSchemesViewController;
        for (const auto& [name, scheme] : {std::pair{"TokenWallet", "tokenwallet://pay"}, std::pair{"CoinPocket", "coinpocket://send"},
                                           std::pair{"Broken", ""}}) {
            BVCryptoChannel channel;
            channel.name = QString::fromLatin1(name);
            channel.scheme = QString::fromLatin1(scheme);
            sheet->channels.append(channel);
        }
        sheet->delegate = delegate;
        sheet->didOpenApp = [opened] { ++*opened; };
        presentPanModal(page, sheet);
        run();
        return sheet;
    }
};

} // namespace

TEST_F(CheckoutSheetsTest, WalletChooserOpensAnInstalledAppAndStaysForAMissingOne) {
    CancelCounter delegate;
    int opened = 0;
    BVCryptoSchemesViewController* sheet = openChooser(&delegate, &opened);
    ASSERT_EQ(sheet->rowButtons().size(), 3);
    EXPECT_FALSE(sheet->rowLines().at(0)->isHidden());
    EXPECT_FALSE(sheet->rowLines().at(1)->isHidden());
    EXPECT_TRUE(sheet->rowLines().at(2)->isHidden());  // none under the last row
    EXPECT_DOUBLE_EQ(sheet->longForm().value, 65 + 3 * 40);

    tapView(sheet->rowButtons().at(2));  // no address: nothing
    tapView(sheet->rowButtons().at(1));  // not installed: the sheet stays
    EXPECT_EQ(page->presentedViewController(), sheet);
    EXPECT_TRUE(kit::OutsideApps::openedURLs().isEmpty());
    EXPECT_EQ(opened, 0);

    kit::OutsideApps::setInstalled(QStringLiteral("coinpocket"), true);
    tapView(sheet->rowButtons().at(1));
    EXPECT_EQ(kit::OutsideApps::openedURLs(), QList<QUrl>{QUrl(QStringLiteral("coinpocket://send"))});
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(page->presentedViewController(), nullptr);
    EXPECT_EQ(delegate.cancels, 0);
}

TEST_F(CheckoutSheetsTest, WalletChooserCancelTellsTheCard) {
    CancelCounter delegate;
    int opened = 0;
    BVCryptoSchemesViewController* sheet = openChooser(&delegate, &opened);
    tapView(sheet->cancelButton());
    EXPECT_EQ(delegate.cancels, 1);
    EXPECT_EQ(page->presentedViewController(), nullptr);
}

TEST_F(CheckoutSheetsTest, SavingSheetRunsItsSaveOnceAndCancelRunsNothing) {
    int saves = 0;
    for (bool save : {true, false}) {
        auto* sheet = new BVCryptoCheckoutSaveViewController;
        sheet->onSave = [&saves] { ++saves; };
        presentPanModal(page, sheet);
        run();
        tapView(save ? sheet->saveButton() : sheet->cancelButton());
        EXPECT_EQ(page->presentedViewController(), nullptr);
    }
    EXPECT_EQ(saves, 1);
}

TEST_F(CheckoutSheetsTest, ARefusedAlbumShowsTheDeniedNoticeWhoseConfirmationOpensTheSettings) {
    QImage code(40, 40, QImage::Format_RGB32);
    code.fill(Qt::black);
    QList<QUrl> settings;
    kit::Application::shared().setSettingsOpener([&settings](const QUrl& url) {
        settings.append(url);
        return true;
    });
    const int before = int(sys::PhotoLibrary::imagePaths().size());
    sys::PhotoLibrary::setAuthorizationStatus(sys::PhotoLibrary::Status::denied);
    BVCheckoutAlbum::saveQRCode(code);
    run();
    auto* notice = qobject_cast<BVCryptoCheckoutDeniedView*>(BVAlertView::shared().showView());
    ASSERT_TRUE(notice);
    tapView(notice->sureButton());
    flushDeletes();
    EXPECT_EQ(BVAlertView::shared().showView(), nullptr);
    EXPECT_EQ(settings.value(0).scheme(), "app-settings");
    EXPECT_EQ(int(sys::PhotoLibrary::imagePaths().size()), before);

    sys::PhotoLibrary::setAuthorizationStatus(sys::PhotoLibrary::Status::authorized);
    BVCheckoutAlbum::saveQRCode(code);
    run();
    EXPECT_TRUE(bvtest::waitUntil([&] { return int(sys::PhotoLibrary::imagePaths().size()) == before + 1; }));
    EXPECT_EQ(BVAlertView::shared().showView(), nullptr);
    kit::Application::shared().setSettingsOpener({});
}

namespace {

// The web checkout on a recording page: what each link the page follows does.
class WebCheckoutTest : public bvtest::WindowTest {
protected:
    kit::RecordingWebBackend* backend = nullptr;
    kit::WebView::BackendMaker before;
    QPointer<BVMainDepositViewController> screen;

    BVMainDepositViewController* open(const QString& address) {
        before = kit::WebView::setBackendMaker([this] {
            auto made = std::make_unique<kit::RecordingWebBackend>();
            backend = made.get();
            return made;
        });
        screen = new BVMainDepositViewController;
        screen->webUrl = address;
        window->setRootViewController(new kit::NavigationController(screen));
        window->makeKeyAndVisible();
        run();
        return screen;
    }
    void TearDown() override {
        kit::WebView::setBackendMaker(before);
        kit::OutsideApps::clear();
        bvtest::WindowTest::TearDown();
    }
};

QString dataImageAddress() { return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bvtest::pngBytes({8, 8}, Qt::blue).toBase64()); }

} // namespace

TEST_F(WebCheckoutTest, PageLinksLoadGoToTheirAppOrTheAlbumAndTheRestStay) {
    open(QStringLiteral("https://pay.example/order/7"));
    ASSERT_TRUE(backend);
    EXPECT_EQ(backend->loads, QList<QUrl>{QUrl("https://pay.example/order/7")});
    EXPECT_FALSE(screen->sslView()->isHidden());

    struct Link {
        const char* address;
        bool pageGoes;
    };
    for (const Link& link : {Link{"HTTPS://pay.example/next", true}, Link{"http://pay.example/plain", false},
                             Link{"file:///etc/passwd", false}, Link{"walletpay://pay?order=7", false}}) {
        SCOPED_TRACE(link.address);
        EXPECT_EQ(backend->navigate(QUrl(QString::fromLatin1(link.address))), link.pageGoes);
    }
    EXPECT_TRUE(kit::OutsideApps::openedURLs().isEmpty());  // no such app: a toast, the page stays
    kit::OutsideApps::setInstalled(QStringLiteral("walletpay"), true);
    EXPECT_FALSE(backend->navigate(QUrl("walletpay://pay?order=7")));
    EXPECT_EQ(kit::OutsideApps::openedURLs(), QList<QUrl>{QUrl("walletpay://pay?order=7")});

    const int pictures = int(sys::PhotoLibrary::imagePaths().size());
    EXPECT_FALSE(backend->navigate(QUrl(dataImageAddress())));
    EXPECT_FALSE(screen->saveDataImage(QStringLiteral("data:image/png;base64,AAAA")));  // no picture in it
    EXPECT_TRUE(bvtest::waitUntil([&] { return int(sys::PhotoLibrary::imagePaths().size()) == pictures + 1; }));
}

// While the page loads, the bar under the navigation bar fills in the system's blue over nothing:
// the page shows through where it is not filled; it goes once the load ends.
TEST_F(WebCheckoutTest, TheLoadBarFillsInTheSystemBlueOverThePage) {
    open(QStringLiteral("https://pay.example/order/7"));
    ASSERT_TRUE(backend);
    backend->reportProgress(0.5);
    run();
    kit::ProgressView* bar = screen->progressView();
    ASSERT_FALSE(bar->isHidden());
    const QRectF frame = bar->convertRect(bar->bounds(), nullptr);
    EXPECT_NEAR(frame.height(), 2, 0.01);
    // The bar and the page 2 points under it.
    const QImage picture = window->grab(frame.adjusted(0, 0, 0, 4).toAlignedRect()).toImage();
    const double scale = picture.width() / frame.width();
    const auto at = [&](double x, double y) { return picture.pixelColor(int(x * frame.width() * scale), int(y * scale)).rgb(); };
    EXPECT_EQ(at(0.25, 1), qRgb(0, 122, 255));
    EXPECT_EQ(at(0.75, 1), at(0.75, 5)) << "the page shows through the bar's unfilled part";
    EXPECT_NE(at(0.75, 1), qRgb(0, 122, 255));
    backend->finish();
    run();
    EXPECT_TRUE(bar->isHidden());
}

TEST_F(WebCheckoutTest, TheSimulatorsPlainPageLoadsWithoutThePadlock) {
    open(QStringLiteral("http://127.0.0.1:8080/pay/7"));
    ASSERT_TRUE(backend);
    EXPECT_EQ(backend->loads.size(), 1);
    EXPECT_TRUE(screen->sslView()->isHidden());
}

// The page's downloads go to a temporary file of their own name; a picture reaches the album and
// the file goes either way. Failures the page cannot help (cancelled, an unsupported address, a
// load that became a download) show no error view; others do, and its retry reloads the page.
TEST_F(WebCheckoutTest, DownloadsGoThroughATemporaryFileAndOnlyRealFailuresShowTheErrorView) {
    open(QStringLiteral("https://pay.example/order/7"));
    ASSERT_TRUE(backend);
    const auto download = [&](const QString& name, const QByteArray& bytes) {
        const kit::WebDownload d{1, QUrl("https://pay.example/" + name), name, "application/octet-stream"};
        const std::optional<QString> path = backend->startDownload(d);
        EXPECT_TRUE(path && path->startsWith(QDir::tempPath())) << name.toStdString();
        if (!path) return QString();
        QFile file(*path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        EXPECT_EQ(screen->pendingDownloadPath(), *path);
        EXPECT_TRUE(backend->finishDownload(d, *path, true));
        EXPECT_FALSE(QFileInfo::exists(*path)) << "the temporary file goes";
        EXPECT_TRUE(screen->pendingDownloadPath().isEmpty());
        return *path;
    };
    const QByteArray png = bvtest::pngBytes({8, 8}, Qt::red);
    const int pictures = int(sys::PhotoLibrary::imagePaths().size());
    EXPECT_TRUE(download("Code.PNG", png).endsWith(".png"));
    EXPECT_TRUE(bvtest::waitUntil([&] { return int(sys::PhotoLibrary::imagePaths().size()) == pictures + 1; }));
    EXPECT_TRUE(download("statement.txt", "Balance 100").endsWith(".txt"));
    EXPECT_TRUE(download("receipt", png).endsWith(".png")) << "no extension: png";
    run();
    EXPECT_EQ(int(sys::PhotoLibrary::imagePaths().size()), pictures + 2) << "the statement is no picture";
    // A failed download leaves no file.
    const kit::WebDownload failed{2, QUrl("https://pay.example/x.png"), "x.png", "image/png"};
    const QString path = backend->startDownload(failed).value_or(QString());
    QFile(path).open(QIODevice::WriteOnly);
    EXPECT_TRUE(backend->finishDownload(failed, path, false));
    EXPECT_FALSE(QFileInfo::exists(path));

    // A new window's "data:image" address goes to the album too; the page stays.
    backend->openNewWindow(QUrl(dataImageAddress()));
    EXPECT_EQ(backend->loads.size(), 1);
    EXPECT_TRUE(bvtest::waitUntil([&] { return int(sys::PhotoLibrary::imagePaths().size()) == pictures + 3; }));

    using Kind = kit::WebError::Kind;
    for (const Kind kind : {Kind::Cancelled, Kind::UnsupportedURL, Kind::Interrupted}) {
        backend->fail(kit::WebError{kind, "connection", -3, "ignored"});
        EXPECT_TRUE(screen->pageErrorView()->isHidden()) << int(kind);
    }
    backend->fail(kit::WebError{Kind::Network, "dns", -105, "name not resolved"});
    EXPECT_FALSE(screen->pageErrorView()->isHidden());
    EXPECT_TRUE(screen->progressView()->isHidden());
    kit::View* retry = screen->pageErrorView()->reloadButton();
    bvtest::tapOn(window.get(), retry);
    run();
    EXPECT_EQ(backend->reloads, 1);
    EXPECT_TRUE(screen->pageErrorView()->isHidden());
}
