/*
 * Shows the order number of a funds change with an arrow, and opens the record behind the change
 * on a tap. setModel keeps the whole record as well as showing its number, because
 * relatedRecordRoute needs several of its fields to choose an address. A tap leads to
 * openRelatedRecord, which asks for that address and passes it to the navigator when there is one.
 * The layout replaces the base row's to make room for the arrow.
 */
#include "account/funds/BVFundsChangeRelevanceView.h"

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

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QPointer>
#include <QUrl>
#include <algorithm>

using BVFundsChangeRowParts::placeRow;
using BVFundsChangeRowParts::titled;

namespace {
// Design lengths of the related-record row.
struct FundsRelevanceStyle {
    double sideInset = Design::sideInset; // the texts, the arrow and the separator from the row's sides
    double verticalPad = 10;      // above and below the caption
    double columnGap = 10;        // the least gap between the caption and the value
    double minTitleWidth = 40;    // the caption keeps at least this
    double arrowSide = 10;
};
constexpr FundsRelevanceStyle kFundsRelevance;

// Unscaled: the value's gap to the arrow, the separator's thickness (one pixel at the 2x pictures)
// and its lift off the bottom.
constexpr double kRelevanceArrowGap = 2;
// The same figures as in the default row, so this separator lines up with those of the other rows;
// change them together.
constexpr double kRelevanceHairline = 0.5;
constexpr double kRelevanceHairlineLift = 0.2;
} // namespace

BVFundsChangeRelevanceView::BVFundsChangeRelevanceView(QWidget* parent) : BVFundsChangeDefaultView(parent) {
    m_titleLabel->setText(titled("关联订单"));
    m_arrowImageView = makeBlueArrowImageView();
    addSubview(m_arrowImageView);
    auto* tap = new kit::TapGestureRecognizer;
    QPointer<BVFundsChangeRelevanceView> weak(this);
    tap->addAction([weak](kit::GestureRecognizer* recognizer) {
        // The recognizer may report several states during one touch; acting on the end alone opens
        // the record once per tap.
        if (weak && recognizer->state() == kit::GestureRecognizer::State::Ended) weak->openRelatedRecord();
    });
    addGestureRecognizer(tap);
}

// The label is for display only. The address is worked out from the kept record at the time of the
// tap.
void BVFundsChangeRelevanceView::setModel(const BVFundsDetailModel& model) {
    m_modelValue = model;
    setValue(model.ordersn);
}

QString BVFundsChangeRelevanceView::relatedRecordRoute(const BVFundsDetailModel& model) {
    // A change without an order works with a default one, so the branches below can read its
    // fields unchecked.
    const BVFundsOrderModel order = model.order.value_or(BVFundsOrderModel());
    const auto route = [](const char* address, const QString& value) {
        // Encoding keeps characters such as "&" and "/" inside the one parameter: "A/1&b" becomes
        // "A%2F1%26b".
        return QString::fromLatin1(address) + QStringLiteral("?a=") + QString::fromUtf8(QUrl::toPercentEncoding(value));
    };
    const QString& mark = model.markType;
    // These three marks are settled completely in this block. A type other than "1", "2" or "3"
    // returns empty here and does not reach the positionStatus test at the end.
    if (mark == QLatin1String("1") || mark == QLatin1String("2") || mark == QLatin1String("3")) {
        const QString& type = model.typeName;
        if (type == QLatin1String("1") || type == QLatin1String("3")) return route("bv://position/history/detail", order.ordersn);
        if (type == QLatin1String("2"))
            return route(model.positionStatus == QLatin1String("1") ? "bv://position/history/detail" : "bv://position/order/detail",
                         order.ordersn);
        return QString();
    }
    if (mark == QLatin1String("4")) return route("bv://account/deposit/record/detail", order.id);
    // These two marks pass the id of the change itself; the other branches take theirs from the
    // order.
    if (mark == QLatin1String("5") || mark == QLatin1String("6")) return route("bv://account/deposit/record/other/detail", model.id);
    if (mark == QLatin1String("7")) return route("bv://account/withdraw/record/detail", order.id);
    // Reached only by marks outside "1" to "7": they still open a position when positionStatus is
    // "1".
    if (model.positionStatus == QLatin1String("1")) return route("bv://position/history/detail", order.ordersn);
    return QString();
}

void BVFundsChangeRelevanceView::openRelatedRecord() {
    // A tap before the first record has arrived does nothing.
    if (!m_modelValue) return;
    const QString address = relatedRecordRoute(*m_modelValue);
    const QString& mark = m_modelValue->markType;
    // For these marks an empty address means that typeName was none of the three known types.
    if (address.isEmpty() && (mark == QLatin1String("1") || mark == QLatin1String("2") || mark == QLatin1String("3")))
        qDebug().noquote() << "default";
    // The row may not belong to a controller, in which case the navigator gets null.
    kit::ViewController* owner = owningViewController(this);
    if (!address.isEmpty()) BVURLNavigator::shared().open(address, owner ? owner->navigationController() : nullptr);
    static const QStringList kinds{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                   QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")};
    // Checked apart from the address, so an unknown mark is logged even when positionStatus gave
    // it a page to open.
    if (!kinds.contains(mark)) qDebug().noquote() << QStringLiteral("类型不存在:") + mark;
}

void BVFundsChangeRelevanceView::layoutSubviews() {
    const double width = bounds().width();
    const double height = bounds().height();
    const auto& st = kFundsRelevance;
    const double arrow = scaledToWidth(st.arrowSide);
    const QSizeF value = m_valueLabel->intrinsicContentSize();
    // The value ends just before the arrow. With a scale of one, a row of 300 and insets of 14,
    // the arrow starts at 276 and the value ends at 274. The value may then take 210 at most,
    // which leaves the caption its least width of 40 after the gap of 10.
    const double valueRight = width - scaledToWidth(st.sideInset) - arrow - kRelevanceArrowGap;
    const double valueWidth = std::min(value.width(), std::max(0.0, valueRight - scaledToWidth(st.sideInset + st.columnGap + st.minTitleWidth)));
    const double titleWidth = std::max(0.0, valueRight - valueWidth - scaledToWidth(st.columnGap) - scaledToWidth(st.sideInset));
    placeRow(m_titleLabel, {scaledToWidth(st.sideInset), scaledToWidth(st.verticalPad), titleWidth, std::max(0.0, height - scaledToWidth(2 * st.verticalPad))}, width);
    placeRow(m_valueLabel, {valueRight - valueWidth, (height - value.height()) / 2, valueWidth, value.height()}, width);
    placeRow(m_arrowImageView, {width - scaledToWidth(st.sideInset) - arrow, (height - arrow) / 2, arrow, arrow}, width);
    // The base layout is not called, so the separator has to be placed here too.
    m_lineView->setFrame({scaledToWidth(st.sideInset), height - kRelevanceHairlineLift - kRelevanceHairline,
                          std::max(0.0, width - scaledToWidth(2 * st.sideInset)), kRelevanceHairline});
}

#include "moc_BVFundsChangeRelevanceView.cpp"
