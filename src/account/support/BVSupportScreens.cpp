#include "account/support/BVSupportScreens.h"

#include "account/support/pages/BVAboutUsViewController.h"
#include "account/support/pages/BVAboutWebViewController.h"
#include "account/support/help/BVContactUsViewController.h"
#include "account/support/help/BVCustomerServiceViewController.h"
#include "account/support/help/BVFAQDetailViewController.h"
#include "account/support/help/BVFAQViewController.h"
#include "account/support/feedback/BVFeedbackHistoryViewController.h"
#include "account/support/feedback/BVFeedbackViewController.h"
#include "account/support/pages/BVInfoWebViewController.h"
#include "account/support/help/BVKeywordsViewController.h"
#include "account/support/pages/BVMainWebViewViewController.h"
#include "account/support/pages/BVTermsPreviewViewController.h"
#include "account/support/help/XRCWebViewSchemeHandler.h"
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
