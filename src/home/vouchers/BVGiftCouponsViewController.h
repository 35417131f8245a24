#pragma once

#include "base/screen/BaseViewController.h"

#include <memory>

#include <QList>

class BVLazyPages;
class BVPagingListView;
namespace kit {
class Button;
}

// My vouchers ("bv://account/gift/coupons"): usable, used and expired vouchers on three pages
// chosen by the title bar or a swipe, each page made and loaded when first shown; the customer
// service button in the bar. A swipe from the leading edge goes back only on the first page.
class BVGiftCouponsViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit BVGiftCouponsViewController(QObject* parent = nullptr);
    ~BVGiftCouponsViewController() override;

    kit::View* segmentedView() const { return m_segmentedView; }
    const QList<kit::Button*>& titleButtons() const { return m_titleButtons; }
    int selectedIndex() const { return m_selected; }
    BVPagingListView* listContainerView() const { return m_pagingView; }
    kit::Button* serviceButton() const { return m_serviceButton; }
    kit::View* indicator() const { return m_indicator; }

    kit::ViewController* madePage(int index) const;
    void selectPage(int index);
    // Whether a swipe from the leading edge may take the screen back: only on the first page,
    // whichever way the page was chosen.
    bool swipeBackEnabled() const { return m_selected == 0; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void restyleTitles();
    kit::View* m_segmentedView = nullptr;
    kit::View* m_indicator = nullptr;
    QList<kit::Button*> m_titleButtons;
    int m_selected = 0;
    // The width the screen was laid out at first (-1 before), and whether it has changed since:
    // until it does, the block behind the selected title is a little wider than a title.
    double m_firstWidth = -1;
    bool m_resized = false;
    // The width the titles and the block are sized for: a new width reaches them 0.1 s after the
    // size change, the last width seen being `m_seenWidth`.
    double m_titlesWidth = -1;
    double m_seenWidth = -1;
    // Whether the theme has been switched since the screen was made: from then on the light
    // theme's titles are black.
    bool m_themeSwitched = false;
    BVPagingListView* m_pagingView = nullptr;
    kit::Button* m_serviceButton = nullptr;
    std::unique_ptr<BVLazyPages> m_pages;
};
