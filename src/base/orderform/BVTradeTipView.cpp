#include "base/orderform/BVTradeTipView.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "base/orderform/OrderFormStyle.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/TextColors.h"

#include <algorithm>
#include <cmath>

namespace {

// Design lengths of the tip bubble and its pointer, scaled to the screen width where used.
struct TradeTipStyle {
    double titleFont = Design::captionFont;
    double textInset = 6;       // the text from each edge of the bubble
    double pointerLeading = 16; // the pointer from the leading edge, until it is centred
    double pointerWidth = 8;
    double pointerHeight = 6;
};
constexpr TradeTipStyle kTradeTip{};

// Unscaled: the bubble's corner radius.
constexpr double kTradeTipCornerRadius = 6;

} // namespace

BVTradeTipView::BVTradeTipView(QWidget* parent) : kit::View(parent) {
    m_box = new kit::View;
    m_box->setCornerRadius(kTradeTipCornerRadius);
    m_box->setClipsToBounds(true);
    m_box->setBackgroundColor(GlobalPicker::tipBackground());
    addSubview(m_box);
    m_box->makeConstraints([](kit::ConstraintMaker& make) { make.leading().trailing().top().equalToSuperview(); });
    m_title = new kit::Label;
    m_title->setFont(appFont(scaledToWidth(kTradeTip.titleFont)));
    m_title->setTextColor(GlobalPicker::textOnAccent());
    m_title->setTextAlignment(kit::TextAlignment::Center);
    m_box->addSubview(m_title);
    m_title->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview().inset(scaledToWidth(kTradeTip.textInset)); });
    m_triangle = new kit::ImageView(kit::Image::named(QStringLiteral("trade_triangle_s")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_triangle->setTintColor(GlobalPicker::tipBackground());
    addSubview(m_triangle);
    m_triangle->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kTradeTip.pointerLeading));
        make.top().equalTo(m_box->anchors().bottom());
        make.bottom().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(kTradeTip.pointerWidth), scaledToWidth(kTradeTip.pointerHeight)));
    });
}

void BVTradeTipView::setContent(const std::optional<QString>& text) {
    m_content = text;
    m_title->setText(text.value_or(QString()));
}

void BVTradeTipView::layoutTriangle() {
    m_triangle->remakeConstraints([this](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(m_box->anchors().bottom());
        make.bottom().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(kTradeTip.pointerWidth), scaledToWidth(kTradeTip.pointerHeight)));
    });
}

QSizeF BVTradeTipView::sizeThatFits(QSizeF size) const {
    const double inset = scaledToWidth(kTradeTip.textInset);
    const QSizeF text = m_title->sizeThatFits(QSizeF(std::max(0.0, size.width() - 2 * inset), size.height()));
    return {std::ceil(text.width()) + 2 * inset, std::ceil(text.height()) + 2 * inset + scaledToWidth(kTradeTip.pointerHeight)};
}

#include "moc_BVTradeTipView.cpp"
