#pragma once

#include "kit/View.h"

#include <QPointer>
#include <QStringList>
#include <memory>

namespace kit {
class CollectionView;
}

class BVKLineSwitchMoreViewDelegate {
public:
    virtual ~BVKLineSwitchMoreViewDelegate() = default;
    virtual void didSelectMorePeriod(const QString& title, const QString& period) = 0;
};

// The drop-down grid of the periods beyond a chart's tabs: one minute, four hours, week and month.
// The chosen entry is remembered ("KLineShowIndex") and highlighted wherever a grid is shown,
// also after a choice on the landscape screen.
class BVKLineSwitchMoreView : public kit::View {
    Q_OBJECT
public:
    explicit BVKLineSwitchMoreView(QWidget* parent = nullptr);
    ~BVKLineSwitchMoreView() override;

    // Held weakly through `lifetime`: a delegate that is gone is not called.
    void setDelegate(BVKLineSwitchMoreViewDelegate* delegate, QObject* lifetime);

    const QStringList& titles() const { return m_titles; }
    const QStringList& periods() const { return m_periods; }
    // The highlighted entry: the stored index (0 when none is stored) when it is one of the four.
    std::optional<int> selectedIndex() const;
    // What a tap on entry `index` does.
    void didSelect(int index);
    kit::CollectionView* collectionView() const { return m_collectionView; }

private:
    class Source;
    BVKLineSwitchMoreViewDelegate* m_delegate = nullptr;
    QPointer<QObject> m_delegateLife;
    QStringList m_titles;
    QStringList m_periods;
    kit::CollectionView* m_collectionView;
    std::unique_ptr<Source> m_source;
};
