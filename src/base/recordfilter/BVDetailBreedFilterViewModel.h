#pragma once

#include "base/model/BVRefreshViewModel.h"
#include "foundation/models/trade/BVProductModel.h"
#include "rx/Rx.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

namespace sys { class JSON; }

// The instrument search of a record list's filter: pages of 20 instruments found by a text; an
// empty text empties the rows without asking. A chosen instrument stays as the only row and goes
// to the list as (the value it filters by, code). Only the newest search runs; the page counter moves only when a page
// arrives. Each change of the user's own instruments marks the rows on show that are among them.
class BVDetailBreedFilterViewModel : public BVRefreshViewModel {
public:
    // One page of the instruments found by `text`: the server's paged answer ("total", "data").
    using Search = std::function<rx::Observable<sys::JSON>(const QString& text, int page, int size)>;
    struct Services {
        Search search;
        // What a chosen instrument filters the list by: its "prono" unless told otherwise.
        std::function<QString(const BVProductModel&)> filterValue;
        // The user's own instruments, whose rows are marked "selected" each time they change;
        // none: no marks.
        std::function<rx::Observable<QList<BVProductModel>>()> userProducts;
    };
    struct TradeSearchInput {
        rx::Observable<QString> searchText;
        rx::Observable<rx::Unit> reloadTrigger;
        rx::Observable<BVProductModel> itemSelected;
    };
    struct TradeSearchOutput {
        rx::Observable<QList<BVProductModel>> list;
        rx::Observable<QString> selectProduct;
        rx::Observable<std::pair<QString, QString>> confirmQuery;
    };

    explicit BVDetailBreedFilterViewModel(Services services);
    ~BVDetailBreedFilterViewModel() override;

    TradeSearchOutput transform(const TradeSearchInput& input);

    struct Private;

private:
    Private* d_func() const;
};
