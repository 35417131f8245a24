#pragma once

#include "foundation/models/trade/BVProductModel.h"
#include "kit/View.h"
#include "kit/control/Control.h"

#include <QList>
#include <memory>

class BVQuoteFeed;
class FSPageControl;
namespace kit { class ScrollView; }

// One hot instrument: icon, name, feature, price of the chosen side, change against the previous
// close and a sparkline of recent prices. A tap posts "hotProductClick" with its id.
class BVHomePorductListCell : public kit::Control {
    Q_OBJECT
public:
    explicit BVHomePorductListCell(QWidget* parent = nullptr);
    ~BVHomePorductListCell() override;
    void configure(const BVProductModel& model);
    QString priceText() const;
    QString rateText() const;
    QString productId() const { return m_id; }
    void setSeparatorHidden(bool hidden);
    int configureCount() const { return m_configured; }
    kit::View* hotImageView() const;
    void layoutSubviews() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
    QString m_id;
    int m_configured = 0;
};

// The hot-instrument card: the store's hot list in pages of five, swiped sideways, with dots that
// follow the swipe. The page on screen keeps its instruments' quotes coming and moves a row with
// each of its quotes; rows of other pages stay as they are.
class BVHomeProductView : public kit::View {
    Q_OBJECT
public:
    struct Services {
        std::shared_ptr<BVQuoteFeed> quoteFeed;
        // The app's quote feed.
        static Services live();
    };

    explicit BVHomeProductView(QWidget* parent = nullptr, Services services = Services::live());
    ~BVHomeProductView() override;

    int pageCount() const;
    int currentPage() const;
    // The row cell of a made page (nullptr otherwise).
    BVHomePorductListCell* cell(int page, int row) const;
    kit::ScrollView* scrollView() const;
    FSPageControl* pageControl() const;
    // Makes the visible page's instruments the quote stream's codes of the screen in front.
    void pageWillAppear();

    void layoutSubviews() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
