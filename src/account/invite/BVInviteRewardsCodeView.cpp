#include "account/invite/BVInviteRewardsCodeView.h"

#include "account/invite/BVInviteRewardsShareViewControllerV2.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "base/pager/FSPagerView.h"
#include "base/pager/FSPagerViewDataSource.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/GlobalPicker.h"
#include "account/palette/AccountPalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <tuple>

namespace {
double codeScaled(double v) { return scaledToWidth(v); }
const QString kInviteTickerCell = QStringLiteral("cell");
} // namespace

BVInviteAdvertCell::BVInviteAdvertCell(const QString& identifier) : FSPagerViewCell(identifier), m_titleLabel(new kit::Label) {
    setBackgroundColor(Qt::transparent);
    m_titleLabel->setTextColor(GlobalPicker::textOnAccent());
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    m_titleLabel->setNumberOfLines(2);
    m_titleLabel->setAdjustsFontSizeToFitWidth(true);
    contentView()->addSubview(m_titleLabel);
}

void BVInviteAdvertCell::layoutSubviews() {
    FSPagerViewCell::layoutSubviews();
    m_titleLabel->setFont(appFont(codeScaled(12)));
    m_titleLabel->setFrame(contentView()->bounds());
}

BVInviteRewardButton::BVInviteRewardButton(QWidget* parent) : kit::View(parent), m_titlelLabel(new kit::Label) {
    m_titlelLabel->setTextColor(GlobalPicker::textOnAccent());
    m_titlelLabel->setText(sys::localized(QStringLiteral("立即邀请")));
    m_titlelLabel->setTextAlignment(kit::TextAlignment::Center);
    m_titlelLabel->setUserInteractionEnabled(false);
    addSubview(m_titlelLabel);
    kit::Theme::bind(this, QStringLiteral("inviteButtonGradient"), [weak = QPointer<BVInviteRewardButton>(this)](int) {
        if (weak) weak->update();
    });
}

void BVInviteRewardButton::layoutSubviews() {
    m_titlelLabel->setFont(appFont(codeScaled(14), kit::FontWeight::Medium));
    m_titlelLabel->setFrame(bounds());
}

void BVInviteRewardButton::draw(QPainter& painter, const QRectF& rect) {
    const int index = kit::Theme::index();
    QLinearGradient gradient(rect.topRight(), rect.topLeft());
    gradient.setColorAt(0, GlobalPicker::themeInviteButtonStart().at(index));
    gradient.setColorAt(1, GlobalPicker::themeInviteButtonEnd().at(index));
    QPainterPath path;
    path.addRoundedRect(rect, 12, 12);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, gradient);
}

void BVInviteRewardButton::touchesEnded(const kit::Touch& touch) {
    kit::View::touchesEnded(touch);
    shareButtonAction();
}

void BVInviteRewardButton::shareButtonAction() {
    kit::ViewController* owner = owningViewController(this);
    if (!owner) return;
    auto* sheet = new BVInviteRewardsShareViewControllerV2;
    sheet->links = recomUrl;
    presentPanModal(owner, sheet);
}

struct BVInviteRewardsCodeView::Private : FSPagerViewDataSource {
    FSPagerView* pager = nullptr;
    QList<BVInviteRewardsUser> users;
    int numberOfItemsInPagerView(FSPagerView*) override { return int(users.size()); }
    FSPagerViewCell* pagerViewCellForItemAtIndex(FSPagerView* p, int index) override {
        auto* cell = static_cast<BVInviteAdvertCell*>(p->dequeueReusableCell(kInviteTickerCell, index));
        if (index >= 0 && index < users.size()) cell->titleLabel()->setText(tickerText(users.at(index)));
        return cell;
    }
};

BVInviteRewardsCodeView::BVInviteRewardsCodeView(QWidget* parent)
    : kit::View(parent), d(std::make_unique<Private>()), m_bgView(new kit::View), m_codeLabel(new kit::Label), m_codeView(new kit::View),
      m_codeValueLabel(new kit::Label), m_codeButton(new kit::Button), m_linkLabel(new kit::Label), m_linkView(new kit::View),
      m_linkValueLabel(new kit::Label), m_linkButton(new kit::Button), m_button(new BVInviteRewardButton) {
    kit::themeBackgroundColor(this, GlobalPicker::themeInviteDrawTitle());
    setClipsToBounds(true);
    setCornerRadius(20);
    d->pager = new FSPagerView;
    d->pager->setScrollDirection(ScrollDirection::vertical);
    d->pager->setAutomaticSlidingInterval(2.0);
    d->pager->setInfinite(true);
    d->pager->setClipsToBounds(true);
    d->pager->setCornerRadius(16);
    d->pager->setUserInteractionEnabled(false);
    d->pager->registerCell(kInviteTickerCell, [] { return new BVInviteAdvertCell(kInviteTickerCell); });
    d->pager->dataSource = d.get();
    addSubview(d->pager);
    kit::themeBackgroundColor(m_bgView, GlobalPicker::themeInviteCard());
    m_bgView->setClipsToBounds(true);
    m_bgView->setCornerRadius(20);
    addSubview(m_bgView);
    m_codeLabel->setText(sys::localized(QStringLiteral("邀请码")));
    m_linkLabel->setText(sys::localized(QStringLiteral("邀请链接")));
    for (kit::Label* label : {m_codeLabel, m_linkLabel, m_codeValueLabel, m_linkValueLabel}) kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    m_linkValueLabel->setLineBreakMode(kit::LineBreakMode::TruncateTail);
    for (kit::View* box : {m_codeView, m_linkView}) {
        box->setClipsToBounds(true);
        box->setCornerRadius(8);
        kit::themeBackgroundColor(box, GlobalPicker::themeInviteRow());
    }
    for (kit::Button* copy : {m_codeButton, m_linkButton}) {
        copy->setImage(kit::Image::named(QStringLiteral("share_copy_link")).withRenderingMode(kit::Image::RenderingMode::Template));
        copy->setTintColor(GlobalPicker::themeTextPrimary().current());
    }
    kit::Theme::bind(m_codeButton, QStringLiteral("inviteCopyTint"), [a = QPointer<kit::Button>(m_codeButton), b = QPointer<kit::Button>(m_linkButton)](int index) {
        for (kit::Button* copy : {a.data(), b.data()})
            if (copy) copy->setTintColor(GlobalPicker::themeTextPrimary().at(index));
    });
    m_codeView->addSubview(m_codeValueLabel);
    m_codeView->addSubview(m_codeButton);
    m_linkView->addSubview(m_linkValueLabel);
    m_linkView->addSubview(m_linkButton);
    for (kit::View* v : std::initializer_list<kit::View*>{m_codeLabel, m_codeView, m_linkLabel, m_linkView, m_button}) m_bgView->addSubview(v);
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<kit::Label> code(m_codeValueLabel);
    QPointer<kit::Label> link(m_linkValueLabel);
    m_codeButton->tap().subscribe([code](const rx::Unit&) { copyValue(code ? code->text() : QString()); }).disposed(bag);
    m_linkButton->tap().subscribe([link](const rx::Unit&) { copyValue(link ? link->text() : QString()); }).disposed(bag);
}

BVInviteRewardsCodeView::~BVInviteRewardsCodeView() { d->pager->dataSource = nullptr; }

FSPagerView* BVInviteRewardsCodeView::pagerView() const { return d->pager; }

QString BVInviteRewardsCodeView::tickerText(const BVInviteRewardsUser& user) {
    return sys::localized(QStringLiteral("邀请好友赚了")).arg(user.nickname);
}

void BVInviteRewardsCodeView::copyValue(const QString& value) {
    if (value.isEmpty()) return;
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(value);
    BVProgressHUD::show(3, sys::localized(QStringLiteral("复制成功，快分享给好友吧")));
}

void BVInviteRewardsCodeView::setCode(const QString& code) { m_codeValueLabel->setText(code); }

void BVInviteRewardsCodeView::setLink(const QString& link) {
    m_linkValueLabel->setText(link);
    m_button->recomUrl = link;
}

void BVInviteRewardsCodeView::setUsers(const QList<BVInviteRewardsUser>& users) {
    d->users = users;
    d->pager->reloadData();
}

void BVInviteRewardsCodeView::layoutSubviews() {
    const QRectF b = bounds();
    const bool rtl = isRightToLeft();
    d->pager->setFrame({0, 0, b.width(), codeScaled(34)});
    m_bgView->setFrame({0, codeScaled(34), b.width(), std::max(0.0, b.height() - codeScaled(34))});
    const double card = b.width();
    const auto place = [rtl](kit::View* v, double parentWidth, double x, double y, double w, double h) {
        kit::LeadingPlacer{parentWidth, rtl}(v, x, y, w, h);
    };
    const QFont medium = appFont(codeScaled(14), kit::FontWeight::Medium);
    for (kit::Label* label : {m_codeLabel, m_linkLabel, m_codeValueLabel}) label->setFont(medium);
    m_linkValueLabel->setFont(appFont(codeScaled(14)));
    const QFontMetricsF metrics(medium);
    const double column = std::max(metrics.horizontalAdvance(m_codeLabel->text()), metrics.horizontalAdvance(m_linkLabel->text())) + codeScaled(32);
    const double boxWidth = std::max(0.0, card - column - codeScaled(16));
    const double boxHeight = codeScaled(40);
    const double codeY = codeScaled(16);
    const double linkY = codeY + boxHeight + codeScaled(12);
    place(m_codeView, card, column, codeY, boxWidth, boxHeight);
    place(m_linkView, card, column, linkY, boxWidth, boxHeight);
    const double labelHeight = codeScaled(20);
    place(m_codeLabel, card, codeScaled(16), codeY + (boxHeight - labelHeight) / 2, column - codeScaled(20), labelHeight);
    place(m_linkLabel, card, codeScaled(16), linkY + (boxHeight - labelHeight) / 2, column - codeScaled(20), labelHeight);
    const double copy = codeScaled(16);
    for (auto [box, value, button] : {std::tuple{m_codeView, m_codeValueLabel, m_codeButton}, std::tuple{m_linkView, m_linkValueLabel, m_linkButton}}) {
        place(button, boxWidth, boxWidth - codeScaled(14) - copy, (boxHeight - copy) / 2, copy, copy);
        place(value, boxWidth, codeScaled(10), (boxHeight - labelHeight) / 2, std::max(0.0, boxWidth - codeScaled(10) - codeScaled(14) - copy - codeScaled(4)), labelHeight);
    }
    const double buttonHeight = codeScaled(44);
    m_button->setFrame({codeScaled(32), m_bgView->bounds().height() - codeScaled(20) - buttonHeight, std::max(0.0, card - codeScaled(64)), buttonHeight});
}

#include "moc_BVInviteRewardsCodeView.cpp"
