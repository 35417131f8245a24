#pragma once

#include "base/screen/BaseViewController.h"

#include <QString>
#include <QStringList>

class BVDepositSSLView;
class BVErrorView;
class BVRefreshHeader;
class QUrl;

namespace kit {
class ProgressView;
class ScrollView;
class WebView;
struct WebDownload;
struct WebError;
} // namespace kit

// The web checkout ("bv://page/webview", a = the page): an outside payment page under the app's
// navigation bar with the SSL badge (https only), a thin progress bar and an error view with a
// retry; pulling the page down past its top reloads it under the app's refresh header. Only an https page, or an http page of this machine (the simulator), is loaded; the page's
// own links and new windows follow decideNavigation. What the page hands over as a download (an
// answer the engine cannot show, a link marked for download) goes to a temporary file and, when it
// is a picture, to the album; the file goes either way.
struct BVThirdPayResultModel;
namespace kit {
class NavigationController;
}

class BVMainDepositViewController : public BaseViewController {
    Q_OBJECT
    Q_PROPERTY(QString webUrl MEMBER webUrl)
public:
    explicit BVMainDepositViewController(QObject* parent = nullptr);
    ~BVMainDepositViewController() override;

    // A deposit's payment page: in the app's web screen pushed on `navigation` when the method pays
    // in the app, else in the browser outside (https only).
    static void openPaymentPage(kit::NavigationController* navigation, const BVThirdPayResultModel& page);

    QString webUrl;
    QStringList scheme;  // the payment apps of the method; kept, not read

    kit::WebView* webView() const { return m_webView; }
    kit::ProgressView* progressView() const { return m_progress; }
    BVDepositSSLView* sslView() const { return m_sslView; }
    BVErrorView* pageErrorView() const { return m_errorView; }
    // The view the web view lies in, which a pull past the page's top moves, and its header.
    kit::ScrollView* pullView() const { return m_pullView; }
    BVRefreshHeader* refreshHeader() const { return m_refreshHeader; }
    // The download being saved, while one is: its temporary file.
    QString pendingDownloadPath() const { return m_pendingDownload; }
    // Whether the page may follow a link to `url`; what it may not is handled here.
    bool decideNavigation(const QUrl& url);
    // Saves the picture of a "data:image" address (at most 20 MB) to the album; false when none.
    bool saveDataImage(const QString& address);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    QString downloadDestination(const kit::WebDownload& download);
    void downloadFinished(const QString& path, bool saved);
    void navigationFailed(const kit::WebError& error);
    BVErrorView* m_errorView = nullptr;
    QString m_pendingDownload;
    kit::WebView* m_webView = nullptr;
    kit::ScrollView* m_pullView = nullptr;
    BVRefreshHeader* m_refreshHeader = nullptr;
    kit::ProgressView* m_progress = nullptr;
    BVDepositSSLView* m_sslView = nullptr;
};
