/*
 * Builds a card whose height is set by its paragraph. The band and the title sit at a fixed place
 * near the top, and the paragraph is pinned to both the card's top and its bottom, so longer text
 * makes a taller card. The report's header relies on this, as it gives the card a width and a top
 * but no height.
 */
#include "trade/strategies/analyst/BVStrategyReportProductContentView.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "kit/GradientView.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "trade/strategies/analyst/BVStrategyReportParts.h"
#include "trade/strategies/BVStrategyViews.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

using namespace BVStrategyReportParts;

namespace {

// Design lengths of the report's market summary card, scaled to the screen width where used.
struct ReportSummaryCardStyle {
    double titleFont = Design::titleFont;
    double paragraphFont = Design::bodyFont;
    // Clears the title band, which ends at 14 + 32 = 46, by 10.
    double paragraphTop = 56;
    double paragraphBottom = 16;
};
constexpr ReportSummaryCardStyle kReportSummaryCard{};

} // namespace

BVStrategyReportProductContentView::BVStrategyReportProductContentView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(kReportCardRadius);
    // The band lies flush with the card's leading edge and starts 14 down, inside a corner of
    // radius 16 at a scale of 1; clipping keeps it within the curve.
    setClipsToBounds(true);
    m_gradientView = makeReportStripe({1, 0});
    m_titleLabel = makeReportLabel(kReportSummaryCard.titleFont, kit::FontWeight::Medium, GlobalPicker::themeBlueColor(), QStringLiteral("市场总结"));
    m_contentLabel = BVStrategyViews::makePrimaryLabel(kReportSummaryCard.paragraphFont);
    m_contentLabel->setNumberOfLines(0);
    // Three copies run on as one paragraph, with no break or space between them.
    m_contentLabel->setText(summaryParagraph().repeated(3));
    addSubview(m_gradientView);
    addSubview(m_titleLabel);
    addSubview(m_contentLabel);
    pinReportStripe(m_gradientView);
    m_titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kReportCard.cardInset));
        // Follows the band, so moving the band moves the title too.
        make.centerY().equalTo(m_gradientView->anchors().centerY());
    });
    m_contentLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kReportCard.cardTextInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kReportCard.cardTextInset));
        make.top().equalToSuperview().offset(scaledToWidth(kReportSummaryCard.paragraphTop));
        // Completes the chain that gives the card its height: 56 above, the text, 16 below. A text
        // 200 tall makes a card of 272 at a scale of 1.
        make.bottom().equalToSuperview().offset(-scaledToWidth(kReportSummaryCard.paragraphBottom));
    });
}

// The card's title and built-in paragraph are shown as written, in every language.
QString BVStrategyReportProductContentView::summaryParagraph() {
    // The adjacent pieces join into one string when compiled; the splits in the source add no line
    // breaks.
    return QStringLiteral("周一，美国主要股指收盘时涨幅有所收窄，道琼斯工业平均指数收跌 49 点(-0.12%)至40,539 点，标准普尔 500 指数收升 4 "
                          "点(+0.08%)至 5,463 点，纳斯达克 100 指数上涨 35 点(+0.19%)至 19,059 "
                          "点。投资者正在等待美国联储局周三的利率决定，以及周五将公布的7月官方就业报告。");
}

#include "moc_BVStrategyReportProductContentView.cpp"
