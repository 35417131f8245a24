#pragma once

#include "kit/View.h"

#include <QImage>
#include <QPainterPath>
#include <map>
#include <optional>

enum class FSControlState { normal = 0, selected = 4 };
enum class FSContentHorizontalAlignment { center, left, right, fill, leading, trailing };

// How one indicator is drawn.
struct FSPageIndicatorStyle {
    QColor strokeColor; // invalid: none
    QColor fillColor;   // invalid: none
    QPainterPath path;
    QImage image; // when set, drawn instead of the path
    double alpha = 1;
    QRectF frame; // in the content area
};

// A row of small page indicators: the current page in the selected style, the others in the normal
// one; without settings 6-point dots, white for the current page, grey for the rest. It knows
// nothing of pagers and never reacts to touches. Several changes in one turn of the event loop
// cost one rebuild and one restyling.
class FSPageControl : public kit::View {
    Q_OBJECT
public:
    explicit FSPageControl(QWidget* parent = nullptr);

    int numberOfPages() const { return m_numberOfPages; }
    void setNumberOfPages(int n);
    int currentPage() const { return m_currentPage; }
    void setCurrentPage(int page);
    // The indicators' diameter.
    double itemSpacing() const { return m_itemSpacing; }
    void setItemSpacing(double d);
    // The gap between neighbouring indicators.
    double interitemSpacing() const { return m_interitemSpacing; }
    void setInteritemSpacing(double s);
    void setContentHorizontalAlignment(FSContentHorizontalAlignment a);
    bool hidesForSinglePage() const { return m_hidesForSinglePage; }
    void setHidesForSinglePage(bool on);

    // An invalid colour, null path or null image removes the state's entry.
    void setStrokeColor(const QColor& c, FSControlState state);
    void setFillColor(const QColor& c, FSControlState state);
    void setPath(const QPainterPath& path, FSControlState state);
    void setImage(const QImage& image, FSControlState state);
    void setAlpha(double alpha, FSControlState state);
    // Capsule dots of their own size per state (the current one wider, say): each stands in its
    // own width, `interitemSpacing` apart, the row centred as a whole. An empty size removes it.
    void setDotSize(const QSizeF& size, FSControlState state);

    // The indicators as they are drawn now; empty while hidden or without pages.
    std::vector<FSPageIndicatorStyle> indicators() const;
    bool isContentHidden() const { return m_contentHidden; }
    QRectF contentFrame() const;

    // The x of the first indicator in a content area `width` wide.
    static double firstIndicatorX(FSContentHorizontalAlignment a, double width, double diameter, double spacing, int n);

    void layoutSubviews() override;

protected:
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    void scheduleIndicatorUpdate();
    void scheduleIndicatorRebuild();
    void rebuildIndicators();
    void refreshIndicators();
    void layoutSizedDots(const QRectF& content);
    FSPageIndicatorStyle styleFor(int index) const;

    int m_numberOfPages = 0;
    int m_currentPage = 0;
    double m_itemSpacing = 6;
    double m_interitemSpacing = 6;
    kit::Insets m_contentInsets;
    FSContentHorizontalAlignment m_alignment = FSContentHorizontalAlignment::center;
    bool m_hidesForSinglePage = false;
    std::map<FSControlState, QColor> m_strokeColors, m_fillColors;
    std::map<FSControlState, QPainterPath> m_paths;
    std::map<FSControlState, QImage> m_images;
    std::map<FSControlState, double> m_alphas;
    std::map<FSControlState, QSizeF> m_dotSizes;
    bool m_needsUpdateIndicators = false;
    bool m_needsCreateIndicators = false;
    int m_indicatorCount = 0; // indicators made by the last rebuild
    std::vector<FSPageIndicatorStyle> m_styles;
    bool m_contentHidden = false;
};
