#pragma once

#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/stores/BVFundsStore.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"

#include <memory>
#include <optional>

namespace bench {

// Counts the app's funds panels as its screens take them: each change of the store's panel, on
// the main thread, from the counter's making on.
class FundsPanelChanges {
public:
    FundsPanelChanges() {
        auto count = m_count;
        m_bag.insert(BVFundsStore::shared()
                         .fundsPanel()
                         .asObservable()
                         .compactMap([](const std::optional<FundsPanelModel>& panel) { return panel; })
                         .observeOn(rx::SharingScheduler::current())
                         .subscribe([count](const FundsPanelModel&) { ++*count; }));
    }
    long long value() const { return *m_count; }

private:
    std::shared_ptr<long long> m_count = std::make_shared<long long>(0);
    rx::DisposeBag m_bag;
};

} // namespace bench
