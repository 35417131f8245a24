#include "home/vouchers/BVCouponCardCell.h"

#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/badge/BVActivityTagViews.h"
#include "base/collection/BVTagCollectionView.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/formatting/CouponExpiryText.h"
#include "foundation/formatting/DateText.h"
#include "foundation/GlobalPicker.h"
#include "home/palette/HomePalette.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "kit/image/Image.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>
#include <cmath>

namespace {
double cardScaled(double v) { return scaledToWidth(v); }

QSizeF couponTagSize(const QString& text, bool indicate) {
    const QFontMetricsF metrics(appFont(cardScaled(12)));
    return {std::ceil(metrics.horizontalAdvance(text)) + cardScaled(12) + (indicate ? 4 : 0), cardScaled(22)};
}
} // namespace

struct BVCouponCardBackground::Picture {
    kit::Image image;
    bool mirrored = false;
};

BVCouponCardBackground::BVCouponCardBackground(QWidget* parent) : kit::View(parent), m_picture(std::make_shared<Picture>()) {
    setBackgroundColor(Qt::transparent);
    setUserInteractionEnabled(false);
}

void BVCouponCardBackground::setImage(const kit::Image& image, bool mirrored) {
    m_picture->image = image;
    m_picture->mirrored = mirrored;
    update();
}

const kit::Image& BVCouponCardBackground::image() const { return m_picture->image; }

void BVCouponCardBackground::draw(QPainter& painter, const QRectF& rect) {
    const kit::Image& image = m_picture->image;
    const QSizeF drawn = image.size();
    if (image.isNull() || drawn.isEmpty() || rect.isEmpty()) return;
    const double s = rect.height() / drawn.height();
    const double leading = leadingCap * s, trailing = trailingCap * s;
    painter.save();
    if (m_picture->mirrored) {
        painter.translate(rect.right() + rect.left(), 0);
        painter.scale(-1, 1);
    }
    const double w = rect.width();
    if (w <= leading + trailing) {
        image.draw(painter, rect);  // too narrow to keep the caps: the whole picture, squeezed
    } else {
        const double natural = drawn.width() * s;
        // Leading cap and trailing column at the picture's own scale.
        painter.save();
        painter.setClipRect(QRectF(rect.left(), rect.top(), leading, rect.height()), Qt::IntersectClip);
        image.draw(painter, QRectF(rect.left(), rect.top(), natural, rect.height()));
        painter.restore();
        painter.save();
        painter.setClipRect(QRectF(rect.right() - trailing, rect.top(), trailing, rect.height()), Qt::IntersectClip);
        image.draw(painter, QRectF(rect.right() - natural, rect.top(), natural, rect.height()));
        painter.restore();
        // The plain middle, widened: the picture's middle band mapped onto the space between.
        const double band = drawn.width() - leadingCap - trailingCap;
        const double sx = (w - leading - trailing) / band;
        painter.save();
        painter.setClipRect(QRectF(rect.left() + leading, rect.top(), w - leading - trailing, rect.height()), Qt::IntersectClip);
        image.draw(painter, QRectF(rect.left() + leading - leadingCap * sx, rect.top(), drawn.width() * sx, rect.height()));
        painter.restore();
    }
    painter.restore();
}

BVCouponCardCell::BVCouponCardCell(BVCouponCardStyle style, QWidget* parent)
    : kit::CollectionViewCell(style.reuseIdentifier, parent), m_style(std::move(style)) {
    setBackgroundColor(Qt::transparent);
    m_bgImageView = new BVCouponCardBackground;
    // Mirrored in a right-to-left language.
    kit::Theme::bind(m_bgImageView, QStringLiteral("image"), [view = m_bgImageView, picker = m_style.background](int index) {
        view->setImage(kit::Image::named(picker.nameAt(index)), isInterfaceRightToLeft());
    });
    m_titleLabel = new kit::Label;
    m_titleLabel->setTextColor(m_style.kind == BVCouponCardStyle::Kind::Expired ? GlobalPicker::textOnAccent() : GlobalPicker::textOnLight());
    if (m_style.kind == BVCouponCardStyle::Kind::Expired) m_titleLabel->setAlpha(0.8);
    m_idLabel = new kit::Label;
    m_idLabel->setTextAlignment(kit::TextAlignment::Center);
    m_idLabel->setTextColor(GlobalPicker::themeBlueColor());
    const QColor valueColour = m_style.kind == BVCouponCardStyle::Kind::Expired ? GlobalPicker::couponExpiredValue() : GlobalPicker::highlightOrange();
    m_valueLabel = new kit::Label;
    m_valueLabel->setTextColor(valueColour);
    m_unitLabel = new kit::Label(QStringLiteral("USD"));
    m_unitLabel->setTextColor(valueColour);
    m_getButton = new kit::Button;
    m_getButton->setClipsToBounds(true);
    m_getButton->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    m_getButton->titleLabel()->setMinimumScaleFactor(0.5);
    if (m_style.kind == BVCouponCardStyle::Kind::Usable) {
        m_getButton->setTitle(sys::localized(QStringLiteral("使用")));
        m_getButton->setTitleColor(GlobalPicker::textOnAccent());
        m_getButton->setBackgroundColor(GlobalPicker::themeBlueColor());
        QPointer<BVCouponCardCell> weak(this);
        m_getButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
            if (!weak) return;
            kit::ViewController* owner = owningViewController(weak);
            appNavigator().open(QStringLiteral("bv://page/root?a=1"), owner ? owner->navigationController() : nullptr);
        });
    } else {
        m_getButton->setTitle(sys::localized(m_style.kind == BVCouponCardStyle::Kind::Used ? QStringLiteral("已使用") : QStringLiteral("已过期")));
        m_getButton->setTitleColor(GlobalPicker::couponUsedRed());
        m_getButton->setBackgroundColor(Qt::transparent);
        m_getButton->setBorderWidth(1);
        m_getButton->setBorderColor(GlobalPicker::couponUsedRed());
        m_getButton->setAlpha(0.5);
        m_getButton->setUserInteractionEnabled(false);
    }
    m_timeLabel = new kit::Label;
    m_timeLabel->setTextColor(m_style.kind == BVCouponCardStyle::Kind::Usable ? GlobalPicker::couponTimeText() : GlobalPicker::textOnAccent());
    m_tagBGView = new kit::View;
    m_tagBGView->setBackgroundColor(Qt::transparent);
    m_tagCollectionView = new BVTagCollectionView;
    QPointer<BVCouponCardCell> weak(this);
    m_tagCollectionView->tags = [weak] { return weak ? weak->m_tagViews : QList<kit::View*>(); };
    m_tagCollectionView->tagSize = [weak](int i) { return weak ? weak->m_itemSize.value(i) : QSizeF(); };
    m_tagCollectionView->didSelectTag = [weak](int i) {
        if (weak) weak->didSelectTag(i);
    };
    m_tagBGView->addSubview(m_tagCollectionView);
    for (kit::View* v : std::initializer_list<kit::View*>{m_bgImageView, m_titleLabel, m_timeLabel, m_idLabel, m_getButton, m_valueLabel,
                                                           m_unitLabel, m_tagBGView})
        contentView()->addSubview(v);
}

BVCouponCardCell::~BVCouponCardCell() { qDeleteAll(m_tagViews); }

QString BVCouponCardCell::timeText(BVCouponCardStyle::Kind kind, const BVDepositCouponsItemModel& model) {
    switch (kind) {
    case BVCouponCardStyle::Kind::Usable: return couponExpiryText(model.expiretime);
    case BVCouponCardStyle::Kind::Used:
        return (strictDouble(model.useTime) ? timestampDateTimeText(model.useTime) : QString()) + sys::localized(QStringLiteral("已使用"));
    case BVCouponCardStyle::Kind::Expired:
        return (strictDouble(model.expiretime) ? timestampDateTimeText(model.expiretime) : QString()) + sys::localized(QStringLiteral("已过期"));
    }
    return QString();
}

void BVCouponCardCell::configure(const BVDepositCouponsItemModel& model) {
    // The row lets go of the old tags before they go.
    const QList<kit::View*> old = m_tagViews;
    m_tagViews.clear();
    m_itemSize.clear();
    m_tagCollectionView->reloadData();
    qDeleteAll(old);
    m_products = model.product;
    m_titleLabel->setText(model.name);
    m_valueLabel->setText(QStringLiteral("+") + localizedDecimalText(model.money));
    const auto indicate = [this](const QString& text, const QColor& fill, const QColor& textColour) {
        auto* tag = new BVActivityIndicateView;
        tag->color = fill;
        tag->termLabel()->setText(text);
        tag->termLabel()->setTextColor(textColour);
        tag->termLabel()->setFont(appFont(cardScaled(12)));
        m_tagViews.append(tag);
        m_itemSize.append(couponTagSize(text, true));
    };
    indicate(sys::localized(QStringLiteral("条件")), GlobalPicker::themeBlueColor(), GlobalPicker::textOnAccent());
    indicate(sys::localized(QStringLiteral("商品")) + QStringLiteral(" ") + QString::number(m_products.size()), GlobalPicker::textOnAccent(),
             GlobalPicker::themeBlueColor());
    auto* lots = new BVActivityValueView;
    const QString lotsText = model.tradeNums + sys::localized(QStringLiteral("手"));
    lots->titleLabel()->setText(lotsText);
    m_tagViews.append(lots);
    m_itemSize.append(couponTagSize(lotsText, false));
    m_tagCollectionView->reloadData();
    m_idLabel->setText(QStringLiteral("ID:") + model.id);
    m_timeLabel->setText(timeText(m_style.kind, model));
    setNeedsLayout();
}

void BVCouponCardCell::didSelectTag(int index) {
    if (index != 1) return;
    QStringList names;
    for (const BVDepositCouponsProductModel& product : m_products) names.append(product.name);
    BVLimitedOfferViewController::present(owningViewController(this), names, this, this);
}

void BVCouponCardCell::didSelectLimitedOffer(int index) {
    if (index < 0 || index >= m_products.size()) return;
    kit::ViewController* owner = owningViewController(this);
    appNavigator().open(QStringLiteral("bv://trade/product/detail?a=") + m_products.at(index).id, owner ? owner->navigationController() : nullptr);
}

void BVCouponCardCell::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    const QRectF b = contentView()->bounds();
    const bool rtl = isInterfaceRightToLeft();
    const kit::LeadingPlacer place{b.width(), rtl};
    m_bgImageView->setFrame(b);
    m_titleLabel->setFont(cardDisplayFont(cardScaled(16), kit::FontWeight::Semibold));
    m_idLabel->setFont(cardDisplayFont(cardScaled(12), kit::FontWeight::Medium));
    m_valueLabel->setFont(numericDisplayFont(cardScaled(24), kit::FontWeight::Bold));
    m_unitLabel->setFont(appFont(cardScaled(14), kit::FontWeight::Medium));
    m_timeLabel->setFont(appFont(cardScaled(10), kit::FontWeight::Light));
    m_getButton->titleLabel()->setFont(appFont(cardScaled(14), kit::FontWeight::Medium));
    m_getButton->setCornerRadius(cardScaled(13));
    m_tagCollectionView->horizontalSpacing = cardScaled(6);
    m_tagCollectionView->verticalSpacing = cardScaled(2);
    const double column = cardScaled(117);
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    const double leftWidth = std::max(0.0, b.width() - column - cardScaled(15));
    place(m_titleLabel, {cardScaled(15), cardScaled(10), leftWidth, std::ceil(title.height())});
    const QSizeF time = m_timeLabel->intrinsicContentSize();
    place(m_timeLabel, {cardScaled(15), b.height() - cardScaled(5) - std::ceil(time.height()), leftWidth, std::ceil(time.height())});
    const QSizeF id = m_idLabel->intrinsicContentSize();
    const double idTop = cardScaled(10) + (title.height() - id.height()) / 2;
    place(m_idLabel, {b.width() - column, idTop, column, std::ceil(id.height())});
    const QFontMetricsF buttonMetrics(appFont(cardScaled(14), kit::FontWeight::Medium));
    const double buttonWidth = cardScaled(30) + std::ceil(buttonMetrics.horizontalAdvance(sys::localized(QStringLiteral("已过期"))));
    const double centre = b.width() - column / 2;
    place(m_getButton, {centre - buttonWidth / 2, b.height() - cardScaled(13) - cardScaled(26), buttonWidth, cardScaled(26)});
    // The amount stands on the button, under the identifier: the numeric font's line is taller
    // than the gap the design leaves, so it is placed from the button up.
    const QSizeF value = m_valueLabel->intrinsicContentSize();
    const QSizeF unit = m_unitLabel->intrinsicContentSize();
    const double buttonTop = b.height() - cardScaled(13) - cardScaled(26);
    // Digits have no descent: the line's baseline sits 2 above the button.
    const double valueTop = std::max(idTop + id.height(), buttonTop - cardScaled(2) - QFontMetricsF(m_valueLabel->font()).ascent());
    place(m_valueLabel, {centre - std::ceil(value.width()), valueTop, std::ceil(value.width()), std::ceil(value.height())});
    place(m_unitLabel, {centre, valueTop + value.height() - cardScaled(2) - unit.height(), std::ceil(unit.width()), std::ceil(unit.height())});
    const double tagTop = cardScaled(10) + title.height();
    const double tagBottom = b.height() - cardScaled(5) - time.height();
    const double tagWidth = std::max(0.0, b.width() - column - cardScaled(15));
    place(m_tagBGView, {cardScaled(15), tagTop, tagWidth, std::max(0.0, tagBottom - tagTop)});
    const double tags = m_tagCollectionView->contentHeight(tagWidth);
    m_tagCollectionView->setFrame({0, (m_tagBGView->bounds().height() - tags) / 2, tagWidth, tags});
    m_tagCollectionView->layoutSubviews();
}

BVPendingCouponCell::BVPendingCouponCell(const QString& reuseIdentifier, QWidget* parent)
    : BVCouponCardCell({BVCouponCardStyle::Kind::Usable, reuseIdentifier, kit::ImagePicker{QStringLiteral("coupon_bg_lt"), QStringLiteral("coupon_bg")}},
                       parent) {}

BVUsedCouponCell::BVUsedCouponCell(const QString& reuseIdentifier, QWidget* parent)
    : BVCouponCardCell({BVCouponCardStyle::Kind::Used, reuseIdentifier,
                        kit::ImagePicker{QStringLiteral("coupon_bg_expried"), QStringLiteral("coupon_bg_expried")}},
                       parent) {}

BVExpiredCouponCell::BVExpiredCouponCell(const QString& reuseIdentifier, QWidget* parent)
    : BVCouponCardCell({BVCouponCardStyle::Kind::Expired, reuseIdentifier,
                        kit::ImagePicker{QStringLiteral("coupon_bg_used"), QStringLiteral("coupon_bg_used")}},
                       parent) {}

#include "moc_BVCouponCardCell.cpp"
