#pragma once

#include "account/support/pages/BVThemedWebScreen.h"
#include "base/web/BVWebScreenSupport.h"

#include <QJsonValue>

// The company page full screen behind a light bar that is clear at the top of the page and fills
// in over one bar height of scrolling. The page may close the screen ("nativeBridge": "openTrade"),
// open an app route that outside links may open ("openRoute": {route}) and write an e-mail
// ("openEmail": {email}, opened as a "mailto:" address when the device can).
class BVAboutWebViewController : public BVThemedWebScreen, public BVScriptMessageHandler {
    Q_OBJECT
public:
    explicit BVAboutWebViewController(QObject* parent = nullptr);
    ~BVAboutWebViewController() override;

    void didReceiveScriptMessage(const QString& name, const QJsonValue& body) override;
    // The bar's fill for a page scrolled `offsetY` below its top (the top inset taken off).
    static double barAlpha(double offsetY, double adjustedTopInset, double barHeight);
    // The page was scrolled to `offsetY`.
    void pageDidScroll(double offsetY);

protected:
    void viewDidLoad() override;
};
