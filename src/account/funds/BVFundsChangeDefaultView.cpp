/*
 * Lays out a caption on the left, a value on the right and a thin separator at the foot, and tells
 * the owner how tall the row must be. rowHeight measures the caption in the width the value leaves
 * it, and layoutSubviews then splits the given frame by the same style lengths, so the two must
 * change together. Subclasses fill the same labels and may replace the layout. lazyFundsChangeRow
 * makes plain rows that need nothing but a caption.
 */
#include "account/funds/BVFundsChangeDefaultView.h"

#include "account/funds/BVFundsAmountText.h"
#include "account/funds/BVFundsChangeRowParts.h"
#include "account/palette/AccountPalette.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/ThemedLabel.h"
#include "base/screen/OwningViewController.h"
#include "base/screen/BVDetailViews.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QPointer>
#include <QUrl>
#include <algorithm>

using BVFundsChangeRowParts::placeRow;

namespace {
// Design lengths of a caption and value row.
struct FundsChangeRowStyle {
    double font = 12;
    double sideInset = Design::sideInset; // the texts and the separator from the row's sides
    double verticalPad = 10;      // above and below the caption
    double columnGap = 10;        // the least gap between the caption and the value
    double minTitleWidth = 40;    // the caption keeps at least this
};
constexpr FundsChangeRowStyle kFundsChangeRow;

// Unscaled: the separator's thickness (one pixel at the 2x pictures) and its lift off the bottom.
constexpr double kFundsRowHairline = 0.5;
constexpr double kFundsRowHairlineLift = 0.2;
// Every row's separator, found by this tag.
constexpr int kFundsRowSeparatorTag = 100;
} // namespace

// The labels and the separator exist once this constructor is done, so a subclass can set its
// caption in its own constructor. Zero lines on the caption means no limit, which is what lets it
// wrap.
BVFundsChangeDefaultView::BVFundsChangeDefaultView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    m_titleLabel = makeThemedLabel(kFundsChangeRow.font, kit::FontWeight::Regular, 0.6);
    m_titleLabel->setNumberOfLines(0);
    m_valueLabel = makeThemedLabel(kFundsChangeRow.font, kit::FontWeight::Regular, 1);
    m_lineView = new kit::View;
    m_lineView->setTag(kFundsRowSeparatorTag);
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeRowSeparator());
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_valueLabel, m_lineView}) addSubview(view);
}

void BVFundsChangeDefaultView::setValue(const QString& value) {
    m_valueLabel->setText(value);
    setNeedsLayout();
}

// The title gives way to the value: the value keeps its width, the title wraps in what is left.
double BVFundsChangeDefaultView::rowHeight(double width) const {
    // With a scale of one, a row 300 wide and insets and gap of 40 together, a value 100 wide
    // leaves the caption 160. A value 250 wide would leave 10, so the caption is measured at its
    // least width of 40 instead.
    const double value = m_valueLabel->intrinsicContentSize().width();
    const auto& st = kFundsChangeRow;
    const double titleWidth = std::max(scaledToWidth(st.minTitleWidth), width - scaledToWidth(st.sideInset + st.columnGap + st.sideInset) - value);
    // The height of 1e6 stands for no limit, so every wrapped line counts. The padding added here
    // is what layoutSubviews takes off again.
    return m_titleLabel->sizeThatFits({titleWidth, 1e6}).height() + scaledToWidth(2 * st.verticalPad);
}

void BVFundsChangeDefaultView::layoutSubviews() {
    const double width = bounds().width();
    const double height = bounds().height();
    const auto& st = kFundsChangeRow;
    // The fonts come first because the value is measured with them just below.
    m_titleLabel->setFont(appFont(scaledToWidth(st.font)));
    m_valueLabel->setFont(appFont(scaledToWidth(st.font)));
    const QSizeF value = m_valueLabel->intrinsicContentSize();
    const double columns = st.sideInset + st.columnGap + st.sideInset;
    // The value keeps its own width until the caption would drop under its least width. In the 300
    // wide row with 40 of insets and gap, a value of 250 is cut to 220 and the caption gets the
    // remaining 40, the width rowHeight measured it at. The zero bounds keep a very narrow row
    // from getting negative widths.
    const double valueWidth = std::min(value.width(), std::max(0.0, width - scaledToWidth(columns + st.minTitleWidth)));
    const double titleWidth = std::max(0.0, width - scaledToWidth(columns) - valueWidth);
    placeRow(m_titleLabel, {scaledToWidth(st.sideInset), scaledToWidth(st.verticalPad), titleWidth, std::max(0.0, height - scaledToWidth(2 * st.verticalPad))}, width);
    placeRow(m_valueLabel, {width - scaledToWidth(st.sideInset) - valueWidth, (height - value.height()) / 2, valueWidth, value.height()}, width);
    // In a row 40 tall the separator runs from 39.3 to 39.8, just inside the bottom edge.
    m_lineView->setFrame({scaledToWidth(st.sideInset), height - kFundsRowHairlineLift - kFundsRowHairline,
                          std::max(0.0, width - scaledToWidth(2 * st.sideInset)), kFundsRowHairline});
}

// `field` must start as null, since a pointer already set is returned as it is and `key` is then
// ignored. The new row has no parent: the caller has to add it to a view.
BVFundsChangeDefaultView* lazyFundsChangeRow(const QString& key, BVFundsChangeDefaultView*& field) {
    if (field) return field;
    field = new BVFundsChangeDefaultView;
    field->titleLabel()->setText(sys::localized(key) + QStringLiteral(":"));
    field->lineView()->setHidden(false);
    return field;
}

#include "moc_BVFundsChangeDefaultView.cpp"
