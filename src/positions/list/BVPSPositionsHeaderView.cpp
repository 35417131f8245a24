#include "positions/list/BVPSPositionsHeaderView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/badge/BVInsetBadgeView.h"
#include "positions/palette/PositionsPalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of a group's header, scaled to the screen width where used.
struct GroupHeaderStyle {
    double cardInset = 16;        // the card from the sides; its contents from the card's sides
    double titleFont = Design::bodyFont;
    double lotsFont = 13;
    double priceFont = Design::captionFont;
    double profitFont = 13;
    double countFont = 10;
    double titleTop = 10;
    double titleHeight = 18;      // also the lots' and the profit's height
    double stateGap = 4;          // after the title
    double stateHeight = 15;
    double countGap = 5;          // after the buy/sell tag
    double countPadding = 8;      // added to the count's width
    double countHeight = 14;
    double countCorner = 7;
    double lineTop = 41;          // the hairline under the title row
    double arrowTop = 15;         // under the hairline
    double arrowWidth = 12;
    double arrowHeight = 7;
    double textLeading = 32;
    double priceBottom = 13;
    double priceHeight = 17;
    double priceArrowGap = 2;     // either side of the price arrow
    double priceArrowSide = 12;
    double priceArrowTop = 2.5;   // below the prices' top
    double closeTrailing = 20;
    double closeSide = 14;
    double profitGap = 10;        // before the close button
};
constexpr GroupHeaderStyle kGroupHeader{};

kit::Label* headerRowLabel(const QString& text, double size, kit::FontWeight weight, const kit::ColorPicker& colour) {
    auto* label = new kit::Label(text);
    label->setFont(appFont(scaledToWidth(size), weight));
    kit::themeTextColor(label, colour);
    return label;
}

kit::ImageView* templateImage(const char* name, double alpha) {
    auto* view = new kit::ImageView(kit::Image::named(QString::fromLatin1(name)).withRenderingMode(kit::Image::RenderingMode::Template));
    view->setAlpha(alpha);
    QPointer<kit::ImageView> weak(view);
    kit::Theme::bind(view, QStringLiteral("tint"), [weak](int index) {
        if (weak) weak->setTintColor(GlobalPicker::themeTextPrimary().at(index));
    });
    return view;
}
} // namespace

BVPSPositionsHeaderView::BVPSPositionsHeaderView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_bgButton = new kit::Button;
    kit::themeBackgroundColor(m_bgButton, GlobalPicker::themeBackgroundElevated());
    m_titleLabel = headerRowLabel(QString(), kGroupHeader.titleFont, kit::FontWeight::Medium, GlobalPicker::themeTextPrimary());
    m_stateView = new BVPositionTypeStateView;
    m_numberView = new kit::View;
    kit::themeBackgroundColor(m_numberView, GlobalPicker::themeBackgroundCountBadge());
    m_numberView->setCornerRadius(scaledToWidth(kGroupHeader.countCorner));
    m_numberView->setClipsToBounds(true);
    m_numberLabel = new kit::Label;
    m_numberLabel->setFont(appFont(scaledToWidth(kGroupHeader.countFont), kit::FontWeight::Medium));
    m_numberLabel->setTextColor(GlobalPicker::textOnAccent());
    m_numberLabel->setTextAlignment(kit::TextAlignment::Center);
    m_lineView = new kit::View;
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themePositionsDivider());
    m_arrowImageView = templateImage("position_arrow_down", 0.9);
    m_effortLabel = headerRowLabel(QString(), kGroupHeader.lotsFont, kit::FontWeight::Regular, GlobalPicker::themeTextPrimary());
    m_openLabel = headerRowLabel(QStringLiteral("45.867"), kGroupHeader.priceFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_rightImageView = templateImage("position_arrow_right", 0.6);
    m_nowLabel = headerRowLabel(QStringLiteral("45.867"), kGroupHeader.priceFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_closeButton = new kit::Button;
    m_closeButton->setBackgroundImage(kit::Image::named(QStringLiteral("close_all")));
    m_profitLossLabel = new kit::Label(QStringLiteral("-156.34"));
    m_profitLossLabel->setFont(appFont(scaledToWidth(kGroupHeader.profitFont), kit::FontWeight::Semibold));
    m_profitLossLabel->setTextColor(GlobalPicker::profitGreen());
    m_sepLineView = new kit::View;
    kit::themeBackgroundColor(m_sepLineView, GlobalPicker::themePositionsDivider());
    addSubview(m_bgButton);
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_stateView, m_numberView, m_lineView, m_arrowImageView,
                                                            m_effortLabel, m_openLabel, m_rightImageView, m_nowLabel,
                                                            m_closeButton, m_profitLossLabel, m_sepLineView})
        m_bgButton->addSubview(view);
    m_numberView->addSubview(m_numberLabel);
    m_bgButton->addAction(kit::ControlEvent::TouchUpInside, [this] { buttonAction(); });
}

void BVPSPositionsHeaderView::buttonAction() {
    if (positionsHeaderDidTap) positionsHeaderDidTap(tag);
}

void BVPSPositionsHeaderView::layoutSubviews() {
    const GroupHeaderStyle& st = kGroupHeader;
    const QRectF b = bounds();
    const double width = std::max(0.0, b.width() - scaledToWidth(2 * st.cardInset));
    m_bgButton->setFrame({scaledToWidth(st.cardInset), 0, width, b.height()});
    const auto widthOf = [](kit::View* v) { return v->intrinsicContentSize().width(); };
    const double titleCenter = scaledToWidth(st.titleTop) + scaledToWidth(st.titleHeight / 2);
    m_titleLabel->setFrame({scaledToWidth(st.cardInset), scaledToWidth(st.titleTop), widthOf(m_titleLabel), scaledToWidth(st.titleHeight)});
    const double stateX = scaledToWidth(st.cardInset) + widthOf(m_titleLabel) + scaledToWidth(st.stateGap);
    m_stateView->setFrame({stateX, titleCenter - scaledToWidth(st.stateHeight / 2), widthOf(m_stateView), scaledToWidth(st.stateHeight)});
    const double numberWidth = widthOf(m_numberLabel) + scaledToWidth(st.countPadding);
    m_numberView->setFrame({stateX + widthOf(m_stateView) + scaledToWidth(st.countGap), titleCenter - scaledToWidth(st.countHeight / 2), numberWidth, scaledToWidth(st.countHeight)});
    m_numberLabel->setFrame({0, 0, numberWidth, scaledToWidth(st.countHeight)});
    m_lineView->setFrame({scaledToWidth(st.cardInset), scaledToWidth(st.lineTop), std::max(0.0, width - scaledToWidth(2 * st.cardInset)), hairlineWidth()});
    const double arrowTop = scaledToWidth(st.lineTop) + hairlineWidth() + scaledToWidth(st.arrowTop);  // under the hairline
    const double arrowCentre = arrowTop + scaledToWidth(st.arrowHeight / 2);
    m_arrowImageView->setFrame({scaledToWidth(st.cardInset), arrowTop, scaledToWidth(st.arrowWidth), scaledToWidth(st.arrowHeight)});
    m_effortLabel->setFrame({scaledToWidth(st.textLeading), arrowCentre - scaledToWidth(st.titleHeight / 2), widthOf(m_effortLabel), scaledToWidth(st.titleHeight)});
    const double priceY = b.height() - scaledToWidth(st.priceBottom) - scaledToWidth(st.priceHeight);
    m_openLabel->setFrame({scaledToWidth(st.textLeading), priceY, widthOf(m_openLabel), scaledToWidth(st.priceHeight)});
    m_rightImageView->setFrame({scaledToWidth(st.textLeading + st.priceArrowGap) + widthOf(m_openLabel), priceY + scaledToWidth(st.priceArrowTop),
                                scaledToWidth(st.priceArrowSide), scaledToWidth(st.priceArrowSide)});
    m_nowLabel->setFrame({scaledToWidth(st.textLeading + 2 * st.priceArrowGap + st.priceArrowSide) + widthOf(m_openLabel), priceY,
                          widthOf(m_nowLabel), scaledToWidth(st.priceHeight)});
    const double closeX = width - scaledToWidth(st.closeTrailing) - scaledToWidth(st.closeSide);
    m_closeButton->setFrame({closeX, arrowCentre - scaledToWidth(st.closeSide / 2), scaledToWidth(st.closeSide), scaledToWidth(st.closeSide)});
    m_profitLossLabel->setFrame({closeX - scaledToWidth(st.profitGap) - widthOf(m_profitLossLabel), arrowCentre - scaledToWidth(st.titleHeight / 2),
                                 widthOf(m_profitLossLabel), scaledToWidth(st.titleHeight)});
    m_sepLineView->setFrame({scaledToWidth(st.cardInset), b.height() - hairlineWidth(), std::max(0.0, width - scaledToWidth(2 * st.cardInset)), hairlineWidth()});
}

#include "moc_BVPSPositionsHeaderView.cpp"
