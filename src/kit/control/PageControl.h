#pragma once

#include "kit/control/Control.h"

namespace kit {

// A row of dots, one per page, the current one highlighted; a tap on either half moves a page
// and reports ValueChanged.
class PageControl : public Control {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);
    ~PageControl() override;

    int numberOfPages() const;
    void setNumberOfPages(int n);
    int currentPage() const;
    void setCurrentPage(int page);
    bool hidesForSinglePage() const;
    void setHidesForSinglePage(bool on);
    rx::Observable<int> pages() const;

    QSizeF intrinsicContentSize() const override;

protected:
    void endTracking(QPointF p, bool inside) override;
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    int m_pages = 0, m_current = 0;
    bool m_hidesForSingle = false;
    QColor m_tint{255, 255, 255, 90}, m_currentTint{Qt::white};
};

} // namespace kit
