#include "account/settings/BVThemeTopView.h"

#include "account/settings/BVAccountSetCell.h"
#include "account/settings/BVThemeManagerViewController.h"
#include "base/display/DesignValues.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of a theme card.
struct ThemeCardStyle {
    double previewTop = 36;
    double previewWidth = 87;
    double previewHeight = 157;
    double markGap = 16;
    double markSize = 14;
    double captionGap = 2;
    double captionFont = Design::bodyFont;
};
constexpr ThemeCardStyle kThemeCard;
constexpr double kTopViewRadius = 14;
constexpr int kLightTag = 1;
constexpr int kDarkTag = 2;

kit::Image markImage(bool chosen) {
    return chosen ? kit::Image::named(QStringLiteral("mg_sel")).withRenderingMode(kit::Image::RenderingMode::Template)
                  : kit::Image::named(QStringLiteral("mg_nol"));
}

} // namespace

BVThemeSelectButton::BVThemeSelectButton(const QString& preview, const QString& caption)
    : m_showImageView(new kit::ImageView(kit::Image::named(preview))), m_selectImageView(new kit::ImageView),
      m_infoLabel(new kit::Label(caption)) {
    m_selectImageView->setTintColor(GlobalPicker::themeBlueColor());
    kit::themeTextColor(m_infoLabel, GlobalPicker::themeTextPrimary());
    for (kit::View* v : {static_cast<kit::View*>(m_showImageView), static_cast<kit::View*>(m_selectImageView), static_cast<kit::View*>(m_infoLabel)}) {
        v->setUserInteractionEnabled(false);
        addSubview(v);
    }
    setChosen(false);
}

void BVThemeSelectButton::setChosen(bool chosen) {
    m_isChosen = chosen;
    m_selectImageView->setImage(markImage(chosen));
}

void BVThemeSelectButton::layoutSubviews() {
    kit::Button::layoutSubviews();
    const QRectF b = bounds();
    const double w = scaledToWidth(kThemeCard.previewWidth), h = scaledToWidth(kThemeCard.previewHeight);
    m_showImageView->setFrame(QRectF((b.width() - w) / 2, scaledToWidth(kThemeCard.previewTop), w, h));
    m_infoLabel->setFont(appFont(scaledToWidth(kThemeCard.captionFont)));
    const QSizeF caption = m_infoLabel->intrinsicContentSize();
    const double mark = scaledToWidth(kThemeCard.markSize);
    const double rowWidth = mark + scaledToWidth(kThemeCard.captionGap) + caption.width();
    const double rowTop = m_showImageView->frame().bottom() + scaledToWidth(kThemeCard.markGap);
    const double rowHeight = std::max(mark, caption.height());
    const double x = (b.width() - rowWidth) / 2;
    m_selectImageView->setFrame(QRectF(x, rowTop + (rowHeight - mark) / 2, mark, mark));
    m_infoLabel->setFrame(QRectF(x + mark + scaledToWidth(kThemeCard.captionGap), rowTop + (rowHeight - caption.height()) / 2, caption.width(), caption.height()));
    if (isInterfaceRightToLeft()) {
        mirrorSettingsRow(this, b.width());
    }
}

BVThemeTopView::BVThemeTopView()
    : m_lightButton(new BVThemeSelectButton(QStringLiteral("mg_bg"), sys::localized(QStringLiteral("浅色模式")))),
      m_darkButton(new BVThemeSelectButton(QStringLiteral("mg_bg_lt"), sys::localized(QStringLiteral("深色模式")))) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setClipsToBounds(true);
    setCornerRadius(kTopViewRadius);
    m_lightButton->setTag(kLightTag);
    m_darkButton->setTag(kDarkTag);
    addSubview(m_lightButton);
    addSubview(m_darkButton);
    m_lightButton->addAction(kit::ControlEvent::TouchUpInside, [this] { themeSelect(kLightTag); });
    m_darkButton->addAction(kit::ControlEvent::TouchUpInside, [this] { themeSelect(kDarkTag); });
    // The marks follow the theme while the system decides it.
    kit::Theme::bind(this, QStringLiteral("themeMarks"), [this](int index) {
        if (BVUserDefaults::boolValue(BVUserDefaultsKey::followSystem)) markTheme(index);
    });
    markTheme(kit::Theme::index());
}

void BVThemeTopView::markTheme(int index) {
    m_lightButton->setChosen(index == 1);
    m_darkButton->setChosen(index == 0);
}

void BVThemeTopView::themeSelect(int tag) {
    if (clickBlock) clickBlock();
    const int index = tag == kLightTag ? 1 : 0;
    BVThemeManagerViewController::applyTheme(index);
    markTheme(index);
}

void BVThemeTopView::layoutSubviews() {
    const QRectF b = bounds();
    const double half = b.width() / 2;
    m_lightButton->setFrame(QRectF(0, 0, half, b.height()));
    m_darkButton->setFrame(QRectF(half, 0, b.width() - half, b.height()));
    if (isInterfaceRightToLeft()) mirrorSettingsRow(this, b.width());
}

#include "moc_BVThemeTopView.cpp"
