#pragma once

#include "base/screen/BaseViewController.h"
#include "trade/strategies/ai/BVAIStrategySubViewController.h"

#include <QPointer>
#include <QStringList>
#include <memory>

class BVLazyPages;
class BVPagingListView;
struct BVPagingGesture;

// The trade tab's third page: the banner, then one page per instrument category (the first titled
// "all") with its running and ended strategies. Without categories the page stays empty.
class BVAIStrategyViewController : public BaseViewController {
    Q_OBJECT
    // The trade tab's horizontal page scroller, held weakly; the trade tab sets it when it makes
    // this page.
    Q_PROPERTY(QObject* nestContentScrollView READ nestContentScrollView WRITE setNestContentScrollView)
public:
    explicit BVAIStrategyViewController(QObject* parent = nullptr);
    ~BVAIStrategyViewController() override;

    QObject* nestContentScrollView() const { return m_nestContentScrollView; }
    void setNestContentScrollView(QObject* scroller) { m_nestContentScrollView = scroller; }
    // Whether the categories' vertical scrolling (`main`) goes along with another gesture: never
    // with the trade tab's page scroller (nor when neither exists) or the category bar's own drag;
    // otherwise when both are drags.
    bool shouldRecognizeSimultaneously(const BVPagingGesture& main, const BVPagingGesture& other) const;

    // The category titles (the first one localised "全部") and their ids, from the app-wide list.
    static QStringList titles();
    static QStringList typeIds();
    BVPagingListView* pagingView() const { return m_pagingView; }
    BVAIStrategySubViewController* category(int index);

protected:
    void viewDidLoad() override;
    // The page logs no screen view of its own: its category pages and their lists do.
    void viewDidAppear(bool animated) override;

private:
    BVPagingListView* m_pagingView = nullptr;
    std::unique_ptr<BVLazyPages> m_pages;
    QPointer<QObject> m_nestContentScrollView;
};
