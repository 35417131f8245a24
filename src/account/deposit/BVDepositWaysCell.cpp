/*
 * Builds a card for one deposit method and keeps its lengths in step with the screen width. The
 * constructor creates the views and their constraints once; a layout pass at a different width
 * then updates fonts and lengths in place. Content and selection are separate: configure fills in
 * the method, while updateCheckStyle paints whatever isCheck holds, so a caller that changes
 * isCheck must call it afterwards.
 */
#include "account/deposit/BVDepositWaysCell.h"

#include "account/deposit/BVDepositTagView.h"
#include "account/deposit/BVDepositWaysParts.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/graphic/BVSecurityArrow.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"

#include <utility>

using namespace DepositWaysParts;

namespace {

// Design lengths of the method card's text, scaled where used; the rest are the cards' shared ones.
struct DepositWaysCellStyle {
    double cardTitleTop = 12;
    double textGap = 4;  // the description under the title
};
constexpr DepositWaysCellStyle kDepositWaysCell{};

// Unscaled: the description's opacity.
constexpr double kWaysCellTipsAlpha = 0.5;

} // namespace

// Views join their parent before their constraints are made, and the logo and the mark come before
// the labels, whose constraints refer to them.
BVDepositWaysCell::BVDepositWaysCell(const QString& reuseIdentifier, QWidget* parent) : kit::CollectionViewCell(reuseIdentifier, parent) {
    prepareCard(this);
    kit::View* content = contentView();
    m_wayIconImageView = cardLogoIn(content);
    m_iconImageView = new kit::ImageView;
    content->addSubview(m_iconImageView);
    layoutCardMark(m_iconImageView, kDepositCard.markSide);
    // The arrow sits on the card itself, over the content.
    m_arrowImageView = makeSecurityArrowImageView();
    addSubview(m_arrowImageView);
    layoutCardMark(m_arrowImageView, kDepositCard.arrowSide);
    m_titleLabel = sheetLabel(kDepositCard.cardTitleFont, kit::FontWeight::Medium);
    m_tipsLabel = sheetLabel(kDepositCard.textFont, kit::FontWeight::Regular);
    m_tipsLabel->setAlpha(kWaysCellTipsAlpha);
    // Zero means no limit on lines, so a long description wraps instead of being cut to one line.
    m_tipsLabel->setNumberOfLines(0);
    content->addSubview(m_titleLabel);
    content->addSubview(m_tipsLabel);
    // The low resistance lets a long name be squeezed between logo and mark instead of pushing the
    // mark aside.
    m_titleLabel->setCompressionResistancePriority(250, kit::Axis::Horizontal);
    m_titleLabel->setContentHuggingPriority(1000, kit::Axis::Horizontal);
    m_iconImageView->setContentHuggingPriority(1000, kit::Axis::Horizontal);
    m_titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kDepositWaysCell.cardTitleTop));
        make.leading().equalTo(m_wayIconImageView->anchors().trailing()).offset(scaledToWidth(kDepositCard.titleGap));
        // The offset is negative because a trailing edge has to move back towards the leading side
        // to leave a gap.
        make.trailing().equalTo(m_iconImageView->anchors().leading()).offset(-scaledToWidth(kDepositCard.markGap));
    });
    m_tipsLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(kDepositWaysCell.textGap));
        make.leading().equalTo(m_titleLabel->anchors().leading());
        make.trailing().equalTo(m_iconImageView->anchors().leading()).offset(-scaledToWidth(kDepositCard.markGap));
    });
    m_tagView = cardBadgeIn(content);
    // Records the width used above, so the first layout pass does not take the same lengths again.
    m_scaledWidth = screenWidth();
}

void BVDepositWaysCell::layoutSubviews() {
    // Runs before the base class lays out, so that this same pass already uses the new lengths.
    if (screenWidth() != m_scaledWidth) applyScaledLengths();
    kit::CollectionViewCell::layoutSubviews();
}

void BVDepositWaysCell::applyScaledLengths() {
    m_scaledWidth = screenWidth();
    // Half the logo's side keeps it round, so the radius has to change together with the size set
    // below.
    m_wayIconImageView->setCornerRadius(scaledToWidth(kDepositCard.logoSide) / 2);
    m_titleLabel->setFont(appFont(scaledToWidth(kDepositCard.cardTitleFont), kit::FontWeight::Medium));
    m_tipsLabel->setFont(appFont(scaledToWidth(kDepositCard.textFont)));
    m_tagView->setNeedsLayout();  // the badge takes its font and insets anew
    // updateConstraints changes the lengths of constraints that already exist. Each relation named
    // here must therefore match one made when the card was built; a new relation belongs there
    // first.
    m_wayIconImageView->updateConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kDepositCard.logoLeading));
        make.size().equalTo(QSizeF(scaledToWidth(kDepositCard.logoSide), scaledToWidth(kDepositCard.logoSide)));
    });
    // The mark and the arrow share the same distance from the card's trailing edge and differ only
    // in size.
    for (const auto& [mark, side] : {std::pair{m_iconImageView, kDepositCard.markSide}, std::pair{m_arrowImageView, kDepositCard.arrowSide}}) {
        mark->updateConstraints([side](kit::ConstraintMaker& make) {
            make.trailing().equalToSuperview().offset(-scaledToWidth(kDepositCard.markTrailing));
            make.size().equalTo(QSizeF(scaledToWidth(side), scaledToWidth(side)));
        });
    }
    m_titleLabel->updateConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kDepositWaysCell.cardTitleTop));
        make.leading().equalTo(m_wayIconImageView->anchors().trailing()).offset(scaledToWidth(kDepositCard.titleGap));
        make.trailing().equalTo(m_iconImageView->anchors().leading()).offset(-scaledToWidth(kDepositCard.markGap));
    });
    // The leading edge is left out because it follows the title without an offset and has nothing
    // to rescale.
    m_tipsLabel->updateConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(kDepositWaysCell.textGap));
        make.trailing().equalTo(m_iconImageView->anchors().leading()).offset(-scaledToWidth(kDepositCard.markGap));
    });
}

void BVDepositWaysCell::configure(const BVDepositWayModel& model) {
    showWayLogo(m_wayIconImageView, model.logoImg);
    m_titleLabel->setText(model.name);
    m_tipsLabel->setText(model.description);
    // The mark and the arrow take the same place, so exactly one of them is shown: the arrow when
    // there are banks to choose from, the mark otherwise. Both are set on each call, since a
    // reused cell still carries the state of its last method.
    const bool banks = !model.banklistArr.isEmpty();
    m_iconImageView->setHidden(banks);
    m_arrowImageView->setHidden(!banks);
    // Only the exact text "0" hides the badge; any other value, an empty one included, shows it.
    m_tagView->setHidden(model.isRecommend == QLatin1String("0"));
}

void BVDepositWaysCell::updateCheckStyle() {
    paintCardCheck(this, isCheck);
    // The image is set even while the mark is hidden, so it is right if a later configure shows
    // it.
    m_iconImageView->setImage(kit::Image::named(isCheck ? QStringLiteral("mg_sel") : QStringLiteral("mg_nol")));
}

#include "moc_BVDepositWaysCell.cpp"
