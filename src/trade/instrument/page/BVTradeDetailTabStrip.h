#pragma once

#include "kit/View.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <utility>

// The instrument page's tab strip: titles from the leading inset with even spacing, the selected
// one in the medium weight with a short accent underline. Taps report their index; a selection
// made in code reports nothing. Titles wider than the strip scroll: a selection brings its title
// into sight (centred where the ends allow), and a sideways drag moves them.
class BVTradeDetailTabStrip : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeDetailTabStrip(QWidget* parent = nullptr);
    ~BVTradeDetailTabStrip() override;

    void setTitles(const QStringList& titles);
    QStringList titles() const { return m_titles; }
    void selectItem(int index);
    int selectedIndex() const { return m_selected; }
    std::function<void(int index)> onTap;

    // The title frames, in the strip's coordinates (scrolled titles lie partly outside it).
    QList<QRectF> itemFrames() const;

    void touchesBegan(const kit::Touch& t) override;
    void touchesMoved(const kit::Touch& t) override;
    void touchesEnded(const kit::Touch& t) override;
    void touchesCancelled(const kit::Touch& t) override;
    void layoutSubviews() override;

protected:
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    // The titles' advances from the leading inset, unscrolled, and their whole width with both insets.
    QList<std::pair<double, double>> readingSpans() const;
    double maximumOffset() const;
    void bringSelectedIntoSight();

    QStringList m_titles;
    int m_selected = 0;
    double m_offset = 0;        // how far the titles are scrolled towards their end
    double m_laidOutWidth = -1;
    double m_dragFrom = 0;      // where the finger went down, along the reading direction
    double m_offsetAtDown = 0;
    bool m_dragging = false;
};
