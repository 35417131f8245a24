#include "home/activities/BVActivityDetailHeaderView.h"

#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "foundation/GlobalPicker.h"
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

#include <cmath>

namespace {
double headerScaled(double v) { return scaledToWidth(v); }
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
    m_closeView->setCornerRadius(15);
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
    const QRectF b = bounds();
    const bool rtl = isInterfaceRightToLeft();
    const kit::LeadingPlacer place{b.width(), rtl};
    m_bgImageView->setFrame(b);
    m_titleLabel->setFont(appFont(headerScaled(35), kit::FontWeight::Semibold));
    const double titleTop = navigationBarTotalHeight() - 5;
    const double titleHeight = std::ceil(m_titleLabel->intrinsicContentSize().height());
    m_titleLabel->setTextAlignment(rtl ? kit::TextAlignment::Right : kit::TextAlignment::Left);
    place(m_titleLabel, {headerScaled(20), titleTop, std::max(0.0, b.width() - headerScaled(40)), titleHeight});
    m_tipLabel->setFont(appFont(headerScaled(16), kit::FontWeight::Medium));
    const double pillHeight = headerScaled(36);
    const double pillWidth = std::min(b.width() - headerScaled(40), std::ceil(m_tipLabel->intrinsicContentSize().width()) + headerScaled(28));
    m_tipView->setCornerRadius(headerScaled(18));
    place(m_tipView, {headerScaled(20), titleTop + titleHeight + headerScaled(16), std::max(headerScaled(28), pillWidth), pillHeight});
    m_tipLabel->setFrame({headerScaled(14), 0, std::max(0.0, m_tipView->bounds().width() - headerScaled(28)), pillHeight});
    const double stripHeight = headerScaled(34);
    m_timeView->setFrame({headerScaled(20), b.height() - stripHeight, std::max(0.0, b.width() - headerScaled(40)), stripHeight});
    const double close = headerScaled(30);
    place(m_closeView, {b.width() - headerScaled(6) - close, headerScaled(6), close, close});
    const double cross = headerScaled(16);
    m_closeImageView->setFrame({(close - cross) / 2, (close - cross) / 2, cross, cross});
}

#include "moc_BVActivityDetailHeaderView.cpp"
