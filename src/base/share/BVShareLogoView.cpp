/*
 * Shows one logo picture, chosen by language when the view is built and switched between its two
 * variants by the theme binding. Layout keeps it at a fixed height and ratio, near the leading
 * edge and centred vertically.
 */
#include "base/share/BVShareLogoView.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/BVLanguageManager.h"
#include "base/palette/BasePalette.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"

namespace {

// Design lengths of the share strip's logo, scaled to the screen width where used; its picture's
// aspect ratio is its own.
struct ShareLogoStyle {
    double logoHeight = 52;
    double logoLeading = 10;
};
constexpr ShareLogoStyle kShareLogo{};
constexpr double kShareLogoAspect = 307.0 / 92.0;

} // namespace

BVShareLogoView::BVShareLogoView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundShareLogo());
    m_logoImageView = new kit::ImageView;
    m_logoImageView->setContentMode(kit::ContentMode::ScaleAspectFit);
    const QString name = logoName(BVLanguageManager::shared().currentLanguage());
    kit::themeImage(m_logoImageView, kit::ImagePicker{name + QStringLiteral("_lt"), name});
    addSubview(m_logoImageView);
}

QString BVShareLogoView::logoName(const QString& code) {
    // A prefix test, so "zh-Hans" and "zh-Hant" share one logo; "vi" and "th" must match exactly,
    // so "vi-VN" falls through to the English one.
    if (code.startsWith(QLatin1String("zh"))) return QStringLiteral("share_logo_zh");
    if (code == QLatin1String("vi")) return QStringLiteral("share_logo_vi");
    if (code == QLatin1String("th")) return QStringLiteral("share_logo_th");
    return QStringLiteral("share_logo_en");
}

void BVShareLogoView::layoutSubviews() {
    const double height = scaledToWidth(kShareLogo.logoHeight);
    // At a scale of 1 this is 52 × 307 / 92, about 173.5.
    const double width = height * kShareLogoAspect;
    kit::LeadingPlacer{bounds().width(), isRightToLeft()}(m_logoImageView, scaledToWidth(kShareLogo.logoLeading), (bounds().height() - height) / 2, width, height);
}

#include "moc_BVShareLogoView.cpp"
