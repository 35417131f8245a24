#pragma once

#include "kit/View.h"

#include <QStringList>
#include <optional>

// The period tabs of a chart: seven titles, the chosen one on a pill. A tap stores the period and
// announces it (BVKLinePeriods::selectPeriod). On the instrument page a period chosen on the
// landscape screen moves the pill without announcing it again; the landscape screen's row is wider
// spaced and announces its own choices as landscape ones.
class BVKLineSwitchButtonView : public kit::View {
    Q_OBJECT
public:
    enum class Placement { instrumentPage, landscape };
    explicit BVKLineSwitchButtonView(Placement placement = Placement::instrumentPage, QWidget* parent = nullptr);
    ~BVKLineSwitchButtonView() override;

    QStringList titles() const;
    std::optional<int> selectedIndex() const;
    QRectF itemFrame(int index) const;
    // Where the pill is drawn now: on its way to a tapped tab, else on the selected one.
    std::optional<QRectF> pillFrame() const;
    // What a tap on tab `index` does.
    void didTapTab(int index);

protected:
    void draw(QPainter& painter, const QRectF& rect) override;
    void touchesEnded(const kit::Touch& touch) override;

private:
    void followStoredPeriod();
    void movePill(const QRectF& from, const QRectF& to);
    QFont tabFont() const;
    Placement m_placement;
    std::optional<int> m_selected;
    // Landscape: the titles take their strong colours (white or black) once the theme has changed
    // while the tabs exist; until then the primary text colour.
    bool m_themeSwitched = false;
    QStringList m_titles;
    // Where the pill is drawn while it slides to a tapped tab; none when it rests on the selected one.
    std::optional<QRectF> m_pillFrame;
};
