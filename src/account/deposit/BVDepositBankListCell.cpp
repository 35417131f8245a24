/*
 * Builds one selectable card of the bank list: a name on the left and a check mark on the right.
 * The constructor sets fonts and constraints for the screen's width at that moment and records it,
 * and layoutSubviews repeats the width-dependent part when the recorded width no longer matches.
 * The selected state is held apart from layout and is painted only by setCheck.
 */
#include "account/deposit/BVDepositBankListCell.h"

#include "account/deposit/BVDepositWaysParts.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"

using namespace DepositWaysParts;

BVDepositBankListCell::BVDepositBankListCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent) {
    prepareCard(this);
    kit::View* content = contentView();
    m_iconImageView = new kit::ImageView;
    content->addSubview(m_iconImageView);
    // The mark is placed before the label is constrained, since the label's trailing edge hangs on
    // the mark's leading edge.
    layoutCardMark(m_iconImageView, kDepositCard.markSide);
    m_titleLabel = sheetLabel(kDepositCard.cardTitleFont, kit::FontWeight::Medium);
    content->addSubview(m_titleLabel);
    m_titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kDepositCard.logoLeading));
        make.centerY().equalToSuperview();
        make.trailing().equalTo(m_iconImageView->anchors().leading()).offset(-scaledToWidth(kDepositCard.markGap));
    });
    // The mark keeps its own width, so a long name gives way instead.
    m_iconImageView->setContentHuggingPriority(1000, kit::Axis::Horizontal);
    m_scaledWidth = screenWidth();
}

void BVDepositBankListCell::layoutSubviews() {
    // The width check spares ordinary passes the constraint work.
    if (screenWidth() != m_scaledWidth) {
        m_scaledWidth = screenWidth();
        m_titleLabel->setFont(appFont(scaledToWidth(kDepositCard.cardTitleFont), kit::FontWeight::Medium));
        m_iconImageView->updateConstraints([](kit::ConstraintMaker& make) {
            make.trailing().equalToSuperview().offset(-scaledToWidth(kDepositCard.markTrailing));
            make.size().equalTo(QSizeF(scaledToWidth(kDepositCard.markSide), scaledToWidth(kDepositCard.markSide)));
        });
        // Only the scaled lengths are renewed; the vertical centring from the constructor carries
        // no length and stays.
        m_titleLabel->updateConstraints([this](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(kDepositCard.logoLeading));
            make.trailing().equalTo(m_iconImageView->anchors().leading()).offset(-scaledToWidth(kDepositCard.markGap));
        });
    }
    kit::CollectionViewCell::layoutSubviews();
}

void BVDepositBankListCell::setCheck(bool check) {
    m_isCheck = check;
    paintCardCheck(this, check);
    m_iconImageView->setImage(kit::Image::named(check ? QStringLiteral("mg_sel") : QStringLiteral("mg_nol")));
}

#include "moc_BVDepositBankListCell.cpp"
