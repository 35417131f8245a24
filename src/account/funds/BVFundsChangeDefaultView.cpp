#include "account/funds/BVFundsChangeDefaultView.h"

#include "account/funds/BVFundsAmountText.h"
#include "account/funds/BVFundsChangeRowParts.h"
#include "account/palette/AccountPalette.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/ThemedLabel.h"
#include "base/screen/OwningViewController.h"
#include "base/screen/BVDetailViews.h"
#include "foundation/GlobalPicker.h"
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

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QPointer>
#include <QUrl>
#include <algorithm>

using BVFundsChangeRowParts::placeRow;

BVFundsChangeDefaultView::BVFundsChangeDefaultView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    m_titleLabel = makeThemedLabel(12, kit::FontWeight::Regular, 0.6);
    m_titleLabel->setNumberOfLines(0);
    m_valueLabel = makeThemedLabel(12, kit::FontWeight::Regular, 1);
    m_lineView = new kit::View;
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeRowSeparator());
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_valueLabel, m_lineView}) addSubview(view);
}

void BVFundsChangeDefaultView::setValue(const QString& value) {
    m_valueLabel->setText(value);
    setNeedsLayout();
}

// The title gives way to the value: the value keeps its width, the title wraps in what is left.
double BVFundsChangeDefaultView::rowHeight(double width) const {
    const double value = m_valueLabel->intrinsicContentSize().width();
    const double titleWidth = std::max(scaledToWidth(40), width - scaledToWidth(16 + 10 + 16) - value);
    return m_titleLabel->sizeThatFits({titleWidth, 1e6}).height() + scaledToWidth(20);
}

void BVFundsChangeDefaultView::layoutSubviews() {
    const double width = bounds().width();
    const double height = bounds().height();
    m_titleLabel->setFont(appFont(scaledToWidth(12)));
    m_valueLabel->setFont(appFont(scaledToWidth(12)));
    const QSizeF value = m_valueLabel->intrinsicContentSize();
    const double valueWidth = std::min(value.width(), std::max(0.0, width - scaledToWidth(16 + 10 + 16 + 40)));
    const double titleWidth = std::max(0.0, width - scaledToWidth(16 + 10 + 16) - valueWidth);
    placeRow(m_titleLabel, {scaledToWidth(16), scaledToWidth(10), titleWidth, std::max(0.0, height - scaledToWidth(20))}, width);
    placeRow(m_valueLabel, {width - scaledToWidth(16) - valueWidth, (height - value.height()) / 2, valueWidth, value.height()}, width);
    const double hairline = 0.5;  // one pixel at the 2x pictures
    m_lineView->setFrame({scaledToWidth(16), height - 0.2 - hairline, std::max(0.0, width - scaledToWidth(32)), hairline});
}

BVFundsChangeDefaultView* lazyFundsChangeRow(const QString& key, BVFundsChangeDefaultView*& field) {
    if (field) return field;
    field = new BVFundsChangeDefaultView;
    field->titleLabel()->setText(sys::localized(key) + QStringLiteral(":"));
    field->lineView()->setHidden(false);
    return field;
}

#include "moc_BVFundsChangeDefaultView.cpp"
