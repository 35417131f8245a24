#pragma once

#include "account/support/pages/BVThemedWebScreen.h"

// One web page (a legal document, a disclosure, a terms page) under the app's bar with the given
// title ("bv://page/info_webview?a=<address>&b=<title>"). The page is told of each theme switch
// through its window.setTheme and is not reloaded.
class BVInfoWebViewController : public BVThemedWebScreen {
    Q_OBJECT
public:
    explicit BVInfoWebViewController(QObject* parent = nullptr);

protected:
    void viewDidLoad() override;
};
