#include "positions/list/BVPSPositionsHeaderView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/badge/BVInsetBadgeView.h"
#include "foundation/GlobalPicker.h"
#include "positions/palette/PositionsPalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"

#include <QPointer>

namespace {
double rs(double v) { return scaledToWidth(v); }

kit::Label* headerRowLabel(const QString& text, double size, kit::FontWeight weight, const kit::ColorPicker& colour) {
    auto* label = new kit::Label(text);
    label->setFont(appFont(rs(size), weight));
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
    m_titleLabel = headerRowLabel(QString(), 14, kit::FontWeight::Medium, GlobalPicker::themeTextPrimary());
    m_stateView = new BVPositionTypeStateView;
    m_numberView = new kit::View;
    kit::themeBackgroundColor(m_numberView, GlobalPicker::themeBackgroundCountBadge());
    m_numberView->setCornerRadius(rs(7));
    m_numberView->setClipsToBounds(true);
    m_numberLabel = new kit::Label;
    m_numberLabel->setFont(appFont(rs(10), kit::FontWeight::Medium));
    m_numberLabel->setTextColor(GlobalPicker::textOnAccent());
    m_numberLabel->setTextAlignment(kit::TextAlignment::Center);
    m_lineView = new kit::View;
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themePositionsDivider());
    m_arrowImageView = templateImage("position_arrow_down", 0.9);
    m_effortLabel = headerRowLabel(QString(), 13, kit::FontWeight::Regular, GlobalPicker::themeTextPrimary());
    m_openLabel = headerRowLabel(QStringLiteral("45.867"), 12, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_rightImageView = templateImage("position_arrow_right", 0.6);
    m_nowLabel = headerRowLabel(QStringLiteral("45.867"), 12, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_closeButton = new kit::Button;
    m_closeButton->setBackgroundImage(kit::Image::named(QStringLiteral("close_all")));
    m_profitLossLabel = new kit::Label(QStringLiteral("-156.34"));
    m_profitLossLabel->setFont(appFont(rs(13), kit::FontWeight::Semibold));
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
    const QRectF b = bounds();
    const double width = std::max(0.0, b.width() - rs(32));
    m_bgButton->setFrame({rs(16), 0, width, b.height()});
    const auto widthOf = [](kit::View* v) { return v->intrinsicContentSize().width(); };
    const double titleCenter = rs(10) + rs(9);
    m_titleLabel->setFrame({rs(16), rs(10), widthOf(m_titleLabel), rs(18)});
    const double stateX = rs(16) + widthOf(m_titleLabel) + rs(4);
    m_stateView->setFrame({stateX, titleCenter - rs(7.5), widthOf(m_stateView), rs(15)});
    const double numberWidth = widthOf(m_numberLabel) + rs(8);
    m_numberView->setFrame({stateX + widthOf(m_stateView) + rs(5), titleCenter - rs(7), numberWidth, rs(14)});
    m_numberLabel->setFrame({0, 0, numberWidth, rs(14)});
    m_lineView->setFrame({rs(16), rs(41), std::max(0.0, width - rs(32)), 0.5});
    const double arrowTop = rs(41) + rs(15);
    m_arrowImageView->setFrame({rs(16), arrowTop, rs(12), rs(7)});
    m_effortLabel->setFrame({rs(32), arrowTop + rs(3.5) - rs(9), widthOf(m_effortLabel), rs(18)});
    const double priceY = b.height() - rs(13) - rs(17);
    m_openLabel->setFrame({rs(32), priceY, widthOf(m_openLabel), rs(17)});
    m_rightImageView->setFrame({rs(34) + widthOf(m_openLabel), priceY + rs(2.5), rs(12), rs(12)});
    m_nowLabel->setFrame({rs(48) + widthOf(m_openLabel), priceY, widthOf(m_nowLabel), rs(17)});
    const double closeX = width - rs(20) - rs(14);
    m_closeButton->setFrame({closeX, arrowTop + rs(3.5) - rs(7), rs(14), rs(14)});
    m_profitLossLabel->setFrame({closeX - rs(10) - widthOf(m_profitLossLabel), arrowTop + rs(3.5) - rs(9), widthOf(m_profitLossLabel), rs(18)});
    m_sepLineView->setFrame({rs(16), b.height() - 0.5, std::max(0.0, width - rs(32)), 0.5});
}

#include "moc_BVPSPositionsHeaderView.cpp"
