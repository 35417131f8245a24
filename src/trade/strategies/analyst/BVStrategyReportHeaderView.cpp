/*
 * Lays out the top of the report as layers: a picture with its title, a fade over the picture's
 * lower part, and two cards on top. All but the second card have positions set by design lengths;
 * that card hangs below the first and grows with its text. fittedHeight() runs the same
 * constructor and constraints on a temporary header, so the height it reports follows any change
 * made to the layout here.
 */
#include "trade/strategies/analyst/BVStrategyReportHeaderView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "trade/palette/TradePalette.h"
#include "kit/GradientView.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "trade/strategies/analyst/BVStrategyReportParts.h"
#include "trade/strategies/analyst/BVStrategyReportProductContentView.h"
#include "trade/strategies/analyst/BVStrategyReportProductListView.h"

#include <cmath>

using namespace BVStrategyReportParts;

namespace {

// Design lengths of the header over the report, scaled to the screen width where used.
struct ReportTopStyle {
    double pictureTitleFontSize = 34;
    double pictureTitleInset = 24;
    double pictureTitleTop = 112;
    double pictureHeight = 667;
    // The fade runs from 340 to 340 + 396 = 736, so it passes the picture's end at 667 and covers
    // that edge.
    double fadeTop = 340;
    double fadeHeight = 396;
    // The instrument card spans 360 to 360 + 222 = 582, and with the gap of 12 the summary card
    // starts at 594.
    double listTop = 360;
    double listHeight = 222;
    double summaryCardGap = 12;      // the summary card below the instrument card
    // Only gives the temporary header some room. The result does not depend on it, as neither card
    // is tied to the header's bottom.
    double measureHeight = 2000;     // the frame a header is measured in
};
constexpr ReportTopStyle kReportTop{};

} // namespace

BVStrategyReportHeaderView::BVStrategyReportHeaderView(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionReusableView(reuseIdentifier, parent) {
    topImageView = new kit::ImageView(kit::Image::named(QStringLiteral("strategy_report_top_bg_cn")));
    topImageView->setContentMode(kit::ContentMode::ScaleAspectFill);
    topImageView->setClipsToBounds(true);
    gradientView = new kit::GradientView;
    gradientView->setColors({GlobalPicker::reportFadeStart(), GlobalPicker::reportFadeEnd()});
    gradientView->setLocations({0, 1});
    gradientView->setStartPoint({0.5, 0});
    // The colour change is over after the top quarter of the view, 396 / 4 = 99 design units.
    gradientView->setEndPoint({0.5, 0.25});
    // Decided once: the fade into the dark page shows only when made in the dark theme.
    gradientView->setHidden(kit::Theme::index() == 1);
    listView = new BVStrategyReportProductListView;
    contentView = new BVStrategyReportProductContentView;
    pictureTitleLabel = new kit::Label(QStringLiteral("策略报告"));
    pictureTitleLabel->setFont(appFont(scaledToWidth(kReportTop.pictureTitleFontSize), kit::FontWeight::Bold));
    pictureTitleLabel->setTextColor(GlobalPicker::reportPictureTitle());
    pictureTitleLabel->setAdjustsFontSizeToFitWidth(true);
    // Together with the width limit below, a long title shrinks to no less than half its size, 34
    // down to 17, before it runs out of room.
    pictureTitleLabel->setMinimumScaleFactor(0.5);
    // Later views lie over earlier ones, so the cards must come after the picture and the fade.
    for (kit::View* v : std::initializer_list<kit::View*>{topImageView, pictureTitleLabel, gradientView, listView, contentView})
        addSubview(v);
    pictureTitleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kReportTop.pictureTitleInset));
        make.width().lessThanOrEqualTo(screenWidth() - 2 * scaledToWidth(kReportTop.pictureTitleInset));
        make.top().equalToSuperview().offset(scaledToWidth(kReportTop.pictureTitleTop));
    });
    topImageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.height().equalTo(scaledToWidth(kReportTop.pictureHeight));
    });
    gradientView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalToSuperview().offset(scaledToWidth(kReportTop.fadeTop));
        make.height().equalTo(scaledToWidth(kReportTop.fadeHeight));
    });
    listView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kReportCard.cardSide));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kReportCard.cardSide));
        make.top().equalToSuperview().offset(scaledToWidth(kReportTop.listTop));
        make.height().equalTo(scaledToWidth(kReportTop.listHeight));
    });
    // No height or bottom is set: the card's own constraints give its height, and this is what
    // makes the header's height variable.
    contentView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kReportCard.cardSide));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kReportCard.cardSide));
        make.top().equalTo(listView->anchors().bottom()).offset(scaledToWidth(kReportTop.summaryCardGap));
    });
}

// Works on a local header that is destroyed on return, so no header on screen is touched. The
// frame has to be set before the layout, because the width decides how the summary wraps.
double BVStrategyReportHeaderView::fittedHeight(double width) {
    BVStrategyReportHeaderView header;
    header.setFrame({0, 0, width, scaledToWidth(kReportTop.measureHeight)});
    header.layoutIfNeeded();
    // The card is a direct child, so its bottom is already the distance from the header's top,
    // with everything above it included. Rounding up, say 893.2 to 894, keeps the last fraction of
    // the card from being cut off.
    return std::ceil(header.contentView->frame().bottom());
}

#include "moc_BVStrategyReportHeaderView.cpp"
