#include "trade/indicators/BVLScreenIntroduceView.h"

#include "base/display/DesignValues.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "chart/model/PixelCeil.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/scroll/ScrollView.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "trade/indicators/BVIndicatorLandscapeParts.h"
#include "trade/indicators/BVIndicatorRowCells.h"
#include "trade/palette/TradePalette.h"

namespace {

// Design lengths of an indicator's introduction, scaled to the screen width where used.
struct LandscapeIntroduceStyle {
    double leadingInset = 94;
    double trailingInset = 97;
    double top = 20;
    double titleFontSize = Design::subtitleFont;
    double titleTop = 12;
    double contentFontSize = 13;
    double contentGap = 15;     // between the title and the description
};
constexpr LandscapeIntroduceStyle kLandscapeIntroduce;

// Unscaled: the room under the description, and the title's and the description's opacities.
constexpr double kIntroduceBottomRoom = 20;
constexpr double kIntroduceTitleAlpha = 0.9;
constexpr double kIntroduceContentAlpha = 0.5;

} // namespace

BVLScreenIntroduceView::BVLScreenIntroduceView(const BVIndicatorInfo& info, QWidget* parent)
    : kit::View(parent), m_scrollView(new kit::ScrollView), m_titleLabel(new kit::Label(sys::localized(QString::fromUtf8(info.glossaryTitle)))),
      m_contentLabel(new kit::Label(sys::localized(BVIndicatorTable::glossaryText(info)))) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    m_scrollView->setBackgroundColor(Qt::transparent);
    m_scrollView->setDelegate(this);
    for (kit::Label* l : {m_titleLabel, m_contentLabel}) {
        l->setNumberOfLines(0);
        kit::themeTextColor(l, GlobalPicker::themeTextPrimary());
        m_scrollView->addSubview(l);
    }
    m_titleLabel->setAlpha(kIntroduceTitleAlpha);
    m_contentLabel->setAlpha(kIntroduceContentAlpha);
    addSubview(m_scrollView);
}

BVLScreenIntroduceView::~BVLScreenIntroduceView() { m_scrollView->setDelegate(nullptr); }

void BVLScreenIntroduceView::layoutSubviews() {
    kit::View::layoutSubviews();
    const LandscapeIntroduceStyle& st = kLandscapeIntroduce;
    const bool rtl = isInterfaceRightToLeft();
    const double leading = scaledToWidth(st.leadingInset), trailing = scaledToWidth(st.trailingInset);
    const double width = std::max(0.0, bounds().width() - leading - trailing);
    kit::LeadingPlacer{bounds().width(), rtl}(m_scrollView, leading, scaledToWidth(st.top), width, bounds().height() - scaledToWidth(st.top));
    m_titleLabel->setFont(appFont(scaledToWidth(st.titleFontSize), kit::FontWeight::Medium));
    m_contentLabel->setFont(appFont(scaledToWidth(st.contentFontSize)));
    const double titleHeight = m_titleLabel->sizeThatFits(QSizeF(width, 1e6)).height();
    m_titleLabel->setFrame(QRectF(0, scaledToWidth(st.titleTop), width, titleHeight));
    const double contentTop = scaledToWidth(st.titleTop) + titleHeight + scaledToWidth(st.contentGap);
    const double contentHeight = m_contentLabel->sizeThatFits(QSizeF(width, 1e6)).height();
    m_contentLabel->setFrame(QRectF(0, contentTop, width, contentHeight));
    m_scrollView->setContentSize(QSizeF(width, contentTop + contentHeight + kIntroduceBottomRoom));
    for (kit::Label* l : {m_titleLabel, m_contentLabel}) l->setTextAlignment(rtl ? kit::TextAlignment::Right : kit::TextAlignment::Left);
}

void BVLScreenIntroduceView::scrollViewDidScroll(kit::ScrollView* scrollView) {
    const QPointF offset = scrollView->contentOffset();
    if (offset.x() != 0) scrollView->setContentOffset(QPointF(0, offset.y()));
}

#include "moc_BVLScreenIntroduceView.cpp"
