#include "account/invite/BVMembersListViewController.h"

#include "account/invite/BVRewardsInfoView.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "base/strip/BVPagingListView.h"
#include "foundation/GlobalPicker.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>

namespace {

// Design lengths of the members list, scaled to the screen's width.
struct MembersListStyle {
    double headerHeight = 82;   // the commission header over the tabs
    double tabsHeight = 70;
    double tabsFont = 15;       // the tabs' titles (the bar scales it)
    double cardTop = 10;
    double cardBottom = 12;     // under the card, in the scrolled content
    double cardSide = 16;       // the card from the page's sides, and its names from its own
    double rowHeight = 48;
    double nameFont = 16;
    double emptyFont = 14;
    double emptyRise = 50;      // "no data" above the page's middle
};
constexpr MembersListStyle kMembersList;
// Not scaled.
constexpr double kMembersCardRadius = 14;
constexpr double kEmptyHeight = 20;        // the "no data" line

double membersScaled(double v) { return scaledToWidth(v); }

// One level's page: the members' names in one card, a hairline between rows, or "没有数据".
class MembersPage : public kit::ScrollView {
public:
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
            kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
            label->setAlpha(0.9);
            m_card->addSubview(label);
            m_labels.append(label);
            // A hairline under every row but the last.
            if (m_labels.size() == members.size()) continue;
            auto* line = new kit::View;
            kit::themeBackgroundColor(line, GlobalPicker::themeTextPrimary());
            line->setAlpha(0.1);
            m_card->addSubview(line);
            m_lines.append(line);
        }
    }
    QList<kit::Label*> rows() const { return m_card ? m_labels : QList<kit::Label*>(); }
    QList<kit::View*> separators() const { return m_lines; }
    QStringList names() const {
        QStringList out;
        if (m_card)
            for (kit::Label* label : m_labels) out << label->text();
        return out;
    }
    void layoutSubviews() override {
        kit::ScrollView::layoutSubviews();
        const QRectF b = bounds();
        if (!m_card) {
            m_labels.first()->setFont(appFont(membersScaled(kMembersList.emptyFont), kit::FontWeight::Medium));
            m_labels.first()->setFrame({0, b.height() / 2 - membersScaled(kMembersList.emptyRise) - kEmptyHeight / 2, b.width(), kEmptyHeight});
            return;
        }
        const double width = std::max(0.0, b.width() - membersScaled(2 * kMembersList.cardSide));
        const double row = membersScaled(kMembersList.rowHeight);
        const double inset = membersScaled(kMembersList.cardSide);
        for (int i = 0; i < m_labels.size(); ++i) {
            m_labels.at(i)->setFont(appFont(membersScaled(kMembersList.nameFont)));
            m_labels.at(i)->setFrame({inset, row * i, std::max(0.0, width - 2 * inset), row});
        }
        for (int i = 0; i < m_lines.size(); ++i)
            m_lines.at(i)->setFrame({inset, row * (i + 1) - hairlineWidth(), std::max(0.0, width - 2 * inset), hairlineWidth()});
        m_card->setFrame({inset, membersScaled(kMembersList.cardTop), width, row * m_labels.size()});
        setContentSize({b.width(), m_card->frame().bottom() + membersScaled(kMembersList.cardBottom)});
    }

private:
    kit::View* m_card = nullptr;
    QList<kit::Label*> m_labels;
    QList<kit::View*> m_lines;
};
} // namespace

struct BVMembersListViewController::Private {
    rx::PublishSubject<QString> callbackMoney;
    rx::PublishSubject<QString> withDrawConfirm;
    std::vector<kit::View*> pages;
};

BVMembersListViewController::BVMembersListViewController(QObject* parent)
    : BVBaseViewController<BVMembersListViewModel>(parent), d(std::make_unique<Private>()) {}

BVMembersListViewController::~BVMembersListViewController() = default;

rx::Observable<QString> BVMembersListViewController::callbackMoney() const { return d->callbackMoney.asObservable(); }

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
    kit::View* header = BVCommissionTransferFlow::makeInfoHeader(&m_infoView, viewModel().user());
    m_pagingView = new BVPagingListView;
    m_pagingView->titleBarHeight = membersScaled(kMembersList.tabsHeight);
    m_pagingView->titleBar()->setTitleFontSize(kMembersList.tabsFont);
    // Three equal tabs, each title (the level over its count) on up to three lines, never cut.
    m_pagingView->titleBar()->setEqualItemLines(3);
    QPointer<kit::View> bar(m_pagingView->titleBar());
    kit::Theme::bind(m_pagingView->titleBar(), QStringLiteral("membersTitles"), [bar](int index) {
        if (auto* titles = qobject_cast<BVPagingTitleBar*>(bar.data())) titles->setSelectedStyle(GlobalPicker::themeTextPrimary().at(index), kit::FontWeight::Semibold);
    });
    view()->addSubview(m_pagingView);
    m_pagingView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
    });
    m_pagingView->setHeaderView(header, membersScaled(kMembersList.headerHeight));
    showLists({}, {{}});

    BVMembersListViewModel& vm = viewModel();
    const auto output = vm.transform({rx::just(money.value_or(QString())), m_infoView->drawButton()->tap(), d->withDrawConfirm.asObservable()});
    rx::DisposeBag& bag = objectDisposeBag(this);
    rx::BehaviorRelay<QList<QList<BVMembersListModel>>> lists{QList<QList<BVMembersListModel>>{{}}};
    output.list.subscribe([lists](const QList<QList<BVMembersListModel>>& value) { lists.accept(value); }).disposed(bag);
    subscribeFor(this, output.titleData, [lists](BVMembersListViewController& screen, const QStringList& titles) {
        screen.showLists(titles, lists.value());
    });
    BVCommissionTransferFlow::bindBalance(this, m_infoView, vm, output, d->callbackMoney, d->withDrawConfirm);
}

void BVMembersListViewController::showLists(const QStringList& titles, const QList<QList<BVMembersListModel>>& lists) {
    d->pages.clear();
    const int count = std::max<int>(1, int(titles.size()));
    for (int i = 0; i < count; ++i) d->pages.push_back(new MembersPage(i < lists.size() ? lists.at(i) : QList<BVMembersListModel>()));
    m_pagingView->setPages(titles.isEmpty() ? QStringList{QString()} : titles, d->pages);
}

#include "moc_BVMembersListViewController.cpp"
