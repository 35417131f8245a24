#pragma once

#include "kit/View.h"

#include <QPointer>
#include <QRectF>
#include <QStringList>
#include <functional>

namespace kit { class Label; }
class QPainterPath;

// The bubble beside the index bar showing the touched letter; its tip points at the bar.
class BVIndexBubbleView : public kit::View {
    Q_OBJECT
public:
    explicit BVIndexBubbleView(bool rightToLeft, QWidget* parent = nullptr);
    void setIndex(const QString& index);
    QString index() const;
    // The outline for a bubble of `size`: round (radius the diagonal of a quarter of it) about its
    // centre, with a tip reaching the side towards the bar.
    static QPainterPath shape(QSizeF size, bool rightToLeft);
    void layoutSubviews() override;

protected:
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    kit::Label* m_label;
    bool m_rightToLeft;
};

// The A-Z index at the trailing edge of the country list. A finger on it selects the letter under
// it; each newly entered letter vibrates once, shows in the bubble and goes to `didSelectIndex`.
class BVCountryIndexBar : public kit::View {
    Q_OBJECT
public:
    explicit BVCountryIndexBar(QWidget* parent = nullptr);
    ~BVCountryIndexBar() override;

    std::function<void(int index, const QString& title)> didSelectIndex;
    bool hideDetailView = false;
    double sectionHeight() const { return m_sectionHeight; }

    // Rebuilds the letters ("畫" dropped, upper case); ignored while a finger is on the bar.
    void setIndexes(const QStringList& titles);
    // Marks a letter without telling anyone.
    void selectIndex(int index);
    int selectedIndex() const { return m_preIndex; }
    QStringList letters() const;
    // The bubble stands beside the bar, outside its bounds: it is shown by the bar's superview
    // (the bar itself while it has none), placed from the bar's frame at each touch.
    BVIndexBubbleView* bubble() const { return m_bubble; }

    // The touch, in the bar's coordinates.
    void touchBegan(double y);
    void touchMoved(double y);
    void touchEnded();

    void layoutSubviews() override;

private:
    void updateSelection(double y);
    void placeBubble();

    double m_sectionHeight;
    bool m_onTouch = false;
    int m_preIndex = -1;
    QList<kit::Label*> m_labels;
    QPointer<BVIndexBubbleView> m_bubble;
    QRectF m_bubbleFrame;  // in the bar's coordinates
};
