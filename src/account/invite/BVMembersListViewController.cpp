/*
 * Shows the invited members by level, one page of names per tab, under a card that holds the
 * balance and the tabs. viewDidLoad builds the views with one empty page, then binds the view
 * model; when titles arrive, showLists replaces the pages with new ones made from the latest
 * lists. Sizes are set apart from this, in the layout methods, which scale the design lengths anew
 * on each pass. The transfer and balance handling is left to BVCommissionTransferFlow, joined to
 * this screen by two subjects.
 */
#include "account/invite/BVMembersListViewController.h"

#include "account/invite/BVRewardsInfoView.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "base/progress/BVLoading.h"
#include "base/model/ActivityIndicator.h"
#include "base/strip/BVPagingListView.h"
#include "base/strip/BVSegmentedIndicatorLineView.h"
#include "account/palette/AccountPalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the members list, scaled to the screen's width.
struct MembersListStyle {
    // Inside the card the heights add up: 72 for the balance, 72 for the tabs and 6 below them
    // make 150. Changing one of them alone opens a gap or makes the two parts overlap.
    double cardSide = 14;       // the card of the balance and the tabs from the screen's sides
    double cardTop = 12;        // under the navigation bar
    double cardHeight = 150;
    double infoHeight = 72;     // the balance at the card's top
    double tabsHeight = 72;
    double tabsBottom = 6;      // the tabs above the card's bottom
    double tabsFont = 15;       // the tabs' titles (the bar scales it)
    double markWidth = 32;      // the line under the selected tab
    double markHeight = 4;
    double markRadius = 2;
    double pagesTop = 10;       // the pages under the card
    double cardBottom = 12;     // under a page's rows, in the scrolled content
    double pageSide = 16;       // a page's rows from its sides, and their names from the rows' own
    double rowHeight = 48;
    double nameFont = Design::subtitleFont;
    double emptyFont = Design::bodyFont;
    double emptyRise = 50;      // "no data" above the page's middle
};
constexpr MembersListStyle kMembersList;
// Not scaled.
constexpr double kMembersCardRadius = 14;
constexpr double kEmptyHeight = 20;        // the "no data" line
constexpr double kMembersShadowRadius = 30;

// One level's page: the members' names in one card, a hairline between rows, or "没有数据".
class MembersPage : public kit::ScrollView {
public:
    // The content is fixed at construction; new members mean a new page. With no members m_card
    // stays null and m_labels holds just the notice, and the other methods use the null card to
    // tell the two states apart.
    explicit MembersPage(const QList<BVMembersListModel>& members) {
        setAlwaysBounceVertical(true);
        if (members.isEmpty()) {
            auto* empty = new kit::Label(sys::localized(QStringLiteral("没有数据")));
            empty->setTextAlignment(kit::TextAlignment::Center);
            empty->setTextColor(GlobalPicker::emptyTextGrey());
            m_labels.append(empty);
            addSubview(empty);
            return;
        }
        m_card = new kit::View;
        kit::themeBackgroundColor(m_card, GlobalPicker::themeBackgroundElevated());
        m_card->setCornerRadius(kMembersCardRadius);
        m_card->setClipsToBounds(true);
        addSubview(m_card);
        for (const BVMembersListModel& member : members) {
            auto* label = new kit::Label(member.maskedName());
            kit::themeTextColor(label, GlobalPicker::themeTextProminent());
            m_card->addSubview(label);
            // The label is already appended here, so the sizes match on the last member: three
            // members give three labels and two lines.
            m_labels.append(label);
            // A hairline under every row but the last.
            if (m_labels.size() == members.size()) continue;
            auto* line = new kit::View;
            kit::themeBackgroundColor(line, GlobalPicker::themeRowSeparator());
            m_card->addSubview(line);
            m_lines.append(line);
        }
    }
    // The notice of an empty page is also kept in m_labels, so without a card the result is an
    // empty list, not the notice.
    QList<kit::Label*> rows() const { return m_card ? m_labels : QList<kit::Label*>(); }
    QList<kit::View*> separators() const { return m_lines; }
    QStringList names() const {
        QStringList out;
        if (m_card)
            for (kit::Label* label : m_labels) out << label->text();
        return out;
    }
    // Fonts and frames are both set here, since both depend on the current scale. At a scale of 1,
    // a page 375 wide with three members gets a card of 343 by 144, names 311 wide and a content
    // height of 156.
    void layoutSubviews() override {
        kit::ScrollView::layoutSubviews();
        const QRectF b = bounds();
        if (!m_card) {
            // first() is valid because the constructor adds the notice whenever it makes no card.
            m_labels.first()->setFont(appFont(scaledToWidth(kMembersList.emptyFont), kit::FontWeight::Medium));
            // The notice's centre lies emptyRise above the middle: at a scale of 1 and a height of
            // 600 it runs from 240 to 260, so its centre is at 250.
            m_labels.first()->setFrame({0, b.height() / 2 - scaledToWidth(kMembersList.emptyRise) - kEmptyHeight / 2, b.width(), kEmptyHeight});
            return;
        }
        // Clamped because the bounds may be narrower than the two margins, for instance still
        // zero.
        const double width = std::max(0.0, b.width() - scaledToWidth(2 * kMembersList.pageSide));
        const double row = scaledToWidth(kMembersList.rowHeight);
        const double inset = scaledToWidth(kMembersList.pageSide);
        for (int i = 0; i < m_labels.size(); ++i) {
            m_labels.at(i)->setFont(appFont(scaledToWidth(kMembersList.nameFont)));
            m_labels.at(i)->setFrame({inset, row * i, std::max(0.0, width - 2 * inset), row});
        }
        // Line i lies inside the bottom edge of row i, so the lines add nothing to the card's
        // height. Their frames are relative to the card, like those of the names.
        for (int i = 0; i < m_lines.size(); ++i)
            m_lines.at(i)->setFrame({inset, row * (i + 1) - hairlineWidth(), std::max(0.0, width - 2 * inset), hairlineWidth()});
        m_card->setFrame({inset, 0, width, row * m_labels.size()});
        setContentSize({b.width(), m_card->frame().bottom() + scaledToWidth(kMembersList.cardBottom)});
    }

private:
    kit::View* m_card = nullptr;
    QList<kit::Label*> m_labels;
    QList<kit::View*> m_lines;
};
} // namespace

struct BVMembersListViewController::Private {
    // Carries amounts out to whoever opened this screen, through callbackMoney().
    rx::PublishSubject<QString> callbackMoney;
    // Given to both transform and bindBalance, which makes it the link that brings a confirmed
    // amount to the view model.
    rx::PublishSubject<QString> withDrawConfirm;
    // Page i belongs to level i + 1. showLists alone fills this, and with MembersPage objects
    // only, which the static_casts in the shown... methods rely on.
    std::vector<kit::View*> pages;
    kit::View* bgView = nullptr;
    BVSegmentedIndicatorLineView* indicator = nullptr;
};

BVMembersListViewController::BVMembersListViewController(QObject* parent)
    : BVBaseViewController<BVMembersListViewModel>(parent), d(std::make_unique<Private>()) {}

BVMembersListViewController::~BVMembersListViewController() = default;

rx::Observable<QString> BVMembersListViewController::callbackMoney() const { return d->callbackMoney.asObservable(); }

// Levels count from 1, so level 1 reads pages[0]. Level 0, a level past the last page, or a call
// before the view has loaded gives an empty list.
QStringList BVMembersListViewController::shownNames(int level) const {
    if (level < 1 || level > int(d->pages.size())) return {};
    return static_cast<MembersPage*>(d->pages[size_t(level - 1)])->names();
}

QList<kit::Label*> BVMembersListViewController::shownRows(int level) const {
    if (level < 1 || level > int(d->pages.size())) return {};
    return static_cast<MembersPage*>(d->pages[size_t(level - 1)])->rows();
}

QList<kit::View*> BVMembersListViewController::shownSeparators(int level) const {
    if (level < 1 || level > int(d->pages.size())) return {};
    return static_cast<MembersPage*>(d->pages[size_t(level - 1)])->separators();
}

void BVMembersListViewController::viewDidLoad() {
    BVBaseViewController<BVMembersListViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("邀请会员列表")));
    xNavBar()->setTitle(title());
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    // The card of the balance and the tabs: a faint shadow in the light theme, clipped in the dark
    // one (the theme of its creation).
    d->bgView = new kit::View;
    kit::themeBackgroundColor(d->bgView, GlobalPicker::themeBackgroundElevated());
    d->bgView->setCornerRadius(kMembersCardRadius);
    if (kit::Theme::index() == 1) d->bgView->setShadow({GlobalPicker::membersCardShadow(), {0, 0}, kMembersShadowRadius, 1});
    else d->bgView->setClipsToBounds(true);
    view()->addSubview(d->bgView);
    m_infoView = new BVRewardsInfoView(viewModel().user());
    d->bgView->addSubview(m_infoView);
    m_pagingView = new BVPagingListView;
    // The title bar is moved out of the paging view into the card, so the paging view keeps no
    // height for it; viewDidLayoutSubviews places the bar by hand.
    m_pagingView->titleBarHeight = 0;
    m_pagingView->headerScrollEnabled = false;
    BVPagingTitleBar* tabs = m_pagingView->titleBar();
    d->bgView->addSubview(tabs);
    tabs->setTitleFontSize(kMembersList.tabsFont);
    // Three equal tabs, each title (the level over its count) on up to three lines, never cut.
    tabs->setEqualItemLines(3);
    d->indicator = new BVSegmentedIndicatorLineView;
    d->indicator->indicatorColor = GlobalPicker::themeBlueColor();
    tabs->setLineIndicator(d->indicator);
    // The theme callback holds a guarded pointer, which turns null once the bar is destroyed, so a
    // late theme change does nothing.
    QPointer<BVPagingTitleBar> bar(tabs);
    kit::Theme::bind(tabs, QStringLiteral("membersTitles"), [bar](int index) {
        if (!bar) return;
        bar->setNormalColor(GlobalPicker::themeTextMembersTab().at(index));
        bar->setSelectedStyle(GlobalPicker::themeTextStrong().at(index), kit::FontWeight::Semibold);
    });
    view()->addSubview(m_pagingView);
    // Puts up one untitled, empty page, so that the bar and the paging view have content before
    // the first answer.
    showLists({}, {{}});

    BVMembersListViewModel& vm = viewModel();
    // The opening amount is read once, here, so money must be set before the view loads; if it is
    // unset, the view model starts from "".
    const auto output = vm.transform({rx::just(money.value_or(QString())), m_infoView->drawButton()->tap(), d->withDrawConfirm.asObservable()});
    rx::DisposeBag& bag = objectDisposeBag(this);
    rx::BehaviorRelay<QList<QList<BVMembersListModel>>> lists{QList<QList<BVMembersListModel>>{{}}};
    output.list.subscribe([lists](const QList<QList<BVMembersListModel>>& value) { lists.accept(value); }).disposed(bag);
    // Titles trigger the rebuild, and the names are taken from the relay at that moment. The lists
    // of an answer must therefore be stored before its titles arrive, and a list that comes
    // without titles is not drawn by itself.
    subscribeFor(this, output.titleData, [lists](BVMembersListViewController& screen, const QStringList& titles) {
        screen.showLists(titles, lists.value());
    });
    BVCommissionTransferFlow::bindBalance(this, m_infoView, vm, output, d->callbackMoney, d->withDrawConfirm);
    // While the levels load, the inline cover lies over the screen; a failure leaves the empty page.
    subscribeFor(this, vm.loading.asDriver(), [](BVMembersListViewController& screen, bool loading) {
        BVLoading::loadingBinder(screen.view(), loading);
    });
}

kit::View* BVMembersListViewController::bgView() const { return d->bgView; }

void BVMembersListViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVMembersListViewModel>::viewDidLayoutSubviews();
    // A layout pass can come before viewDidLoad has made the views; the card stands for all of
    // them here.
    if (!d->bgView) return;
    // Laid out at the scale of the moment, so that a turn of the device re-scales it.
    const auto& st = kMembersList;
    const QRectF b = view()->bounds();
    const double side = scaledToWidth(st.cardSide), height = scaledToWidth(st.cardHeight);
    d->bgView->setFrame({side, navigationBarTotalHeight() + scaledToWidth(st.cardTop), std::max(0.0, b.width() - 2 * side), height});
    const double width = d->bgView->bounds().width();
    m_infoView->setFrame({0, 0, width, scaledToWidth(st.infoHeight)});
    const double tabs = scaledToWidth(st.tabsHeight);
    // Placed from the card's bottom: at a scale of 1, 150 - 6 - 72 puts the tabs at 72, just where
    // the balance ends.
    m_pagingView->titleBar()->setFrame({0, height - scaledToWidth(st.tabsBottom) - tabs, width, tabs});
    d->indicator->indicatorWidth = scaledToWidth(st.markWidth);
    d->indicator->indicatorHeight = scaledToWidth(st.markHeight);
    d->indicator->indicatorCornerRadius = scaledToWidth(st.markRadius);
    const double top = d->bgView->frame().bottom() + scaledToWidth(st.pagesTop);
    // The pages take what is left below the card, and no less than zero when the screen is too
    // short for it.
    m_pagingView->setFrame({0, top, b.width(), std::max(0.0, b.height() - top)});
    // The indicator's sizes were written straight into its fields, so the bar is asked to lay
    // itself out again with them, even where its own frame has not changed.
    m_pagingView->titleBar()->setNeedsLayout();
}

// The titles decide how many pages there are, with at least one. Three titles with two lists give
// three pages, the last showing the notice; lists beyond the titles are left out. No titles at all
// give one page with an empty title, so setPages gets as many titles as pages.
void BVMembersListViewController::showLists(const QStringList& titles, const QList<QList<BVMembersListModel>>& lists) {
    d->pages.clear();
    const int count = std::max<int>(1, int(titles.size()));
    for (int i = 0; i < count; ++i) d->pages.push_back(new MembersPage(i < lists.size() ? lists.at(i) : QList<BVMembersListModel>()));
    m_pagingView->setPages(titles.isEmpty() ? QStringList{QString()} : titles, d->pages);
}

#include "moc_BVMembersListViewController.cpp"
