#include "account/deposit/BVDepositWaysTitleCell.h"

#include "account/deposit/BVDepositTagView.h"
#include "account/deposit/BVDepositWaysParts.h"
#include "base/graphic/BVSecurityArrow.h"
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
    m_titleLabel = sheetLabel(kDepositCard.cardTitleFont, kit::FontWeight::Medium);
    content->addSubview(m_titleLabel);
    m_titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.leading().equalTo(m_wayIconImageView->anchors().trailing()).offset(sc(kDepositCard.titleGap));
        make.trailing().equalTo(m_arrowImageView->anchors().leading()).offset(-sc(kDepositCard.markGap));
    });
    m_tagView = cardBadgeIn(content);
}

void BVDepositWaysTitleCell::configure(const BVPayinfoGroup& model) {
    showWayLogo(m_wayIconImageView, model.logo);
    m_titleLabel->setText(model.name);
    m_tagView->setHidden(model.isRecommend == QLatin1String("0"));
}

void BVDepositWaysTitleCell::updateCheckStyle() { paintCardCheck(this, isCheck); }

#include "moc_BVDepositWaysTitleCell.cpp"
