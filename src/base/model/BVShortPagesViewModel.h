#pragma once

#include "base/model/BVRefreshViewModel.h"

#include <QList>
#include <functional>
#include <memory>

namespace sys { class JSON; }

// A list loaded in pages of `pageSize` rows until a short page (the news articles). Every load goes through one switch (a newer load abandons an older one); the page counter
// rises only when a page arrives; a first load, a retry and a pull-down start again at page 1.
class BVShortPagesViewModel : public BVRefreshViewModel {
public:
    ~BVShortPagesViewModel() override;

protected:
    explicit BVShortPagesViewModel(int pageSize);

    // The rows of page `page` (from 1).
    using PageRequest = std::function<rx::Observable<QList<sys::JSON>>(int page)>;
    // A page's rows replace the shown ones, or follow them (`more`); the count of rows shown now.
    using ShowRows = std::function<qsizetype(const QList<sys::JSON>& rows, bool more)>;
    // Binds the loads: `getData` and the reload trigger load page 1 (under the blocking overlay
    // too when `blockFirstLoad`), a pull page 1, the footer the next page.
    void bindPages(const rx::Observable<rx::Unit>& getData, PageRequest request, ShowRows show, bool blockFirstLoad);

private:
    struct Private;
    std::shared_ptr<Private> d;
};
