/*
 * Shows the user's invite statistics above a ranking of inviters, one row for each user in the
 * list. The card stacks its parts from top to bottom by a running y, and the rows are plain
 * subviews that setList replaces as a whole. A row turns the server's place text into a number
 * once, and that number decides both the badge's colour and whether a medal stands in for it. Taps
 * on the two halves of the summary are passed on through subjects, so the owner subscribes to this
 * view and not to the inner buttons.
 */
#include "account/invite/BVInviteRewardsRankView.h"

#include "account/invite/BVInviteRewardsAllView.h"
#include "account/invite/BVRewardsInfoView.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "account/palette/AccountPalette.h"
#include "foundation/formatting/NumberText.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/FeatureColors.h"
#include "foundation/palette/TextColors.h"

#include <QRegularExpression>

namespace {

// Design lengths of the statistics card, its ranking header and its rows.
struct InviteRewardsRankStyle {
    // A row
    double numberFont = Design::bodyFont;
    double rowFont = Design::captionFont;
    double badgeSide = 20;        // the round place number
    double badgeInset = 16;       // the number from the leading side
    double medalInset = 18;       // the medal from the leading side
    double medalTop = 10;
    double medalWidth = 17;
    double medalHeight = 20;
    double nameGap = 12;          // between the medal and the name
    // Used by the rows and by the header, and both are equally wide, so the header's count title
    // stands right over the counts. A separate value for either would break that.
    double countColumn = 136;     // the count's column, in the rows and the header
    double rowLineHeight = 18;
    double nameTrailingGap = 4;   // the name stops short of the count's column by this
    double moneyInset = 16;       // the amount from the trailing side
    double countTrailingGap = 20; // the count stops short of the amount by this
    double rowHeight = 40;
    // The card
    double headingFont = 15;
    double columnFont = Design::bodyFont;
    double titleTop = 12;
    double titleInset = 13;       // the title from the card's sides
    double titleGap = 10;         // under the title
    double innerInset = 10;       // the inner cards from the card's sides
    double infoHeight = 72;
    double innerGap = 10;         // between the inner cards
    double allHeight = 85;
    double rankTitleGap = 12;     // above the ranking's title
    double rankTitleInset = 16;   // the ranking's title from the card's sides
    double rankTitleBottom = 6;   // under the ranking's title
    double headerHeight = 46;
    double columnHeight = 40;
    double columnInset = 14;      // the first and last columns from the header's sides
    double idColumnWidth = 116;
    double countColumnWidth = 110;
    double listBottom = 12;       // the list above the card's bottom
};
constexpr InviteRewardsRankStyle kInviteRewardsRank;

// Unscaled: the place number's, the card's and the inner cards' corner radii.
constexpr double kRankBadgeRadius = 10;
constexpr double kRankCardRadius = 20;
constexpr double kRankInnerRadius = 14;

// Makes a label in the primary text colour; the column titles pass 0.8 to look fainter. It has no
// parent until the caller adds it to a view.
kit::Label* rankLabel(double alpha = 1) {
    auto* label = new kit::Label;
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    label->setAlpha(alpha);
    return label;
}

} // namespace

BVInviteRewardsCell::BVInviteRewardsCell(QWidget* parent)
    : kit::View(parent), m_numberlLabel(rankLabel()), m_numberImageView(new kit::ImageView), m_nickNameLabel(rankLabel()),
      m_countLabel(rankLabel()), m_moneyLabel(rankLabel()) {
    // Only a starting text; configure() replaces it.
    m_numberlLabel->setText(QStringLiteral("10"));
    m_numberlLabel->setTextAlignment(kit::TextAlignment::Center);
    m_numberlLabel->setClipsToBounds(true);
    m_numberlLabel->setCornerRadius(kRankBadgeRadius);
    for (kit::View* v : std::initializer_list<kit::View*>{m_numberlLabel, m_numberImageView, m_nickNameLabel, m_countLabel, m_moneyLabel})
        addSubview(v);
}

// Reads a place of 1 or more and gives none for everything else. The pattern comes first because
// toInt() would also accept surrounding spaces. "3" and "+3" give 3; "", "3.5", "0" and "-2" give
// none, and so does "99999999999", which passes the pattern but does not fit an int.
std::optional<int> BVInviteRewardsCell::place(const QString& rankNo) {
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    if (!whole.match(rankNo).hasMatch()) return std::nullopt;
    bool ok = false;
    const int value = rankNo.toInt(&ok);
    if (!ok || value < 1) return std::nullopt;
    return value;
}

// The place is itself the index into the colours, so first place takes entry 1, and a place that
// could not be read takes it too. Places past the end share entry 3: with four colours, place 7
// gets at(3). The palette therefore needs at least four entries.
QColor BVInviteRewardsCell::badgeColor(std::optional<int> place) {
    const QList<QColor>& badges = GlobalPicker::inviteRankBadges();
    if (!place) return badges.at(1);
    return *place < badges.size() ? badges.at(*place) : badges.at(3);
}

// An empty name means that the row shows its number instead. An unread place counts as 1 here, in
// line with badgeColor().
QString BVInviteRewardsCell::medalName(std::optional<int> place) {
    switch (place.value_or(1)) {
    case 1: return QStringLiteral("invite_rewards_gold_medal");
    case 2: return QStringLiteral("invite_rewards_silver_medal");
    case 3: return QStringLiteral("invite_rewards_bronze_medal");
    default: return {};
    }
}

// Exactly one of medal and number is visible afterwards, and both flags are set in either branch,
// so a row can be configured again with another place. "2" shows the silver medal and hides the
// number; "7" clears the image and shows the number on its badge.
void BVInviteRewardsCell::configure(const BVInviteRewardsUser& model) {
    m_numberlLabel->setText(model.rankNo);
    const std::optional<int> at = place(model.rankNo);
    m_numberlLabel->setBackgroundColor(badgeColor(at));
    const QString medal = medalName(at);
    if (medal.isEmpty()) {
        m_numberImageView->setImage({});
        m_numberImageView->setHidden(true);
        m_numberlLabel->setHidden(false);
    } else {
        m_numberImageView->setImage(kit::Image::named(medal));
        m_numberlLabel->setHidden(true);
        m_numberImageView->setHidden(false);
    }
    m_nickNameLabel->setText(model.nickname);
    m_countLabel->setText(model.childNums + sys::localized(QStringLiteral("人")));
    m_moneyLabel->setText(QStringLiteral("$") + formattedDecimal(model.rewardMoney, 2));
}

void BVInviteRewardsCell::layoutSubviews() {
    const QRectF b = bounds();
    const bool rtl = isRightToLeft();
    // In this method the name means the placer and hides the static place() that parses a rank.
    const kit::LeadingPlacer place{b.width(), rtl};
    const auto& st = kInviteRewardsRank;
    m_numberlLabel->setFont(appFont(scaledToWidth(st.numberFont), kit::FontWeight::Semibold));
    for (kit::Label* label : {m_nickNameLabel, m_countLabel, m_moneyLabel}) label->setFont(appFont(scaledToWidth(st.rowFont)));
    const double badge = scaledToWidth(st.badgeSide);
    // Number and medal take turns in the same spot: in a row 40 high at a scale of 1, both span 10
    // to 30 from the top.
    place(m_numberlLabel, scaledToWidth(st.badgeInset), (b.height() - badge) / 2, badge, badge);
    place(m_numberImageView, scaledToWidth(st.medalInset), scaledToWidth(st.medalTop), scaledToWidth(st.medalWidth), scaledToWidth(st.medalHeight));
    // The name starts behind the medal's width even when a number is shown, so names line up in
    // all rows: 18 + 17 + 12 = 47 at a scale of 1, which leaves 136 - 47 - 4 = 85 up to the
    // count's column.
    const double nameX = scaledToWidth(st.medalInset + st.medalWidth + st.nameGap);
    const double countX = scaledToWidth(st.countColumn);
    const double lineHeight = scaledToWidth(st.rowLineHeight);
    const double y = (b.height() - lineHeight) / 2;
    place(m_nickNameLabel, nameX, y, std::max(0.0, countX - nameX - scaledToWidth(st.nameTrailingGap)), lineHeight);
    // The amount is measured first and keeps its full width; the count gets what is left. In a row
    // 323 wide with an amount of 60, the amount starts at 323 - 16 - 60 = 247 and the count has
    // 323 - 136 - 60 - 20 = 107, ending at 243. The fonts must be set before this, as the width
    // depends on them.
    const double moneyWidth = m_moneyLabel->intrinsicContentSize().width();
    place(m_moneyLabel, b.width() - scaledToWidth(st.moneyInset) - moneyWidth, y, moneyWidth, lineHeight);
    place(m_countLabel, countX, y, std::max(0.0, b.width() - countX - moneyWidth - scaledToWidth(st.countTrailingGap)), lineHeight);
}

struct BVInviteRewardsRankView::Private {
    rx::PublishSubject<rx::Unit> peopleTaps;
    rx::PublishSubject<rx::Unit> detailTaps;
    // Declared after the subjects and so destroyed before them: the button subscriptions end while
    // the subjects still exist.
    rx::DisposeBag bag;
    kit::Label* titleLabel = nullptr;
    kit::Label* rankTitleLabel = nullptr;
    kit::View* titleView = nullptr;
    kit::Label* leftLabel1 = nullptr;
    kit::Label* rightLabel1 = nullptr;
    kit::Label* rightLabel = nullptr;
    kit::View* listView = nullptr;
};

// The user stream goes straight to the info view, and this class keeps no copy. The remaining
// figures come in through setList, setPeople and setMoney.
BVInviteRewardsRankView::BVInviteRewardsRankView(const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent)
    : kit::View(parent), d(std::make_unique<Private>()), m_infoView(new BVRewardsInfoView(user)), m_allView(new BVInviteRewardsAllView) {
    kit::themeBackgroundColor(this, GlobalPicker::themeInviteCard());
    setClipsToBounds(true);
    setCornerRadius(kRankCardRadius);
    d->titleLabel = rankLabel();
    d->titleLabel->setText(sys::localized(QStringLiteral("我的邀请统计")));
    d->rankTitleLabel = rankLabel();
    d->rankTitleLabel->setText(sys::localized(QStringLiteral("邀请排行榜")));
    d->titleView = new kit::View;
    kit::themeBackgroundColor(d->titleView, GlobalPicker::themeInviteRow());
    d->titleView->setClipsToBounds(true);
    d->titleView->setCornerRadius(kRankInnerRadius);
    d->leftLabel1 = rankLabel(0.8);
    d->leftLabel1->setText(sys::localized(QStringLiteral("会员ID")));
    d->leftLabel1->setNumberOfLines(2);
    d->rightLabel1 = rankLabel(0.8);
    d->rightLabel1->setText(sys::localized(QStringLiteral("邀请人数")));
    d->rightLabel = rankLabel(0.8);
    d->rightLabel->setText(sys::localized(QStringLiteral("返利金额")));
    for (kit::View* v : std::initializer_list<kit::View*>{d->leftLabel1, d->rightLabel1, d->rightLabel}) d->titleView->addSubview(v);
    d->listView = new kit::View;
    kit::themeBackgroundColor(d->listView, GlobalPicker::themeInviteRow());
    d->listView->setClipsToBounds(true);
    d->listView->setCornerRadius(kRankInnerRadius);
    // The ranking is for reading only; its rows take no touches.
    d->listView->setUserInteractionEnabled(false);
    for (kit::View* v : std::initializer_list<kit::View*>{d->titleLabel, m_infoView, m_allView, d->rankTitleLabel, d->titleView, d->listView})
        addSubview(v);
    // The handlers capture the subjects by value, so they reach neither this view nor d.
    const rx::PublishSubject<rx::Unit> people = d->peopleTaps;
    const rx::PublishSubject<rx::Unit> detail = d->detailTaps;
    d->bag.insert(m_allView->leftButton()->tap().subscribe([people](const rx::Unit&) { people.onNext(rx::Unit()); }));
    d->bag.insert(m_allView->rightButton()->tap().subscribe([detail](const rx::Unit&) { detail.onNext(rx::Unit()); }));
}

// Defaulted here because the unique_ptr needs the complete Private to delete it.
BVInviteRewardsRankView::~BVInviteRewardsRankView() = default;

// Callers get only the observable side and cannot send taps themselves. A publish subject does not
// replay, so a subscriber sees just the taps that come after it subscribed.
rx::Observable<rx::Unit> BVInviteRewardsRankView::peopleTapSubject() const { return d->peopleTaps.asObservable(); }
rx::Observable<rx::Unit> BVInviteRewardsRankView::detailTapSubject() const { return d->detailTaps.asObservable(); }

// Replaces all rows, and an empty list leaves none. deleteLater() waits for the event loop, so the
// second loop can still use the cells to take them off the screen at once. The pointers are
// dropped before new cells are added, so m_cells holds only live rows.
void BVInviteRewardsRankView::setList(const QList<BVInviteRewardsUser>& list) {
    for (BVInviteRewardsCell* cell : m_cells) cell->deleteLater();
    for (BVInviteRewardsCell* cell : m_cells) cell->removeFromSuperview();
    m_cells.clear();
    for (const BVInviteRewardsUser& user : list) {
        auto* cell = new BVInviteRewardsCell;
        cell->configure(user);
        d->listView->addSubview(cell);
        m_cells.append(cell);
    }
    // Row frames are set in this view's layoutSubviews, not by the list view, so new rows stay
    // unplaced until this view lays out again.
    setNeedsLayout();
}

// The text becomes an optional that is set even when empty, so the summary's default for none does
// not apply to calls made through here.
void BVInviteRewardsRankView::setPeople(const QString& people) { m_allView->setPeople(people); }
void BVInviteRewardsRankView::setMoney(const QString& money) { m_allView->setMoney(money); }

// Each part starts where the running y stands and then moves it on, so the order of the steps is
// the order on screen. At a scale of 1 with titles 18 high, the info card starts at 12 + 18 + 10 =
// 40, the summary at 122, the ranking's title at 219, the header at 243 and the list at 299.
void BVInviteRewardsRankView::layoutSubviews() {
    const QRectF b = bounds();
    const bool rtl = isRightToLeft();
    const kit::LeadingPlacer place{b.width(), rtl};
    const auto& st = kInviteRewardsRank;
    const QFont heading = appFont(scaledToWidth(st.headingFont), kit::FontWeight::Medium);
    d->titleLabel->setFont(heading);
    d->rankTitleLabel->setFont(heading);
    double y = scaledToWidth(st.titleTop);
    const double titleHeight = d->titleLabel->intrinsicContentSize().height();
    place(d->titleLabel, scaledToWidth(st.titleInset), y, b.width() - scaledToWidth(2 * st.titleInset), titleHeight);
    y += titleHeight + scaledToWidth(st.titleGap);
    const double innerX = scaledToWidth(st.innerInset);
    const double inner = std::max(0.0, b.width() - scaledToWidth(2 * st.innerInset));
    // The column titles are children of the header, so they are mirrored within its width; using
    // the card's width would shift them in right-to-left layouts. The inner cards have equal
    // margins on both sides and take plain frames.
    const kit::LeadingPlacer placeInner{inner, rtl};
    m_infoView->setFrame({innerX, y, inner, scaledToWidth(st.infoHeight)});
    y += scaledToWidth(st.infoHeight) + scaledToWidth(st.innerGap);
    m_allView->setFrame({innerX, y, inner, scaledToWidth(st.allHeight)});
    y += scaledToWidth(st.allHeight) + scaledToWidth(st.rankTitleGap);
    const double rankTitleHeight = d->rankTitleLabel->intrinsicContentSize().height();
    place(d->rankTitleLabel, scaledToWidth(st.rankTitleInset), y, b.width() - scaledToWidth(2 * st.rankTitleInset), rankTitleHeight);
    y += rankTitleHeight + scaledToWidth(st.rankTitleBottom);
    d->titleView->setFrame({innerX, y, inner, scaledToWidth(st.headerHeight)});
    const QFont column = appFont(scaledToWidth(st.columnFont), kit::FontWeight::Medium);
    const double columnHeight = scaledToWidth(st.columnHeight);
    const double columnY = (scaledToWidth(st.headerHeight) - columnHeight) / 2;
    for (kit::Label* label : {d->leftLabel1, d->rightLabel1, d->rightLabel}) label->setFont(column);
    placeInner(d->leftLabel1, scaledToWidth(st.columnInset), columnY, scaledToWidth(st.idColumnWidth), columnHeight);
    placeInner(d->rightLabel1, scaledToWidth(st.countColumn), columnY, scaledToWidth(st.countColumnWidth), columnHeight);
    // Measured after the column font is set, so the title ends at the trailing inset whatever its
    // length in the current language.
    const double moneyWidth = d->rightLabel->intrinsicContentSize().width();
    placeInner(d->rightLabel, inner - scaledToWidth(st.columnInset) - moneyWidth, columnY, moneyWidth, columnHeight);
    y += scaledToWidth(st.headerHeight) + scaledToWidth(st.innerGap);
    const double listWidth = std::max(0.0, b.width() - scaledToWidth(2 * st.innerInset));
    // The list takes the height that is left and clips rows beyond it. A card 511 high whose list
    // starts at 299 leaves 511 - 299 - 12 = 200, which is five rows of 40.
    d->listView->setFrame({(b.width() - listWidth) / 2, y, listWidth, std::max(0.0, b.height() - y - scaledToWidth(st.listBottom))});
    double rowY = 0;
    // Row positions are relative to the list view, so they start again at 0.
    for (BVInviteRewardsCell* cell : m_cells) {
        cell->setFrame({0, rowY, listWidth, scaledToWidth(st.rowHeight)});
        rowY += scaledToWidth(st.rowHeight);
    }
}

#include "moc_BVInviteRewardsRankView.cpp"
