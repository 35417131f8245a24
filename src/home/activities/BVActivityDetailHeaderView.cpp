#include "home/activities/BVActivityDetailHeaderView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "home/palette/HomePalette.h"
#include "home/activities/BVActivityDetailTimeView.h"
#include "home/activities/BVActivityModel.h"
#include "kit/text/Label.h"
#include "kit/Touch.h"
#include "kit/controller/ViewController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/TextColors.h"

#include <cmath>

namespace {

// Design lengths of the activity's header, scaled to the screen width where used.
struct ActivityHeaderStyle {
    double side = 20;          // the title, the pill and the time strip from the view's sides
    double titleFont = 35;
    double pillFont = Design::subtitleFont;
    double pillHeight = 36;
    double pillPadding = 14;   // the pill's text from its ends
    double pillGap = 16;       // between the title and the pill
    double stripHeight = 34;
    double closeSide = 30;
    double closeInset = 6;     // the close button from the top and trailing edges
    double crossSide = 16;
};
constexpr ActivityHeaderStyle kActivityHeader{};

// Unscaled: the title's rise into the navigation bar, the close button's corners.
constexpr double kHeaderTitleRise = 5;
constexpr double kHeaderCloseRadius = 15;
} // namespace

BVActivityDetailHeaderView::BVActivityDetailHeaderView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeActivityPage());
    m_bgImageView = new kit::ImageView;
    m_bgImageView->setContentMode(kit::ContentMode::ScaleAspectFill);
    m_bgImageView->setClipsToBounds(true);
    kit::themeImage(m_bgImageView, kit::ImagePicker{QStringLiteral("activity_detail_bg_lt"), QStringLiteral("activity_detail_bg")});
    m_titleLabel = new kit::Label;
    m_titleLabel->setTextColor(GlobalPicker::textOnAccent());
    m_titleLabel->setAdjustsFontSizeToFitWidth(true);
    m_titleLabel->setMinimumScaleFactor(0.3);
    m_tipView = new kit::View;
    kit::themeBackgroundColor(m_tipView, GlobalPicker::themeTextPrimary());
    m_tipView->setClipsToBounds(true);
    m_tipLabel = new kit::Label;
    m_tipLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_tipLabel, GlobalPicker::themeTextInverse());
    m_tipView->addSubview(m_tipLabel);
    m_timeView = new BVActivityDetailTimeView;
    m_closeView = new kit::View;
    m_closeView->setBackgroundColor(GlobalPicker::themeActivityButtonIdle().at(0));
    m_closeView->setCornerRadius(kHeaderCloseRadius);
    m_closeView->setClipsToBounds(true);
    m_closeImageView = new kit::ImageView(kit::Image::named(QStringLiteral("country_close_lt")));
    m_closeImageView->setUserInteractionEnabled(false);
    m_closeView->addSubview(m_closeImageView);
    for (kit::View* v : std::initializer_list<kit::View*>{m_bgImageView, m_titleLabel, m_tipView, m_timeView, m_closeView}) addSubview(v);
}

void BVActivityDetailHeaderView::configure(const BVActivityModel& model) {
    m_titleLabel->setText(model.title);
    m_tipLabel->setText(model.description);
    m_timeView->configure(model.endtime, model.allClaimed());
    setNeedsLayout();
}

void BVActivityDetailHeaderView::touchesEnded(const kit::Touch& touch) {
    if (!m_closeView->isHidden() && m_closeView->frame().contains(touch.location(this))) {
        if (kit::ViewController* owner = owningViewController(this)) owner->dismiss(true);
        return;
    }
    kit::View::touchesEnded(touch);
}

void BVActivityDetailHeaderView::layoutSubviews() {
    const ActivityHeaderStyle& st = kActivityHeader;
    const QRectF b = bounds();
    const bool rtl = isInterfaceRightToLeft();
    const kit::LeadingPlacer place{b.width(), rtl};
    m_bgImageView->setFrame(b);
    m_titleLabel->setFont(appFont(scaledToWidth(st.titleFont), kit::FontWeight::Semibold));
    const double titleTop = navigationBarTotalHeight() - kHeaderTitleRise;
    const double titleHeight = std::ceil(m_titleLabel->intrinsicContentSize().height());
    m_titleLabel->setTextAlignment(rtl ? kit::TextAlignment::Right : kit::TextAlignment::Left);
    place(m_titleLabel, {scaledToWidth(st.side), titleTop, std::max(0.0, b.width() - scaledToWidth(2 * st.side)), titleHeight});
    m_tipLabel->setFont(appFont(scaledToWidth(st.pillFont), kit::FontWeight::Medium));
    const double pillHeight = scaledToWidth(st.pillHeight);
    const double pillWidth =
        std::min(b.width() - scaledToWidth(2 * st.side), std::ceil(m_tipLabel->intrinsicContentSize().width()) + scaledToWidth(2 * st.pillPadding));
    m_tipView->setCornerRadius(scaledToWidth(st.pillHeight / 2));
    place(m_tipView, {scaledToWidth(st.side), titleTop + titleHeight + scaledToWidth(st.pillGap), std::max(scaledToWidth(2 * st.pillPadding), pillWidth),
                      pillHeight});
    m_tipLabel->setFrame(
        {scaledToWidth(st.pillPadding), 0, std::max(0.0, m_tipView->bounds().width() - scaledToWidth(2 * st.pillPadding)), pillHeight});
    const double stripHeight = scaledToWidth(st.stripHeight);
    m_timeView->setFrame({scaledToWidth(st.side), b.height() - stripHeight, std::max(0.0, b.width() - scaledToWidth(2 * st.side)), stripHeight});
    const double close = scaledToWidth(st.closeSide);
    place(m_closeView, {b.width() - scaledToWidth(st.closeInset) - close, scaledToWidth(st.closeInset), close, close});
    const double cross = scaledToWidth(st.crossSide);
    m_closeImageView->setFrame({(close - cross) / 2, (close - cross) / 2, cross, cross});
}

void BVActivityDetailHeaderView::setTopCornerRadius(double radius) {
    for (kit::View* part : std::initializer_list<kit::View*>{this, m_bgImageView}) {
        part->setCornerRadius(radius);
        part->setMaskedCorners(kit::TopCorners);
        part->setClipsToBounds(true);
    }
}

#include "moc_BVActivityDetailHeaderView.cpp"
