#include "trade/indicators/BVLScreenIndicatorDisplayCell.h"

#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "chart/model/PixelCeil.h"
#include "foundation/GlobalPicker.h"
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
// offset from the content's centre and its scale.
constexpr double kGripPastContent = 27;
constexpr double kLinePastContent = 47;
constexpr double kSwitchCentreOffset = 23.5;
constexpr double kDisplaySwitchScale = 0.8;

} // namespace

BVLScreenIndicatorDisplayCell::BVLScreenIndicatorDisplayCell(const QString& reuseIdentifier)
    : kit::TableViewCell(reuseIdentifier), m_titleLabel(new kit::Label), m_compositorImageView(new kit::ImageView), m_stateSwitch(new kit::Switch),
      m_lineView(BVIndicatorLandscape::hairline()) {
    setSelectionStyle(kit::CellSelectionStyle::None);
    setBackgroundColor(kit::colors::clear());
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_compositorImageView->setImage(kit::Image::named(QStringLiteral("kline_type_compositor")));
    m_stateSwitch->setOnTintColor(GlobalPicker::themeBlueColor());
    m_stateSwitch->setScale(kDisplaySwitchScale);
    for (kit::View* v : {static_cast<kit::View*>(m_titleLabel), static_cast<kit::View*>(m_compositorImageView),
                         static_cast<kit::View*>(m_stateSwitch), m_lineView})
        contentView()->addSubview(v);
    m_stateSwitch->addAction(kit::ControlEvent::ValueChanged, [this] {
        if (stateSwitchAction) stateSwitchAction(m_key, m_stateSwitch->isOn());
    });
}

void BVLScreenIndicatorDisplayCell::setKey(const QString& key, bool isOn) {
    m_key = key;
    m_titleLabel->setText(key);
    m_stateSwitch->setOn(isOn);
    setNeedsLayout();
}

void BVLScreenIndicatorDisplayCell::layoutSubviews() {
    kit::TableViewCell::layoutSubviews();
    const auto s = [](double v) { return scaledToWidth(v); };
    const DisplayCellStyle& st = kDisplayCell;
    const QRectF b = bounds();
    const double midY = b.height() / 2;
    // The content ends where the table's reorder control begins.
    const double contentEnd = b.width() - kReorderGripWidth;
    m_titleLabel->setFont(appFont(s(st.titleFontSize), kit::FontWeight::Medium));
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    m_titleLabel->setFrame(QRectF(s(st.leading), midY - title.height() / 2, title.width(), title.height()));
    const double grip = s(st.gripSide);
    m_compositorImageView->setFrame(QRectF(contentEnd + kGripPastContent - grip, midY - grip / 2, grip, grip));
    const QSizeF sw = m_stateSwitch->intrinsicContentSize();
    m_stateSwitch->setFrame(QRectF(contentEnd / 2 + kSwitchCentreOffset - sw.width() / 2, midY - sw.height() / 2, sw.width(), sw.height()));
    const double hairline = 1.0 / ChartScreen::scale();
    m_lineView->setFrame(QRectF(s(st.leading), b.height() - hairline, contentEnd + kLinePastContent - s(st.leading), hairline));
    if (isInterfaceRightToLeft()) mirrorSubviews(contentView(), b.width());
}

#include "moc_BVLScreenIndicatorDisplayCell.cpp"
