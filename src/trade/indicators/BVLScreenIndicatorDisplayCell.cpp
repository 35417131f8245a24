#include "trade/indicators/BVLScreenIndicatorDisplayCell.h"

#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "chart/model/PixelCeil.h"
#include "kit/Color.h"
#include "kit/control/Switch.h"
#include "kit/image/ImageView.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "trade/indicators/BVIndicatorLandscapeParts.h"
#include "trade/indicators/BVIndicatorRowCells.h"
#include "trade/palette/TradePalette.h"

namespace {

// Design lengths of a display page row, scaled to the screen width where used.
struct DisplayCellStyle {
    double titleFontSize = 13;
    double leading = 14;     // the title and the separator from the row's leading edge
    double gripSide = 22;
};
constexpr DisplayCellStyle kDisplayCell;

// Unscaled: how far past the content's end the grip's and the separator's ends reach (the grip
// over the reorder control, the separator under it to the list's clipped edge), the switch's
// offset from the content's centre.
constexpr double kGripPastContent = 27;
constexpr double kLinePastContent = 47;
constexpr double kSwitchCentreOffset = 23.5;

} // namespace

BVLScreenIndicatorDisplayCell::BVLScreenIndicatorDisplayCell(const QString& reuseIdentifier)
    : BVIndicatorSwitchRowCell(reuseIdentifier, BVIndicatorLandscape::hairline()) {
    setBackgroundColor(kit::colors::clear());
}

void BVLScreenIndicatorDisplayCell::layoutSubviews() {
    kit::TableViewCell::layoutSubviews();
    const DisplayCellStyle& st = kDisplayCell;
    const QRectF b = bounds();
    const double midY = b.height() / 2;
    // The content ends where the table's reorder control begins.
    const double contentEnd = b.width() - kReorderGripWidth;
    titleLabel()->setFont(appFont(scaledToWidth(st.titleFontSize), kit::FontWeight::Medium));
    const QSizeF title = titleLabel()->intrinsicContentSize();
    titleLabel()->setFrame(QRectF(scaledToWidth(st.leading), midY - title.height() / 2, title.width(), title.height()));
    const double grip = scaledToWidth(st.gripSide);
    compositorImageView()->setFrame(QRectF(contentEnd + kGripPastContent - grip, midY - grip / 2, grip, grip));
    const QSizeF sw = stateSwitch()->intrinsicContentSize();
    stateSwitch()->setFrame(QRectF(contentEnd / 2 + kSwitchCentreOffset - sw.width() / 2, midY - sw.height() / 2, sw.width(), sw.height()));
    const double hairline = 1.0 / ChartScreen::scale();
    lineView()->setFrame(QRectF(scaledToWidth(st.leading), b.height() - hairline, contentEnd + kLinePastContent - scaledToWidth(st.leading), hairline));
    if (isInterfaceRightToLeft()) mirrorSubviews(contentView(), b.width());
}

#include "moc_BVLScreenIndicatorDisplayCell.cpp"
