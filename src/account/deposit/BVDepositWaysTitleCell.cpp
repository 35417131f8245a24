#include "account/deposit/BVDepositWaysTitleCell.h"

#include "account/deposit/BVDepositTagView.h"
#include "account/deposit/BVDepositWaysParts.h"
#include "base/display/ScreenMetrics.h"
#include "base/graphic/BVSecurityArrow.h"
#include "base/text/AppFont.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"

using namespace DepositWaysParts;

BVDepositWaysTitleCell::BVDepositWaysTitleCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent) {
    prepareCard(this);
    kit::View* content = contentView();
    m_wayIconImageView = cardLogoIn(content);
    m_arrowImageView = makeSecurityArrowImageView();
    addSubview(m_arrowImageView);
    layoutCardMark(m_arrowImageView, kDepositCard.arrowSide);
    m_arrowImageView->setContentHuggingPriority(1000, kit::Axis::Horizontal);
    m_titleLabel = sheetLabel(kDepositCard.cardTitleFont, kit::FontWeight::Medium);
    m_titleLabel->setCompressionResistancePriority(250, kit::Axis::Horizontal);
    m_titleLabel->setContentHuggingPriority(1000, kit::Axis::Horizontal);
    content->addSubview(m_titleLabel);
    m_titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.leading().equalTo(m_wayIconImageView->anchors().trailing()).offset(scaledToWidth(kDepositCard.titleGap));
        make.trailing().equalTo(m_arrowImageView->anchors().leading()).offset(-scaledToWidth(kDepositCard.markGap));
    });
    m_tagView = cardBadgeIn(content);
    m_scaledWidth = screenWidth();
}

void BVDepositWaysTitleCell::layoutSubviews() {
    if (screenWidth() != m_scaledWidth) applyScaledLengths();
    kit::CollectionViewCell::layoutSubviews();
}

// A turn of the screen: the logo, the title and the arrow at the new width.
void BVDepositWaysTitleCell::applyScaledLengths() {
    m_scaledWidth = screenWidth();
    m_wayIconImageView->setCornerRadius(scaledToWidth(kDepositCard.logoSide) / 2);
    m_titleLabel->setFont(appFont(scaledToWidth(kDepositCard.cardTitleFont), kit::FontWeight::Medium));
    m_tagView->setNeedsLayout();  // the badge takes its font and insets anew
    m_wayIconImageView->updateConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kDepositCard.logoLeading));
        make.size().equalTo(QSizeF(scaledToWidth(kDepositCard.logoSide), scaledToWidth(kDepositCard.logoSide)));
    });
    m_arrowImageView->updateConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kDepositCard.markTrailing));
        make.size().equalTo(QSizeF(scaledToWidth(kDepositCard.arrowSide), scaledToWidth(kDepositCard.arrowSide)));
    });
    m_titleLabel->updateConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_wayIconImageView->anchors().trailing()).offset(scaledToWidth(kDepositCard.titleGap));
        make.trailing().equalTo(m_arrowImageView->anchors().leading()).offset(-scaledToWidth(kDepositCard.markGap));
    });
}

void BVDepositWaysTitleCell::configure(const BVPayinfoGroup& model) {
    showWayLogo(m_wayIconImageView, model.logo);
    m_titleLabel->setText(model.name);
    m_tagView->setHidden(model.isRecommend == QLatin1String("0"));
}

void BVDepositWaysTitleCell::updateCheckStyle() { paintCardCheck(this, isCheck); }

#include "moc_BVDepositWaysTitleCell.cpp"
