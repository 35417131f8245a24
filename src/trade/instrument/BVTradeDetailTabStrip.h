#pragma once

#include "kit/View.h"

#include <QStringList>
#include <functional>

// The instrument page's tab strip: titles from the leading inset with even spacing, the selected
// one in the medium weight with a short accent underline. Taps report their index; a selection
// made in code reports nothing.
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

    // The title frames, in the strip's coordinates.
    QList<QRectF> itemFrames() const;

    void touchesEnded(const kit::Touch& t) override;

protected:
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    QStringList m_titles;
    int m_selected = 0;
};
