#include "account/invite/BVInviteRewardsRankView.h"

#include "account/invite/BVInviteRewardsAllView.h"
#include "account/invite/BVRewardsInfoView.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "account/palette/AccountPalette.h"
#include "foundation/formatting/NumberText.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QRegularExpression>

namespace {
double rankScaled(double v) { return scaledToWidth(v); }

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
    m_numberlLabel->setText(QStringLiteral("10"));
    m_numberlLabel->setTextAlignment(kit::TextAlignment::Center);
    m_numberlLabel->setClipsToBounds(true);
    m_numberlLabel->setCornerRadius(10);
    for (kit::View* v : std::initializer_list<kit::View*>{m_numberlLabel, m_numberImageView, m_nickNameLabel, m_countLabel, m_moneyLabel})
        addSubview(v);
}

std::optional<int> BVInviteRewardsCell::place(const QString& rankNo) {
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    if (!whole.match(rankNo).hasMatch()) return std::nullopt;
    bool ok = false;
    const int value = rankNo.toInt(&ok);
    if (!ok || value < 1) return std::nullopt;
    return value;
}

QColor BVInviteRewardsCell::badgeColor(std::optional<int> place) {
    const QList<QColor>& badges = GlobalPicker::inviteRankBadges();
    if (!place) return badges.at(1);
    return *place < badges.size() ? badges.at(*place) : badges.at(3);
}

QString BVInviteRewardsCell::medalName(std::optional<int> place) {
    switch (place.value_or(1)) {
    case 1: return QStringLiteral("invite_rewards_gold_medal");
    case 2: return QStringLiteral("invite_rewards_silver_medal");
    case 3: return QStringLiteral("invite_rewards_bronze_medal");
    default: return {};
    }
}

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
    const kit::LeadingPlacer place{b.width(), rtl};
    m_numberlLabel->setFont(appFont(rankScaled(14), kit::FontWeight::Semibold));
    for (kit::Label* label : {m_nickNameLabel, m_countLabel, m_moneyLabel}) label->setFont(appFont(rankScaled(12)));
    const double badge = rankScaled(20);
    place(m_numberlLabel, rankScaled(16), (b.height() - badge) / 2, badge, badge);
    place(m_numberImageView, rankScaled(18), rankScaled(10), rankScaled(17), rankScaled(20));
    const double nameX = rankScaled(18 + 17 + 12);
    const double countX = rankScaled(136);
    const double lineHeight = rankScaled(18);
    const double y = (b.height() - lineHeight) / 2;
    place(m_nickNameLabel, nameX, y, std::max(0.0, countX - nameX - rankScaled(4)), lineHeight);
    const double moneyWidth = m_moneyLabel->intrinsicContentSize().width();
    place(m_moneyLabel, b.width() - rankScaled(16) - moneyWidth, y, moneyWidth, lineHeight);
    place(m_countLabel, countX, y, std::max(0.0, b.width() - countX - moneyWidth - rankScaled(20)), lineHeight);
}

struct BVInviteRewardsRankView::Private {
    rx::PublishSubject<rx::Unit> peopleTaps;
    rx::PublishSubject<rx::Unit> detailTaps;
    rx::DisposeBag bag;
    kit::Label* titleLabel = nullptr;
    kit::Label* rankTitleLabel = nullptr;
    kit::View* titleView = nullptr;
    kit::Label* leftLabel1 = nullptr;
    kit::Label* rightLabel1 = nullptr;
    kit::Label* rightLabel = nullptr;
    kit::View* listView = nullptr;
};

BVInviteRewardsRankView::BVInviteRewardsRankView(const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent)
    : kit::View(parent), d(std::make_unique<Private>()), m_infoView(new BVRewardsInfoView(user)), m_allView(new BVInviteRewardsAllView) {
    kit::themeBackgroundColor(this, GlobalPicker::themeInviteCard());
    setClipsToBounds(true);
    setCornerRadius(20);
    d->titleLabel = rankLabel();
    d->titleLabel->setText(sys::localized(QStringLiteral("我的邀请统计")));
    d->rankTitleLabel = rankLabel();
    d->rankTitleLabel->setText(sys::localized(QStringLiteral("邀请排行榜")));
    d->titleView = new kit::View;
    kit::themeBackgroundColor(d->titleView, GlobalPicker::themeInviteRow());
    d->titleView->setClipsToBounds(true);
    d->titleView->setCornerRadius(14);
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
    d->listView->setCornerRadius(14);
    d->listView->setUserInteractionEnabled(false);
    for (kit::View* v : std::initializer_list<kit::View*>{d->titleLabel, m_infoView, m_allView, d->rankTitleLabel, d->titleView, d->listView})
        addSubview(v);
    const rx::PublishSubject<rx::Unit> people = d->peopleTaps;
    const rx::PublishSubject<rx::Unit> detail = d->detailTaps;
    d->bag.insert(m_allView->leftButton()->tap().subscribe([people](const rx::Unit&) { people.onNext(rx::Unit()); }));
    d->bag.insert(m_allView->rightButton()->tap().subscribe([detail](const rx::Unit&) { detail.onNext(rx::Unit()); }));
}

BVInviteRewardsRankView::~BVInviteRewardsRankView() = default;

rx::Observable<rx::Unit> BVInviteRewardsRankView::peopleTapSubject() const { return d->peopleTaps.asObservable(); }
rx::Observable<rx::Unit> BVInviteRewardsRankView::detailTapSubject() const { return d->detailTaps.asObservable(); }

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
    setNeedsLayout();
}

void BVInviteRewardsRankView::setPeople(const QString& people) { m_allView->setPeople(people); }
void BVInviteRewardsRankView::setMoney(const QString& money) { m_allView->setMoney(money); }

void BVInviteRewardsRankView::layoutSubviews() {
    const QRectF b = bounds();
    const bool rtl = isRightToLeft();
    const kit::LeadingPlacer place{b.width(), rtl};
    const QFont heading = appFont(rankScaled(15), kit::FontWeight::Medium);
    d->titleLabel->setFont(heading);
    d->rankTitleLabel->setFont(heading);
    double y = rankScaled(12);
    const double titleHeight = d->titleLabel->intrinsicContentSize().height();
    place(d->titleLabel, rankScaled(13), y, b.width() - rankScaled(26), titleHeight);
    y += titleHeight + rankScaled(10);
    const double inner = std::max(0.0, b.width() - rankScaled(20));
    const kit::LeadingPlacer placeInner{inner, rtl};
    m_infoView->setFrame({rankScaled(10), y, inner, rankScaled(72)});
    y += rankScaled(72) + rankScaled(10);
    m_allView->setFrame({rankScaled(10), y, inner, rankScaled(85)});
    y += rankScaled(85) + rankScaled(12);
    const double rankTitleHeight = d->rankTitleLabel->intrinsicContentSize().height();
    place(d->rankTitleLabel, rankScaled(16), y, b.width() - rankScaled(32), rankTitleHeight);
    y += rankTitleHeight + rankScaled(6);
    d->titleView->setFrame({rankScaled(10), y, inner, rankScaled(46)});
    const QFont column = appFont(rankScaled(14), kit::FontWeight::Medium);
    const double columnHeight = rankScaled(40);
    const double columnY = (rankScaled(46) - columnHeight) / 2;
    for (kit::Label* label : {d->leftLabel1, d->rightLabel1, d->rightLabel}) label->setFont(column);
    placeInner(d->leftLabel1, rankScaled(14), columnY, rankScaled(116), columnHeight);
    placeInner(d->rightLabel1, rankScaled(136), columnY, rankScaled(110), columnHeight);
    const double moneyWidth = d->rightLabel->intrinsicContentSize().width();
    placeInner(d->rightLabel, inner - rankScaled(14) - moneyWidth, columnY, moneyWidth, columnHeight);
    y += rankScaled(46) + rankScaled(10);
    const double listWidth = std::max(0.0, b.width() - rankScaled(20));
    d->listView->setFrame({(b.width() - listWidth) / 2, y, listWidth, std::max(0.0, b.height() - y - rankScaled(12))});
    double rowY = 0;
    for (BVInviteRewardsCell* cell : m_cells) {
        cell->setFrame({0, rowY, listWidth, rankScaled(40)});
        rowY += rankScaled(40);
    }
}

#include "moc_BVInviteRewardsRankView.cpp"
