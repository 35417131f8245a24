#include "account/support/BVSupportScreens.h"

#include "account/support/BVAboutUsViewController.h"
#include "account/support/BVAboutWebViewController.h"
#include "account/support/BVContactUsViewController.h"
#include "account/support/BVCustomerServiceViewController.h"
#include "account/support/BVFAQDetailViewController.h"
#include "account/support/BVFAQViewController.h"
#include "account/support/BVFeedbackHistoryViewController.h"
#include "account/support/BVFeedbackViewController.h"
#include "account/support/BVInfoWebViewController.h"
#include "account/support/BVKeywordsViewController.h"
#include "account/support/BVMainWebViewViewController.h"
#include "account/support/BVTermsPreviewViewController.h"
#include "account/support/XRCWebViewSchemeHandler.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "kit/web/WebEngine.h"

namespace BVSupportScreens {

void registerScreens() {
    namespace S = BVScreenName;
    BVRouteScreens::add<BVKeywordsViewController>(S::keywords);
    BVRouteScreens::add<BVMainWebViewViewController>(S::mainWebView);
    BVRouteScreens::add<BVInfoWebViewController>(S::infoWebView);
    BVRouteScreens::add<BVAboutWebViewController>(S::aboutWebView);
    BVRouteScreens::add<BVTermsPreviewViewController>(S::termsPreview);
    BVRouteScreens::add<BVFAQViewController>(S::faq);
    BVRouteScreens::add<BVFAQDetailViewController>(S::faqDetail);
    BVRouteScreens::add<BVCustomerServiceViewController>(S::customerService);
    BVRouteScreens::add<BVContactUsViewController>(S::contactUs);
    BVRouteScreens::add<BVAboutUsViewController>(S::aboutUs);
    BVRouteScreens::add<BVFeedbackViewController>(S::feedback);
    BVRouteScreens::add<BVFeedbackHistoryViewController>(S::feedbackHistory);
    // The article pages' pictures: a scheme of the app's own, declared before any web page.
    kit::WebEngine::registerScheme(QString::fromLatin1(XRCWebViewSchemeHandler::scheme));
}

} // namespace BVSupportScreens
