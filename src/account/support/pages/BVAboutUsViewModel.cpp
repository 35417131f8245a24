/*
 * Pairs each tap on the about page with the latest value held in BVAppInfoStore and passes the
 * result on as a stream for the screen to act on. The store's streams carry optionals, and a tap
 * that finds none is dropped. A newer version is the exception: that tap ends here, with its
 * download address handed to the injected openURL.
 */
#include "account/support/pages/BVAboutUsViewModel.h"

#include "foundation/models/account/BVVersionInfoModel.h"
#include "foundation/routing/BVOutsideRoutes.h"
#include "foundation/stores/BVAppInfoStore.h"
#include "kit/app/Application.h"
#include "rx/Rx.h"

#include <QUrl>

BVAboutUsViewModel::Services BVAboutUsViewModel::Services::live() {
    return {&BVAppInfoStore::shared(), [](const QUrl& url) { kit::Application::shared().openURL(url); }};
}

BVAboutUsViewModel::BVAboutUsViewModel() : BVAboutUsViewModel(Services::live()) {}

BVAboutUsViewModel::BVAboutUsViewModel(Services services) : m_services(std::move(services)) {}

BVAboutUsViewModel::~BVAboutUsViewModel() = default;

BVAboutUsViewModel::AboutUsOutput BVAboutUsViewModel::transform(const AboutUsInput& input) {
    const auto version = m_services.store->versionInfo().asObservable();
    const auto statement = m_services.store->statement().asObservable();
    const auto configs = m_services.store->webUrlConfigs().asObservable();

    // The filter has a side effect: it opens the download page itself and lets through just the
    // taps that should show the notice. The share at the end keeps one upstream subscription, so a
    // second subscriber does not open the page twice for one tap.
    auto showVersionMsg = input.versionTrigger.withLatestFrom(version)
                              .filter([openURL = m_services.openURL](const std::optional<BVVersionInfoModel>& info) {
                                  if (!info) return false;
                                  // An empty newVersion stands for an up-to-date app, so the tap
                                  // passes and the notice shows.
                                  if (info->newVersion.isEmpty()) return true;
                                  // Only a web address over https leaves the app: the record's text could
                                  // name any scheme (a file, another app, a script).
                                  const QUrl url(info->downloadURL, QUrl::StrictMode);
                                  if (BVOutsideRoutes::isHttpsAddress(url)) openURL(url);
                                  return false;
                              })
                              .mapToUnit()
                              .share();
    auto openAboutUs = input.aboutUsTrigger.withLatestFrom(configs).compactMap(
        [](const std::optional<BVWebViewUrlConfig>& config) -> std::optional<WebViewUrlItem> {
            if (!config) return std::nullopt;
            return config->aboutUs;
        });
    auto pushContactUs = input.contactUsTrigger.withLatestFrom(configs).compactMap(
        [](const std::optional<BVWebViewUrlConfig>& config) -> std::optional<QString> {
            if (!config) return std::nullopt;
            return config->supportEmail.url;
        });
    // Two cases end in nothing: no model yet, or a model without an item for the tapped kind. Both
    // give an empty optional, which the compactMap below removes.
    auto openStatement = input.statementTrigger.withLatestFrom(statement, [](BVStatementType type, const std::optional<BVStatementModel>& model) {
                                                   return model ? model->item(type) : std::nullopt;
                                               })
                             .compactMap([](const std::optional<BVStatementItemModel>& item) { return item; });
    return {showVersionMsg, openStatement, openAboutUs.share(), pushContactUs.share()};
}
