#include "account/funds/BVFundsChangeRows.h"

#include "account/funds/BVFundsAmountText.h"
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

namespace {

double rowScaled(double v) { return scaledToWidth(v); }

QString titled(const char* key) { return sys::localized(QString::fromUtf8(key)) + QStringLiteral(":"); }

// Places a left-to-right frame, mirrored in a right-to-left interface.
void placeRow(kit::View* view, const QRectF& frame, double width) {
    view->setFrame(isInterfaceRightToLeft() ? QRectF(width - frame.right(), frame.y(), frame.width(), frame.height()) : frame);
}

} // namespace

BVFundsChangeDefaultView::BVFundsChangeDefaultView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    m_titleLabel = makeThemedLabel(12, kit::FontWeight::Regular, 0.6);
    m_titleLabel->setNumberOfLines(0);
    m_valueLabel = makeThemedLabel(12, kit::FontWeight::Regular, 1);
    m_lineView = new kit::View;
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeTextPrimary().withAlpha(0.1));
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_valueLabel, m_lineView}) addSubview(view);
}

void BVFundsChangeDefaultView::setValue(const QString& value) {
    m_valueLabel->setText(value);
    setNeedsLayout();
}

// The title gives way to the value: the value keeps its width, the title wraps in what is left.
double BVFundsChangeDefaultView::rowHeight(double width) const {
    const double value = m_valueLabel->intrinsicContentSize().width();
    const double titleWidth = std::max(rowScaled(40), width - rowScaled(16 + 10 + 16) - value);
    return m_titleLabel->sizeThatFits({titleWidth, 1e6}).height() + rowScaled(20);
}

void BVFundsChangeDefaultView::layoutSubviews() {
    const double width = bounds().width();
    const double height = bounds().height();
    m_titleLabel->setFont(appFont(rowScaled(12)));
    m_valueLabel->setFont(appFont(rowScaled(12)));
    const QSizeF value = m_valueLabel->intrinsicContentSize();
    const double valueWidth = std::min(value.width(), std::max(0.0, width - rowScaled(16 + 10 + 16 + 40)));
    const double titleWidth = std::max(0.0, width - rowScaled(16 + 10 + 16) - valueWidth);
    placeRow(m_titleLabel, {rowScaled(16), rowScaled(10), titleWidth, std::max(0.0, height - rowScaled(20))}, width);
    placeRow(m_valueLabel, {width - rowScaled(16) - valueWidth, (height - value.height()) / 2, valueWidth, value.height()}, width);
    const double hairline = 0.5;  // one pixel at the 2x pictures
    m_lineView->setFrame({rowScaled(16), height - 0.2 - hairline, std::max(0.0, width - rowScaled(32)), hairline});
}

BVFundsChangeAmountView::BVFundsChangeAmountView(QWidget* parent) : BVFundsChangeDefaultView(parent) {
    m_titleLabel->setText(titled("账变金额"));
    m_titleLabel->setNumberOfLines(1);
}

void BVFundsChangeAmountView::setAmount(const QString& amount) {
    const BVFundsAmountText text = BVFundsAmountText::of(amount);
    m_valueLabel->setText(text.text);
    m_valueLabel->setTextColor(text.color);
    setNeedsLayout();
}

BVFundsChangeTypeView::BVFundsChangeTypeView(QWidget* parent) : BVFundsChangeDefaultView(parent) {
    m_titleLabel->setText(titled("类型"));
    m_lineView->setTag(100);
}

QString BVFundsChangeTypeView::typeValue(const BVFundsDetailModel& model) {
    const QString& mark = model.markType;
    if (mark == QLatin1String("1") || mark == QLatin1String("2") || mark == QLatin1String("3"))
        return model.order ? model.order->qhname : QString();
    if (mark == QLatin1String("4")) return model.order ? model.order->paytypeText : QString();
    if (mark == QLatin1String("5")) return model.coupon ? model.coupon->name : QString();
    if (mark == QLatin1String("6")) return sys::localized(QStringLiteral("佣金划转"));
    if (mark == QLatin1String("7")) {
        if (!model.order) return QStringLiteral("-");
        const BVWithdrawalRecordWalletContent& wallet = model.order->walletContent;
        if (!wallet.bank.isEmpty()) return model.order->walletTypeName + QStringLiteral("-") + wallet.bank;
        if (!wallet.network.isEmpty()) return model.order->walletTypeName + QStringLiteral("-") + wallet.network;
        return model.order->walletTypeName;
    }
    return QString();
}

void BVFundsChangeTypeView::setModel(const BVFundsDetailModel& model) { setValue(typeValue(model)); }

BVFundsChangeTopView::BVFundsChangeTopView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_titleLabel = makeThemedLabel(16, kit::FontWeight::Medium, 1);
    m_titleLabel->setNumberOfLines(0);
    m_amountLabel = new kit::Label;
    m_amountLabel->setFont(appFont(rowScaled(20), kit::FontWeight::Medium));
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
    const double title = m_titleLabel->sizeThatFits({std::max(0.0, width - rowScaled(32)), 1e6}).height();
    return rowScaled(20) + title + rowScaled(16) + m_amountLabel->intrinsicContentSize().height() + rowScaled(20);
}

void BVFundsChangeTopView::layoutSubviews() {
    const double width = bounds().width();
    m_titleLabel->setFont(appFont(rowScaled(16), kit::FontWeight::Medium));
    m_amountLabel->setFont(appFont(rowScaled(20), kit::FontWeight::Medium));
    const double titleWidth = std::max(0.0, width - rowScaled(32));
    const double title = m_titleLabel->sizeThatFits({titleWidth, 1e6}).height();
    m_titleLabel->setFrame({rowScaled(16), rowScaled(20), titleWidth, title});
    const QSizeF amount = m_amountLabel->intrinsicContentSize();
    m_amountLabel->setFrame({(width - amount.width()) / 2, rowScaled(20) + title + rowScaled(16), amount.width(), amount.height()});
}

BVFundsChangeRelevanceView::BVFundsChangeRelevanceView(QWidget* parent) : BVFundsChangeDefaultView(parent) {
    m_titleLabel->setText(titled("关联订单"));
    m_arrowImageView = makeBlueArrowImageView();
    addSubview(m_arrowImageView);
    auto* tap = new kit::TapGestureRecognizer;
    QPointer<BVFundsChangeRelevanceView> weak(this);
    tap->addAction([weak](kit::GestureRecognizer* recognizer) {
        if (weak && recognizer->state() == kit::GestureRecognizer::State::Ended) weak->openRelatedRecord();
    });
    addGestureRecognizer(tap);
}

void BVFundsChangeRelevanceView::setModel(const BVFundsDetailModel& model) {
    m_modelValue = model;
    setValue(model.ordersn);
}

QString BVFundsChangeRelevanceView::relatedRecordRoute(const BVFundsDetailModel& model) {
    const BVFundsOrderModel order = model.order.value_or(BVFundsOrderModel());
    const auto route = [](const char* address, const QString& value) {
        return QString::fromLatin1(address) + QStringLiteral("?a=") + QString::fromUtf8(QUrl::toPercentEncoding(value));
    };
    const QString& mark = model.markType;
    if (mark == QLatin1String("1") || mark == QLatin1String("2") || mark == QLatin1String("3")) {
        const QString& type = model.typeName;
        if (type == QLatin1String("1") || type == QLatin1String("3")) return route("bv://position/history/detail", order.ordersn);
        if (type == QLatin1String("2"))
            return route(model.positionStatus == QLatin1String("1") ? "bv://position/history/detail" : "bv://position/order/detail",
                         order.ordersn);
        return QString();
    }
    if (mark == QLatin1String("4")) return route("bv://account/deposit/record/detail", order.id);
    if (mark == QLatin1String("5") || mark == QLatin1String("6")) return route("bv://account/deposit/record/other/detail", model.id);
    if (mark == QLatin1String("7")) return route("bv://account/withdraw/record/detail", order.id);
    if (model.positionStatus == QLatin1String("1")) return route("bv://position/history/detail", order.ordersn);
    return QString();
}

void BVFundsChangeRelevanceView::openRelatedRecord() {
    if (!m_modelValue) return;
    const QString address = relatedRecordRoute(*m_modelValue);
    const QString& mark = m_modelValue->markType;
    if (address.isEmpty() && (mark == QLatin1String("1") || mark == QLatin1String("2") || mark == QLatin1String("3")))
        qDebug().noquote() << "default";
    kit::ViewController* owner = owningViewController(this);
    if (!address.isEmpty()) BVURLNavigator::shared().open(address, owner ? owner->navigationController() : nullptr);
    static const QStringList kinds{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                   QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")};
    if (!kinds.contains(mark)) qDebug().noquote() << QStringLiteral("类型不存在:") + mark;
}

void BVFundsChangeRelevanceView::layoutSubviews() {
    const double width = bounds().width();
    const double height = bounds().height();
    const double arrow = rowScaled(10);
    const QSizeF value = m_valueLabel->intrinsicContentSize();
    const double valueRight = width - rowScaled(16) - arrow - 2;
    const double valueWidth = std::min(value.width(), std::max(0.0, valueRight - rowScaled(16 + 10 + 40)));
    const double titleWidth = std::max(0.0, valueRight - valueWidth - rowScaled(10) - rowScaled(16));
    placeRow(m_titleLabel, {rowScaled(16), rowScaled(10), titleWidth, std::max(0.0, height - rowScaled(20))}, width);
    placeRow(m_valueLabel, {valueRight - valueWidth, (height - value.height()) / 2, valueWidth, value.height()}, width);
    placeRow(m_arrowImageView, {width - rowScaled(16) - arrow, (height - arrow) / 2, arrow, arrow}, width);
    const double hairline = 0.5;  // one pixel at the 2x pictures
    m_lineView->setFrame({rowScaled(16), height - 0.2 - hairline, std::max(0.0, width - rowScaled(32)), hairline});
}

BVFundsChangeOrderIdView::BVFundsChangeOrderIdView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_titleLabel = makeThemedLabel(12, kit::FontWeight::Regular, 0.6);
    m_titleLabel->setText(titled("订单ID"));
    m_valueLabel = makeThemedLabel(12, kit::FontWeight::Regular, 1);
    m_copyButton = new kit::Button;
    if (kit::Image::exists(QStringLiteral("trade_copy")))
        m_copyButton->setBackgroundImage(kit::Image::named(QStringLiteral("trade_copy")).withTintColor(GlobalPicker::themeBlueColor()));
    setHitAreaInsets(m_copyButton, {rowScaled(10), rowScaled(16), rowScaled(10), rowScaled(16)});
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_valueLabel, m_copyButton}) addSubview(view);
    QPointer<BVFundsChangeOrderIdView> weak(this);
    m_copyButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) weak->copyOrderId();
    }).disposed(objectDisposeBag(this));
}

void BVFundsChangeOrderIdView::setValue(const QString& value) {
    m_valueLabel->setText(value);
    setNeedsLayout();
}

void BVFundsChangeOrderIdView::copyOrderId() {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(m_valueLabel->text());
    BVProgressHUD::show(0, sys::localized(QStringLiteral("复制成功")));
}

void BVFundsChangeOrderIdView::layoutSubviews() {
    const double width = bounds().width();
    const double height = bounds().height();
    m_titleLabel->setFont(appFont(rowScaled(12)));
    m_valueLabel->setFont(appFont(rowScaled(12)));
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    const QSizeF value = m_valueLabel->intrinsicContentSize();
    const double icon = rowScaled(12);
    const double valueX = rowScaled(16) + title.width() + rowScaled(2);
    const double valueWidth = std::min(value.width(), std::max(0.0, width - valueX - rowScaled(4) - icon - rowScaled(16)));
    placeRow(m_titleLabel, {rowScaled(16), (height - title.height()) / 2, title.width(), title.height()}, width);
    placeRow(m_valueLabel, {valueX, (height - value.height()) / 2, valueWidth, value.height()}, width);
    placeRow(m_copyButton, {valueX + valueWidth + rowScaled(4), (height - icon) / 2, icon, icon}, width);
}

BVFundsChangeDefaultView* lazyFundsChangeRow(const QString& key, BVFundsChangeDefaultView*& field) {
    if (field) return field;
    field = new BVFundsChangeDefaultView;
    field->titleLabel()->setText(sys::localized(key) + QStringLiteral(":"));
    field->lineView()->setHidden(false);
    return field;
}

#include "moc_BVFundsChangeRows.cpp"
