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
    int pages_ = 0, current_ = 0;
    bool hidesForSingle_ = false;
    QColor tint_{255, 255, 255, 90}, currentTint_{Qt::white};
};

} // namespace kit
