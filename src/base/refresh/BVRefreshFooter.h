#pragma once

#include "base/model/BVFooterState.h"
#include "kit/refresh/RefreshFooter.h"

// The app's load-more footer: localised state texts in the medium app font, coloured by theme.
class BVRefreshFooter : public kit::RefreshFooter {
    Q_OBJECT
public:
    explicit BVRefreshFooter(QWidget* parent = nullptr);
    ~BVRefreshFooter() override;

    // What a paged list's footer state does to the footer: shown and ready again, hidden, or
    // shown with its no-more-data text. Any refreshing ends.
    void apply(BVFooterState state);

protected:
    void prepare() override;
};

// The footer state after a failed load: no footer under a skeleton or an empty list, else a
// footer ready to try again.
BVFooterState footerStateAfterError(bool isLoadingSkeleton, int rowCount);
