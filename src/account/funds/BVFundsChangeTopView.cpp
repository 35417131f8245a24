#include "account/funds/BVFundsChangeTopView.h"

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
#include "foundation/palette/StateColors.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QPointer>
#include <QUrl>
#include <algorithm>

namespace {
// Design lengths of the change's title and amount.
struct FundsChangeTopStyle {
    double titleFont = Design::subtitleFont;
    double amountFont = 20;
    double sideInset = Design::sideInset; // the title from the view's sides
    double verticalPad = 20;    // above the title and under the amount
    double amountGap = 16;      // between the title and the amount
};
constexpr FundsChangeTopStyle kFundsChangeTop;
} // namespace

BVFundsChangeTopView::BVFundsChangeTopView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_titleLabel = makeThemedLabel(kFundsChangeTop.titleFont, kit::FontWeight::Medium, 1);
    m_titleLabel->setNumberOfLines(0);
    m_amountLabel = new kit::Label;
    m_amountLabel->setFont(appFont(scaledToWidth(kFundsChangeTop.amountFont), kit::FontWeight::Medium));
    m_amountLabel->setTextColor(GlobalPicker::profitGreen());
    addSubview(m_titleLabel);
    addSubview(m_amountLabel);
}

void BVFundsChangeTopView::setTitle(const QString& title) {
    m_titleLabel->setText(title);
    setNeedsLayout();
}

void BVFundsChangeTopView::setAmount(const QString& amount) {
    const BVFundsAmountText text = BVFundsAmountText::of(amount);
    m_amountLabel->setText(text.text);
    m_amountLabel->setTextColor(text.color);
    setNeedsLayout();
}

double BVFundsChangeTopView::rowHeight(double width) const {
    const auto& st = kFundsChangeTop;
    const double title = m_titleLabel->sizeThatFits({std::max(0.0, width - scaledToWidth(2 * st.sideInset)), 1e6}).height();
    return scaledToWidth(st.verticalPad) + title + scaledToWidth(st.amountGap) + m_amountLabel->intrinsicContentSize().height() +
           scaledToWidth(st.verticalPad);
}

void BVFundsChangeTopView::layoutSubviews() {
    const double width = bounds().width();
    const auto& st = kFundsChangeTop;
    m_titleLabel->setFont(appFont(scaledToWidth(st.titleFont), kit::FontWeight::Medium));
    m_amountLabel->setFont(appFont(scaledToWidth(st.amountFont), kit::FontWeight::Medium));
    const double titleWidth = std::max(0.0, width - scaledToWidth(2 * st.sideInset));
    const double title = m_titleLabel->sizeThatFits({titleWidth, 1e6}).height();
    m_titleLabel->setFrame({scaledToWidth(st.sideInset), scaledToWidth(st.verticalPad), titleWidth, title});
    const QSizeF amount = m_amountLabel->intrinsicContentSize();
    const double amountTop = scaledToWidth(st.verticalPad) + title + scaledToWidth(st.amountGap);
    m_amountLabel->setFrame({(width - amount.width()) / 2, amountTop, amount.width(), amount.height()});
}

#include "moc_BVFundsChangeTopView.cpp"
