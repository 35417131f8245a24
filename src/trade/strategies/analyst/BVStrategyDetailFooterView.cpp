/*
 * Shows the disclaimer under the strategy detail and sizes itself to fit it. The text is put
 * together from two fixed pieces with the provider's name between them. The constructor sets it in
 * a wrapping label, then measures the same text with the same font size and width to get the
 * view's height, so a change to the label's text, font or width has to be made in the measurement
 * too.
 */
#include "trade/strategies/analyst/BVStrategyDetailFooterView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "chart/model/PixelCeil.h"
#include "foundation/palette/TextColors.h"
#include "trade/palette/TradePalette.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "network/BVBaseURLManager.h"
#include "sys/Localization.h"
#include "trade/strategies/analyst/BVStrategyAnalysisSource.h"
#include "trade/strategies/BVStrategyViews.h"
#include "foundation/palette/SurfaceColors.h"

namespace {

// Design lengths of the strategy detail's disclaimer, scaled to the screen width where used.
struct StrategyDisclaimerStyle {
    double titleTop = 8;
    double sideInset = Design::sideInset; // the text from either side
    double textGap = 4;              // between the title and the text
    // Covers everything but the wrapped text: 8 above the title and 4 below it leave 48 for the
    // title's own line and the space under the text.
    double extraHeight = 60;         // the footer's height beyond the wrapped text
    double titleFont = Design::captionFont;
    double textFont = 10;
};
constexpr StrategyDisclaimerStyle kStrategyDisclaimer{};

} // namespace

// Each piece is translated on its own and the provider's name is inserted untranslated, so the
// order of piece, name, piece is the same in every language. With AsWritten both pieces come back
// unchanged.
QString BVStrategyDetailFooterView::disclaimer(Text text) {
    const auto shown = [text](const QString& source) { return text == Text::Translated ? sys::localized(source) : source; };
    return shown(QStringLiteral("交易策略的参考点位和分析观点由第三方提供商")) + BVStrategyAnalysisSource::providerName() +
           shown(QStringLiteral("提供，且策略观点仅为分析员个人独立评估及判断，未考虑投资者的投资目标及财务状况。所有策略观点均不构成投资建议或推荐，"
                                "仅供参考。我司亦不保证策略观点的准确性，对交易策略所透成的负面结果不承担任何责任"));
}

BVStrategyDetailFooterView::BVStrategyDetailFooterView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    // The screen's width, not the parent's: the view may have no parent yet, and the text's
    // wrapping depends on it.
    const double width = screenWidth();
    m_titleLabel = BVStrategyViews::makeTextLabel(kStrategyDisclaimer.titleFont, kit::FontWeight::Regular, GlobalPicker::themeTextProminent());
    m_titleLabel->setText(sys::localized(QStringLiteral("免责声明")));
    m_disLabel = BVStrategyViews::makeTextLabel(kStrategyDisclaimer.textFont, kit::FontWeight::Regular, GlobalPicker::themeTextFaded());
    // Zero lifts the limit on lines, so the text can wrap as far as it needs.
    m_disLabel->setNumberOfLines(0);
    m_disLabel->setText(disclaimer());
    addSubview(m_titleLabel);
    addSubview(m_disLabel);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kStrategyDisclaimer.titleTop));
        make.centerX().equalToSuperview();
    });
    m_disLabel->makeConstraints([this, width](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategyDisclaimer.sideInset));
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(kStrategyDisclaimer.textGap));
        // An explicit width fixes where the lines break; it must stay the same expression as in
        // the measurement below.
        make.width().equalTo(width - scaledToWidth(2 * kStrategyDisclaimer.sideInset));
    });
    const double text = wrappedTextHeight(disclaimer(), appFont(scaledToWidth(kStrategyDisclaimer.textFont)), width - scaledToWidth(2 * kStrategyDisclaimer.sideInset));
    // The frame is set once, from the text in use now; setting another text on the label later
    // does not change the height.
    setFrame({0, 0, width, scaledToWidth(kStrategyDisclaimer.extraHeight) + text});
}

#include "moc_BVStrategyDetailFooterView.cpp"
