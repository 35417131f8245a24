#include "account/funds/BVFundsDetailCell.h"

#include "account/funds/BVFundsAmountText.h"
#include "account/funds/BVFundsDetailModel.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/ThemedLabel.h"
#include "foundation/formatting/DateText.h"
#include "foundation/formatting/DateText.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"

#include <algorithm>

namespace {

// Design lengths of a funds record's row.
struct FundsDetailCellStyle {
    double titleFont = Design::bodyFont; // the description and the amount
    double smallFont = Design::captionFont; // the order id and the time
    double iconSide = 40;         // round
    double iconInset = 14;        // the icon from the leading side
    double iconGap = 8;           // between the icon and the texts
    double valueInset = 16;       // the amount and the description from the trailing side
    double textGap = 8;           // the id and the time stop short of the amount by this
    double textInset = 12;        // the description from the top and the time from the bottom
};
constexpr FundsDetailCellStyle kFundsDetailCell;

// Unscaled: the cell's and a group's end corners' radii, and the order id's drop below the middle.
constexpr double kFundsCellRadius = 12;
constexpr double kFundsGroupRadius = 14;
constexpr double kFundsOrderIdDrop = 1;

} // namespace

BVFundsDetailCell::BVFundsDetailCell(const QString& reuseIdentifier, QWidget* parent) : kit::CollectionViewCell(reuseIdentifier, parent) {
    setClipsToBounds(true);
    setCornerRadius(kFundsCellRadius);
    kit::themeBackgroundColor(contentView(), GlobalPicker::themeBackgroundElevated());
    m_showImageView = new kit::ImageView;
    m_showImageView->setClipsToBounds(true);
    m_titleLabel = makeThemedLabel(kFundsDetailCell.titleFont, kit::FontWeight::Medium, 1);
    m_orderIdLabel = makeThemedLabel(kFundsDetailCell.smallFont, kit::FontWeight::Regular, 0.7);
    m_orderIdLabel->setAdjustsFontSizeToFitWidth(true);
    m_orderIdLabel->setMinimumScaleFactor(0.5);
    m_timeLabel = makeThemedLabel(kFundsDetailCell.smallFont, kit::FontWeight::Regular, 0.3);
    m_valueLabel = new kit::Label;
    m_valueLabel->setFont(appFont(scaledToWidth(kFundsDetailCell.titleFont), kit::FontWeight::Medium));
    for (kit::View* view : std::initializer_list<kit::View*>{m_showImageView, m_titleLabel, m_orderIdLabel, m_timeLabel, m_valueLabel})
        contentView()->addSubview(view);
}

QString BVFundsDetailCell::iconName(const QString& markType) {
    const QString name = markType == QLatin1String("1") ? QStringLiteral("funds_2_1") : QStringLiteral("funds_") + markType;
    return kit::Image::exists(name) ? name : QStringLiteral("funds_8");
}

void BVFundsDetailCell::configure(const BVFundsDetailModel& model) {
    m_showImageView->setImage(kit::Image::named(iconName(model.markType)));
    m_titleLabel->setText(model.description);
    m_orderIdLabel->setText(sys::localized(QStringLiteral("订单ID")) + QStringLiteral(": ") + model.ordersn);
    m_timeLabel->setText(timestampDateTimeText(model.createtime));
    const BVFundsAmountText amount = BVFundsAmountText::of(model.amount);
    m_valueLabel->setText(amount.text);
    m_valueLabel->setTextColor(amount.color);
    setNeedsLayout();
}

void BVFundsDetailCell::setCorners(int row, int count) {
    kit::View* content = contentView();
    content->setClipsToBounds(true);
    content->setCornerRadius(count == 1 || row == 0 || row == count - 1 ? kFundsGroupRadius : 0);
    if (count == 1) content->setMaskedCorners(kit::TopLeftCorner | kit::TopRightCorner | kit::BottomLeftCorner | kit::BottomRightCorner);
    else if (row == 0) content->setMaskedCorners(kit::TopLeftCorner | kit::TopRightCorner);
    else if (row == count - 1) content->setMaskedCorners(kit::BottomLeftCorner | kit::BottomRightCorner);
}

void BVFundsDetailCell::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    const double width = contentView()->bounds().width();
    const double height = contentView()->bounds().height();
    const bool rtl = isInterfaceRightToLeft();
    const kit::LeadingPlacer place{width, rtl};
    const auto& st = kFundsDetailCell;
    m_titleLabel->setFont(appFont(scaledToWidth(st.titleFont), kit::FontWeight::Medium));
    m_timeLabel->setFont(appFont(scaledToWidth(st.smallFont)));
    m_valueLabel->setFont(appFont(scaledToWidth(st.titleFont), kit::FontWeight::Medium));
    const double icon = scaledToWidth(st.iconSide);
    m_showImageView->setCornerRadius(scaledToWidth(st.iconSide / 2));
    place(m_showImageView, scaledToWidth(st.iconInset), (height - icon) / 2, icon, icon);
    const QSizeF value = m_valueLabel->intrinsicContentSize();
    const double valueX = width - scaledToWidth(st.valueInset) - value.width();
    place(m_valueLabel, valueX, (height - value.height()) / 2, value.width(), value.height());
    const double textX = scaledToWidth(st.iconInset) + icon + scaledToWidth(st.iconGap);
    const double textWidth = std::max(0.0, valueX - scaledToWidth(st.textGap) - textX);
    const double titleHeight = m_titleLabel->intrinsicContentSize().height();
    place(m_titleLabel, textX, scaledToWidth(st.textInset), std::max(0.0, width - scaledToWidth(st.valueInset) - textX), titleHeight);
    const double idHeight = m_orderIdLabel->intrinsicContentSize().height();
    place(m_orderIdLabel, textX, height / 2 + kFundsOrderIdDrop - idHeight / 2, textWidth, idHeight);
    const double timeHeight = m_timeLabel->intrinsicContentSize().height();
    place(m_timeLabel, textX, height - scaledToWidth(st.textInset) - timeHeight, textWidth, timeHeight);
}

#include "moc_BVFundsDetailCell.cpp"
