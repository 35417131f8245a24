#pragma once

#include "foundation/models/account/BVVersionInfoModel.h"
#include "rx/BehaviorRelay.h"
#include "rx/DisposeBag.h"
#include "rx/Driver.h"
#include "rx/Observable.h"
#include "rx/Unit.h"

#include <QUrl>
#include <functional>
#include <optional>

// What the version update popup shows, from the store's latest version record, and the opening of
// the download address on each tap of the update button.
class BVVersionUpdatesViewModel {
public:
    struct VersionInput {
        rx::Observable<rx::Unit> updateTrigger;
    };
    struct VersionOutput {
        rx::Driver<QString> version;
        rx::Driver<QString> updateContent;
        rx::Driver<bool> isCoerce;  // a forced update cannot be dismissed
    };

    using UrlOpener = std::function<void(const QUrl&)>;

    // By default the record comes from the app-wide store and addresses open in the desktop's browser.
    BVVersionUpdatesViewModel();
    BVVersionUpdatesViewModel(rx::Observable<std::optional<BVVersionInfoModel>> versionInfo, UrlOpener openUrl);

    VersionOutput transform(const VersionInput& input);

private:
    rx::Observable<std::optional<BVVersionInfoModel>> m_versionInfo;
    UrlOpener m_openUrl;
    rx::DisposeBag m_disposeBag;
};
