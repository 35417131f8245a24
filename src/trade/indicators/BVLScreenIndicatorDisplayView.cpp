#include "trade/indicators/BVLScreenIndicatorDisplayView.h"

#include "base/display/DesignValues.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "chart/model/PixelCeil.h"
#include "foundation/palette/SurfaceColors.h"
#include "kit/list/TableView.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "trade/indicators/BVIndicatorLandscapeParts.h"
#include "trade/indicators/BVIndicatorRowCells.h"
#include "trade/indicators/BVLScreenIndicatorListView.h"
#include "trade/palette/TradePalette.h"

namespace {

// Design lengths of the display page, scaled to the screen width where used.
struct IndicatorDisplayStyle {
    double lineTop = 44;       // the separator under the titles
    double listGap = 20;       // under the separator
    double listBottom = 36;    // the lists from the bottom
    double listInset = 80;     // the lists from the sides
    double centreGap = 9;      // each list from the centre
    double titleFontSize = Design::bodyFont;
    double titleTop = 12;
};
constexpr IndicatorDisplayStyle kIndicatorDisplay;

} // namespace

BVLScreenIndicatorDisplayView::BVLScreenIndicatorDisplayView(BVIndicatorOrderModel& model, QWidget* parent)
    : kit::View(parent), m_lineView(BVIndicatorLandscape::hairline()), m_mainView(new BVLScreenIndicatorListView(model, 0)),
      m_mainLabel(new kit::Label(sys::localized(QStringLiteral("主图指标")))), m_secondaryView(new BVLScreenIndicatorListView(model, 1)),
      m_secondaryLabel(new kit::Label(sys::localized(QStringLiteral("幅图指标")))) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    for (kit::Label* l : {m_mainLabel, m_secondaryLabel}) kit::themeTextColor(l, GlobalPicker::themeTextCaption());
    for (kit::View* v : {m_lineView, static_cast<kit::View*>(m_mainView), static_cast<kit::View*>(m_mainLabel),
                         static_cast<kit::View*>(m_secondaryView), static_cast<kit::View*>(m_secondaryLabel)})
        addSubview(v);
}

void BVLScreenIndicatorDisplayView::layoutSubviews() {
    kit::View::layoutSubviews();
    const IndicatorDisplayStyle& st = kIndicatorDisplay;
    const QRectF b = bounds();
    const double hairline = 1.0 / ChartScreen::scale();
    m_lineView->setFrame(QRectF(0, scaledToWidth(st.lineTop), b.width(), hairline));
    const double top = scaledToWidth(st.lineTop) + hairline + scaledToWidth(st.listGap), bottom = b.height() - scaledToWidth(st.listBottom);
    const double centre = b.width() / 2;
    m_mainView->setFrame(QRectF(scaledToWidth(st.listInset), top, centre - scaledToWidth(st.centreGap) - scaledToWidth(st.listInset), bottom - top));
    m_secondaryView->setFrame(QRectF(centre + scaledToWidth(st.centreGap), top, b.width() - scaledToWidth(st.listInset) - centre - scaledToWidth(st.centreGap), bottom - top));
    for (auto [label, list] : {std::pair{m_mainLabel, m_mainView}, std::pair{m_secondaryLabel, m_secondaryView}}) {
        label->setFont(appFont(scaledToWidth(st.titleFontSize)));
        const QSizeF size = label->intrinsicContentSize();
        label->setFrame(QRectF(list->frame().center().x() - size.width() / 2, scaledToWidth(st.titleTop), size.width(), size.height()));
    }
    for (BVLScreenIndicatorListView* list : {m_mainView, m_secondaryView}) list->showTableView()->setFrame(list->bounds());
    if (isInterfaceRightToLeft()) mirrorSubviews(this, bounds().width());
}

#include "moc_BVLScreenIndicatorDisplayView.cpp"
