#include "foundation/settings/BVVersionUpdatesViewModel.h"

#include "foundation/stores/BVAppInfoStore.h"
#include "rx/Rx.h"

#include <QDesktopServices>

BVVersionUpdatesViewModel::BVVersionUpdatesViewModel()
    : BVVersionUpdatesViewModel(BVAppInfoStore::shared().versionInfo().asObservable(),
                                [](const QUrl& url) { QDesktopServices::openUrl(url); }) {}

BVVersionUpdatesViewModel::BVVersionUpdatesViewModel(rx::Observable<std::optional<BVVersionInfoModel>> versionInfo,
                                                     UrlOpener openUrl)
    : m_versionInfo(std::move(versionInfo)), m_openUrl(std::move(openUrl)) {}

BVVersionUpdatesViewModel::VersionOutput BVVersionUpdatesViewModel::transform(const VersionInput& input) {
    rx::BehaviorRelay<std::optional<BVVersionInfoModel>> record(std::nullopt);
    rx::BehaviorRelay<QString> version{QString()};
    rx::BehaviorRelay<QString> updateContent{QString()};
    rx::BehaviorRelay<std::optional<QUrl>> downloadURL(std::nullopt);
    rx::BehaviorRelay<bool> isCoerce(false);

    m_versionInfo.bind(record).disposed(m_disposeBag);

    record.asObservable()
        .subscribe([=](const std::optional<BVVersionInfoModel>& info) {
            if (!info) return;
            version.accept(info->newVersion);
            updateContent.accept(info->upgradeText);
            const QUrl url(info->downloadURL, QUrl::StrictMode);
            // Only a web address over https opens (the server's text could name any scheme: a file,
            // a share, a script); an unusable one leaves the last usable one in place.
            if (url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 && !url.host().isEmpty())
                downloadURL.accept(url);
            isCoerce.accept(info->enforce == QLatin1String("1"));
        })
        .disposed(m_disposeBag);

    input.updateTrigger
        .subscribe([opener = m_openUrl, downloadURL](const rx::Unit&) {
            if (const auto url = downloadURL.value(); url && opener) opener(*url);
        })
        .disposed(m_disposeBag);

    return {version.asDriver(), updateContent.asDriver(), isCoerce.asDriver()};
}
