/*
 * Shows deposit vouchers as cards in a chooser sheet and works out how tall that sheet must be.
 * The card adds a description to the shared voucher card and places it by frame once the base
 * class has laid out the name and the validity. The sheet supplies its look, its card class and
 * its height, which grows with the number of vouchers up to a cap.
 */
#include "account/deposit/BVDepositCouponViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "account/palette/AccountPalette.h"
#include "foundation/models/account/BVDepositCouponsItemModel.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/LeadingPlacer.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

#include <algorithm>

namespace {

// Design lengths of the voucher chooser, scaled where used; the card's own are the card's.
struct VoucherSheetStyle {
    // Used both for the look of a card and for the sheet's height, so the two agree.
    double cardHeight = 101;
    double cardSpacing = 12;
    double maxListHeight = 327;
    double frameHeight = 124;  // title, gaps and the confirm button around the list
    double tipLeading = 15;    // with the name
    double tipTrailing = 120;  // the description's band ends this far from the card's trailing edge
    double tipFont = Design::captionFont;
};
constexpr VoucherSheetStyle kVoucher{};
constexpr double kTextAlpha = 0.9;  // the description and the validity
const QString kPendCellId = QStringLiteral("PendCell");

} // namespace

BVDepositCouponPendCell::BVDepositCouponPendCell(const QString& reuseIdentifier, QWidget* parent)
    : BVVoucherCard(reuseIdentifier, parent) {
    timeLabel()->setAlpha(kTextAlpha);
    // The description between the name and the validity, centred in that band.
    m_tipBand = new kit::View;
    contentView()->addSubview(m_tipBand);
    m_tipLabel = new kit::Label;
    m_tipLabel->setFont(appFont(scaledToWidth(kVoucher.tipFont)));
    m_tipLabel->setTextColor(GlobalPicker::textOnLight());
    m_tipLabel->setAlpha(kTextAlpha);
    m_tipLabel->setNumberOfLines(0);
    m_tipBand->addSubview(m_tipLabel);
    m_tipLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.centerY().equalToSuperview();
    });
}

void BVDepositCouponPendCell::layoutSubviews() {
    // The base class goes first because the band is measured from the frames of the name and the
    // validity.
    BVVoucherCard::layoutSubviews();
    m_tipLabel->setFont(appFont(scaledToWidth(kVoucher.tipFont)));
    const double leading = scaledToWidth(kVoucher.tipLeading);
    const double top = titleLabel()->frame().bottom();
    // Width and height stop at zero when the card is too small. At a scale of 1, a card 343 wide
    // gives a band of 343 - 120 - 15 = 208.
    leadingPlacer()(m_tipBand, leading, top, std::max(0.0, bounds().width() - scaledToWidth(kVoucher.tipTrailing) - leading),
                    std::max(0.0, timeLabel()->frame().top() - top));
}

void BVDepositCouponPendCell::configure(const BVDepositCouponsItemModel& model) {
    BVVoucherCard::configure(model);
    m_tipLabel->setText(model.description);
    timeLabel()->setText(model.validtime);
}

BVVoucherChooserSheet::Look BVDepositCouponViewController::look() const {
    Look shown;
    shown.title = sys::localized(QStringLiteral("领取抵金券"));
    // The look keeps an address, so the palette colour has to outlive it.
    shown.background = &GlobalPicker::themeBackgroundVoucherSheet();
    shown.cardHeight = kVoucher.cardHeight;
    return shown;
}

void BVDepositCouponViewController::registerCards(kit::CollectionView* list) { list->registerCell<BVDepositCouponPendCell>(kPendCellId); }

QString BVDepositCouponViewController::cardIdentifier() const { return kPendCellId; }

double BVDepositCouponViewController::sheetHeight(int count) {
    // Gaps lie only between cards: two cards take 2 * 101 + 12 = 214, three take exactly the cap
    // of 327, and more scroll. With no vouchers the list part takes the full cap, so an empty
    // sheet is as tall as one with three. The frame's 124 is added and the sum scaled once, so one
    // card gives 225 before scaling.
    const double listPart = count > 0 ? std::min(kVoucher.cardHeight * count + kVoucher.cardSpacing * (count - 1), kVoucher.maxListHeight)
                                      : kVoucher.maxListHeight;
    return scaledToWidth(listPart + kVoucher.frameHeight);
}

BVPanModalFormHeight BVDepositCouponViewController::longForm() const { return BVPanModalFormHeight::content(sheetHeight(voucherCount())); }

#include "moc_BVDepositCouponViewController.cpp"
