#pragma once

#include "foundation/models/home/BVAdvertModel.h"
#include "kit/View.h"

#include <QList>
#include <memory>

class FSPageControl;
class FSPagerView;
namespace kit { class Button; }

// An advert carousel (the positions header's and the me page's): a pager of advert pictures that
// slides every 5 s and wraps around, a page control shown from two adverts on, and a close tab in
// the top trailing corner. It takes each advert only while this device has shown it fewer times
// than allowed, counted under `counterPrefix` when the advert is handed over. A tap on an advert
// calls `tapItem`, the close tab `closeTapped`; a subclass lays the parts out.
class BVAdvertCarouselView : public kit::View {
    Q_OBJECT
public:
    ~BVAdvertCarouselView() override;

    const QList<BVAdvertModel>& advertList() const;
    kit::Button* closeButton() const;
    FSPageControl* pageControl() const;
    virtual void tapItem(int index) = 0;

protected:
    BVAdvertCarouselView(const QString& counterPrefix, QWidget* parent);
    FSPagerView* pager() const;
    // The adverts of `adverts` that may still show (their counters raised) replace the shown ones,
    // or follow them when `append`; the pager reloads.
    void showAdverts(const QList<BVAdvertModel>& adverts, bool append);
    virtual void closeTapped() = 0;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
