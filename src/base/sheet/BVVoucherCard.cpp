#include "base/sheet/BVVoucherCard.h"

#include "base/AppFont.h"
#include "base/RightToLeft.h"
#include "base/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/records/BVDepositCouponsItemModel.h"
#include "kit/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"

namespace {

// Design lengths of a voucher card, scaled where used.
struct VoucherCardStyle {
    double padding = 15;  // the leading inset of the name and the bottom line
    double nameTop = 14;
    double nameFont = 16;
    double idTop = 30;
    double idWidth = 117;  // the stub at the trailing edge
    double idFont = 13;
    double valueFromTrailing = 102;
    double valueBottom = 14;
    double valueFont = 24;
    double unitFont = 14;
    double unitGap = 2;
    double checkTop = 10;
    double checkTrailing = 14;
    double checkSide = 14;
    double timeBottom = 13;
    double timeFont = 12;
};
constexpr VoucherCardStyle kCard{};

double vc(double v) { return scaledToWidth(v); }

kit::Label* cardLabel(kit::View* parent, const QFont& font, const QColor& color) {
    auto* label = new kit::Label;
    label->setFont(font);
    label->setTextColor(color);
    parent->addSubview(label);
    return label;
}

} // namespace

BVVoucherCard::BVVoucherCard(const QString& reuseIdentifier, QWidget* parent) : kit::CollectionViewCell(reuseIdentifier, parent) {
    setBackgroundColor(Qt::transparent);
    kit::View* content = contentView();
    m_bgImageView = new kit::ImageView;
    kit::Theme::bind(m_bgImageView, QStringLiteral("voucherBackground"), [view = m_bgImageView](int theme) {
        const kit::Image image = kit::Image::named(theme == 0 ? QStringLiteral("coupon_bg_lt") : QStringLiteral("coupon_bg"));
        view->setImage(isInterfaceRightToLeft() ? image.horizontallyFlipped() : image);
    });
    content->addSubview(m_bgImageView);
    m_bgImageView->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    m_titleLabel = cardLabel(content, appFont(vc(kCard.nameFont), kit::FontWeight::Semibold), GlobalPicker::textOnLight());
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(vc(kCard.padding));
        make.top().equalToSuperview().offset(vc(kCard.nameTop));
    });
    m_idLabel = cardLabel(content, appFont(vc(kCard.idFont), kit::FontWeight::Medium), GlobalPicker::themeBlueColor());
    m_idLabel->setTextAlignment(kit::TextAlignment::Center);
    m_idLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(vc(kCard.idTop));
        make.width().equalTo(vc(kCard.idWidth));
        make.trailing().equalToSuperview();
    });
    m_valueLabel = cardLabel(content, appFont(vc(kCard.valueFont), kit::FontWeight::Bold), GlobalPicker::highlightOrange());
    m_valueLabel->makeConstraints([content](kit::ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-vc(kCard.valueBottom));
        make.leading().equalTo(content->anchors().trailing()).offset(-vc(kCard.valueFromTrailing));
    });
    m_unitLabel = cardLabel(content, appFont(vc(kCard.unitFont), kit::FontWeight::Medium), GlobalPicker::highlightOrange());
    m_unitLabel->setText(QStringLiteral("USD"));
    m_unitLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_valueLabel->anchors().trailing()).offset(vc(kCard.unitGap));
        make.bottom().equalTo(m_valueLabel->anchors().bottom()).offset(-vc(kCard.unitGap));
    });
    m_iconImageView = new kit::ImageView;
    content->addSubview(m_iconImageView);
    m_iconImageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(vc(kCard.checkTop));
        make.trailing().equalToSuperview().offset(-vc(kCard.checkTrailing));
        make.size().equalTo(QSizeF(vc(kCard.checkSide), vc(kCard.checkSide)));
    });
    m_timeLabel = cardLabel(content, appFont(vc(kCard.timeFont)), GlobalPicker::textOnLight());
    m_timeLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(vc(kCard.padding));
        make.bottom().equalToSuperview().offset(-vc(kCard.timeBottom));
    });
}

void BVVoucherCard::setMarked(bool marked) {
    isCheck = marked;
    m_iconImageView->setImage(kit::Image::named(marked ? QStringLiteral("mg_sel") : QStringLiteral("mg_nol")));
}

void BVVoucherCard::configure(const BVDepositCouponsItemModel& model) {
    m_titleLabel->setText(model.name);
    m_valueLabel->setText(QStringLiteral("+") + localizedDecimalText(model.money));
    m_idLabel->setText(QStringLiteral("ID:") + model.id);
}

#include "moc_BVVoucherCard.cpp"
