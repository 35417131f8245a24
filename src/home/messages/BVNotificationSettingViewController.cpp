/*
 * Draws the notification channels and categories as a grouped table in which each section looks
 * like one rounded card. The controller feeds three subjects (load, permission, switch change)
 * into the view model's transform and gets back one list, which replaces m_list and reloads the
 * table. The data source and delegate methods build everything from m_list. A switch move is not
 * written to m_list here: it goes out as a change and returns as part of a new list. Section 0 is
 * taken to be the channels, because the view model puts them first.
 */
#include "home/messages/BVNotificationSettingViewController.h"

#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/BVDetailViews.h"
#include "base/screen/LoadingBinding.h"
#include "base/refresh/BVRefreshHeader.h"
#include "foundation/formatting/TextHelpers.h"
#include "home/messages/BVNotificationSettingViewModel.h"
#include "kit/text/Label.h"
#include "home/palette/HomePalette.h"
#include "kit/app/Application.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/controller/NavigationController.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/text/TextMeasure.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Dispatch.h"
#include "sys/Localization.h"
#include "sys/NotificationAuthorization.h"
#include "sys/NotificationCenter.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <QUrl>

namespace {

// Design lengths of the notification settings, scaled where used.
struct NotificationSettingsStyle {
    double rowHeight = 46, side = 14, leading = 16, trailing = 12, radius = 14;
    // headerExtra and channelHeaderExtra are what a header adds to the heights of its two texts.
    // Each includes two headerGap of 6, one under the tip and one above it, so 28 - 12 = 16 stay
    // free over a category's title and 22 - 12 = 10 over the channels' title.
    double titleFont = 14, headerTitleFont = 16, headerTipFont = 12, headerInset = 20, headerGap = 6, headerExtra = 28, channelHeaderExtra = 22;
    double buttonHeight = 24, buttonFont = 12, buttonPadding = 6, buttonRadius = 12;
    double listBottom = 16;  // under the last card
};
// Unscaled: a category switch is drawn at four fifths of its size, about its centre.
constexpr double kSwitchScale = 0.8;
constexpr NotificationSettingsStyle kSettings;

// Both kinds of row take their title from here by the option's type; a type other than these three
// gives an empty title.
QString channelTitle(const QString& type) {
    if (type == QLatin1String("push")) return sys::localized(QStringLiteral("推送"));
    if (type == QLatin1String("email")) return sys::localized(QStringLiteral("电子邮件"));
    if (type == QLatin1String("sms")) return sys::localized(QStringLiteral("短信"));
    return QString();
}

// Push is worded as turned on or to be turned on; the other types are worded as verified or to be
// verified.
QString channelState(const QString& type, bool on) {
    if (type == QLatin1String("push")) return sys::localized(on ? QStringLiteral("已开启") : QStringLiteral("去开启"));
    return sys::localized(on ? QStringLiteral("已验证") : QStringLiteral("去验证"));
}

// A header title's height within `width`: wrapped, or kept to one line.
double headerTitleHeight(const QString& title, const QFont& font, double width, bool oneLine) {
    return kit::measureText(title, font, width, oneLine ? 1 : 0).height();
}

// A section's header: a title over a description. The channels' title keeps to one line.
class NotificationSettingHeader : public kit::View {
public:
    // Sets texts, line limits and colours only. Fonts and frames depend on the scale and the
    // width, so they wait for layoutSubviews.
    NotificationSettingHeader(const QString& title, const QString& tip, bool oneLineTitle)
        : m_title(new kit::Label(title)), m_tip(new kit::Label(tip)), m_oneLineTitle(oneLineTitle) {
        m_title->setNumberOfLines(oneLineTitle ? 1 : 0);
        m_tip->setNumberOfLines(0);
        kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
        kit::themeTextColor(m_tip, GlobalPicker::themeTextFaded());
        addSubview(m_title);
        addSubview(m_tip);
    }
    // Stacks the texts upwards from the bottom edge, so spare height ends up above the title. At a
    // scale of 1, in a header 100 high, a tip 30 high starts at 100 - 6 - 30 = 64 and a title 20
    // high at 64 - 6 - 20 = 38.
    void layoutSubviews() override {
        const NotificationSettingsStyle& s = kSettings;
        const QRectF b = bounds();
        // The same width formula as in heightForHeader. If the two differed, the texts could wrap
        // into more lines than the header has height for.
        const double width = b.width() - 2 * scaledToWidth(s.headerInset);
        // The fonts go on before the measuring, which reads them back from the labels.
        m_title->setFont(appFont(scaledToWidth(s.headerTitleFont), kit::FontWeight::Medium));
        m_tip->setFont(appFont(scaledToWidth(s.headerTipFont)));
        const double tipHeight = wrappedTextHeight(m_tip->text(), m_tip->font(), width);
        const double titleHeight = headerTitleHeight(m_title->text(), m_title->font(), width, m_oneLineTitle);
        const double tipY = b.height() - scaledToWidth(s.headerGap) - tipHeight;
        m_tip->setFrame(QRectF(scaledToWidth(s.headerInset), tipY, width, tipHeight));
        m_title->setFrame(QRectF(scaledToWidth(s.headerInset), tipY - scaledToWidth(s.headerGap) - titleHeight, width, titleHeight));
    }

private:
    kit::Label* m_title;
    kit::Label* m_tip;
    // Kept so that layout measures the title under the same line limit the label draws with.
    bool m_oneLineTitle;
};

} // namespace

// Each row holds both the switch and the button, since channel and category rows share one reuse
// identifier; the configure methods decide which of the two shows.
BVNotificationSettingRow::BVNotificationSettingRow(const QString& identifier)
    : kit::TableViewCell(identifier), m_card(new kit::View), m_titleLabel(new kit::Label), m_stateSwitch(new kit::Switch), m_bindButton(new kit::Button) {
    setBackgroundColor(Qt::transparent);
    setSelectionStyle(kit::CellSelectionStyle::None);
    contentView()->setBackgroundColor(Qt::transparent);
    kit::themeBackgroundColor(m_card, GlobalPicker::themeBackgroundElevated());
    contentView()->addSubview(m_card);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextSecondary());
    m_stateSwitch->setScale(kSwitchScale);
    m_stateSwitch->setOnTintColor(GlobalPicker::themeBlueColor());
    // The accent, at one half while pressed under a title that stays white.
    m_bindButton->setBackgroundColor(GlobalPicker::themeBlueColor(), kit::StateNormal);
    m_bindButton->setBackgroundColor(GlobalPicker::channelButtonPressed(), kit::StateHighlighted);
    m_bindButton->setTitleColor(GlobalPicker::textOnAccent());
    m_bindButton->setTitleColor(GlobalPicker::textOnAccent(), kit::StateHighlighted);
    m_bindButton->setClipsToBounds(true);
    for (kit::View* v : std::initializer_list<kit::View*>{m_titleLabel, m_stateSwitch, m_bindButton}) m_card->addSubview(v);
}

// Shows the button and hides the switch. Both are set each time, because the row may have served a
// category before.
void BVNotificationSettingRow::configureChannel(const BVNotificationSettingItemModel& item) {
    m_titleLabel->setText(channelTitle(item.type));
    m_bindButton->setTitle(channelState(item.type, item.value == QLatin1String("1")));
    // The selected state also carries data: the tap handler made in cellForRow reads it to learn
    // whether the channel is on.
    m_bindButton->setSelected(item.value == QLatin1String("1"));
    m_bindButton->setHidden(false);
    m_stateSwitch->setHidden(true);
    // The button is as wide as its title and the label as wide as its text, so new texts need a
    // new layout.
    setNeedsLayout();
}

void BVNotificationSettingRow::configureSwitch(const BVNotificationSettingItemModel& item, bool locked) {
    m_titleLabel->setText(channelTitle(item.type));
    // cellForRow subscribes to the switch after this, so a value restored from the list is in
    // place before moves are listened to. Any value other than "1" shows as off.
    m_stateSwitch->setOn(item.value == QLatin1String("1"), false);
    m_stateSwitch->setHidden(false);
    // Transparency and interaction are written for unlocked rows too; otherwise a row reused from
    // a locked category would stay faded and fixed.
    m_stateSwitch->setAlpha(locked ? Opacity::disabledControl : 1);
    m_stateSwitch->setUserInteractionEnabled(!locked);
    m_bindButton->setHidden(true);
    setNeedsLayout();
}

void BVNotificationSettingRow::prepareForReuse() {
    // Replacing the bag ends the subscriptions of the option shown before, which would otherwise
    // go on reacting under its old id or channel.
    disposeBag = rx::DisposeBag();
    m_card->setCornerRadius(0);
    m_card->setMaskedCorners(0);
}

void BVNotificationSettingRow::layoutSubviews() {
    kit::TableViewCell::layoutSubviews();
    const NotificationSettingsStyle& s = kSettings;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The rows of a section are one card, 16 in from the leading edge and 12 from the trailing one.
    const QRectF cell = contentView()->bounds();
    const double cardWidth = std::max(0.0, cell.width() - scaledToWidth(s.leading) - scaledToWidth(s.trailing));
    // At a scale of 1, a cell 375 wide gives a card of 375 - 16 - 12 = 347. It starts at x = 16,
    // or at 375 - 16 - 347 = 12 in a right-to-left layout, which leaves the 16 on the right.
    m_card->setFrame(QRectF(rtl ? cell.width() - scaledToWidth(s.leading) - cardWidth : scaledToWidth(s.leading), 0, cardWidth, cell.height()));
    const QRectF b = m_card->bounds();
    const kit::LeadingPlacer place{b.width(), rtl};
    m_titleLabel->setFont(appFont(scaledToWidth(s.titleFont), kit::FontWeight::Medium));
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    // The label and both controls are centred vertically: at a scale of 1, a title 20 high in a
    // row of 46 starts at 13.
    place(m_titleLabel, scaledToWidth(s.side), (b.height() - title.height()) / 2, title.width(), title.height());
    const QSizeF sw = m_stateSwitch->intrinsicContentSize();
    // The switch and the button are both placed whichever is hidden, each ending one side inset
    // before the card's trailing edge.
    place(m_stateSwitch, b.width() - scaledToWidth(s.side) - sw.width(), (b.height() - sw.height()) / 2, sw.width(), sw.height());
    // The font has to be set first, since the button's width comes from its measured title: a
    // title 36 wide gives 36 + 2 * 6 = 48 at a scale of 1.
    m_bindButton->titleLabel()->setFont(appFont(scaledToWidth(s.buttonFont), kit::FontWeight::Medium));
    const double buttonWidth = m_bindButton->titleLabel()->intrinsicContentSize().width() + 2 * scaledToWidth(s.buttonPadding);
    place(m_bindButton, b.width() - scaledToWidth(s.side) - buttonWidth, (b.height() - scaledToWidth(s.buttonHeight)) / 2, buttonWidth, scaledToWidth(s.buttonHeight));
    m_bindButton->setCornerRadius(s.buttonRadius);
}

BVNotificationSettingViewController::BVNotificationSettingViewController(QObject* parent)
    : BVBaseViewController<BVNotificationSettingViewModel>(parent) {}

BVNotificationSettingViewController::~BVNotificationSettingViewController() {
    // Ends the registration made in viewDidLoad.
    sys::NotificationCenter::defaultCenter().removeObserver(m_activeObserver);
}

// Builds the table, connects the view model and only then asks for data. The table must exist
// before the list is subscribed to, because the view model's relay delivers its current list, at
// first an empty one, at once.
void BVNotificationSettingViewController::viewDidLoad() {
    BVBaseViewController<BVNotificationSettingViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("通知设置")));
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    // The headers scroll with their rows, as the rows' cards do.
    m_tableView = new kit::TableView(kit::TableStyle::Grouped);
    // cellForRow dequeues under this same identifier and casts the result to this type, so the two
    // must change together.
    m_tableView->registerCell<BVNotificationSettingRow>(QStringLiteral("cell"));
    m_tableView->setSeparatorsVisible(false);
    m_tableView->setDataSource(this);
    m_tableView->setTableDelegate(this);
    kit::themeBackgroundColor(m_tableView, GlobalPicker::themeBackgroundPage());
    m_tableView->setAlwaysBounceVertical(true);
    view()->addSubview(m_tableView);
    m_refreshHeader = new BVRefreshHeader;
    m_refreshHeader->attach(m_tableView);

    BVNotificationSettingViewModel& vm = viewModel();
    rx::DisposeBag& bag = objectDisposeBag(this);
    const auto output = vm.transform({m_permissionChange.asObservable(), m_getData.asObservable(), m_changeState.asObservable()});
    // The callbacks below hold a weak pointer, so they neither keep the controller alive nor use
    // it once it is gone.
    QPointer<BVNotificationSettingViewController> weak(this);
    bag.insert(output.list.subscribe([weak](const QList<BVNotificationSettingModel>& list) {
        if (!weak) return;
        weak->m_list = list;
        weak->m_tableView->reloadData();
    }));
    // The error view covers the list, which was laid over it above.
    bindLoadingViews(this, vm);
    bindPullToRefresh(this, vm, m_refreshHeader);
    // A publish subject does not replay, so this must follow transform; sent earlier, the first
    // load would be lost.
    m_getData.onNext(rx::Unit());
    m_activeObserver = sys::NotificationCenter::defaultCenter().addObserver(kit::Application::didBecomeActiveNotification, [weak](const sys::Notification&) {
        if (weak) weak->readPermission();
    });
    // The app is normally active already when this screen opens, so the first reading cannot wait
    // for the observer. If it comes before the list, the view model keeps it and uses it when
    // composing the channels; if it comes after, the push row is updated.
    readPermission();
}

void BVNotificationSettingViewController::readPermission() {
    QPointer<BVNotificationSettingViewController> weak(this);
    sys::NotificationAuthorization::currentSettings([weak](sys::NotificationAuthorization::Status status) {
        // Every status other than authorized counts as off.
        const bool authorised = status == sys::NotificationAuthorization::Status::authorized;
        // The answer is passed on through the main queue because it can lead to a table reload.
        // The weak pointer is tested there, just before use, as the controller may go away in
        // between.
        sys::Dispatch::main([weak, authorised] {
            if (weak) weak->m_permissionChange.onNext(authorised);
        });
    });
}

// The row numbers follow the order of the options in the view model's channelSection: 0 push, 1
// e-mail, 2 SMS. A change of that order has to be made here as well.
void BVNotificationSettingViewController::openChannel(int row, bool on) {
    namespace S = BVScreenName;
    if (row == 0) {
        if (!on) kit::Application::shared().openURL(QUrl(sys::NotificationAuthorization::openSettingsURLString()));
        return;
    }
    if (row != 1 && row != 2) return;
    const QLatin1StringView screen = row == 1 ? (on ? S::emailVerified : S::bindEmailVerifyPassword) : (on ? S::phoneVerified : S::bindMobileVerifyPassword);
    // Outside a navigation controller there is nothing to push onto, so the tap does nothing.
    if (kit::NavigationController* navigation = navigationController())
        BVRouteScreens::show(QString(screen), {}, navigation, BVRoutePresentation::push);
}

void BVNotificationSettingViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVNotificationSettingViewModel>::viewDidLayoutSubviews();
    // A layout pass can come before viewDidLoad has made the table.
    if (!m_tableView) return;
    const double top = navigationBarTotalHeight();
    m_tableView->setFrame(QRectF(0, top, view()->bounds().width(), view()->bounds().height() - top));
}

int BVNotificationSettingViewController::numberOfSections(kit::TableView*) { return int(m_list.size()); }

int BVNotificationSettingViewController::numberOfRows(kit::TableView*, int section) {
    // An unknown section has no rows.
    return section >= 0 && section < m_list.size() ? int(m_list.at(section).options.size()) : 0;
}

// Dequeues a row, rounds its part of the card, fills it and connects its one active control. A
// path outside m_list gets the row back unfilled, as the table still needs a cell.
kit::TableViewCell* BVNotificationSettingViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* row = static_cast<BVNotificationSettingRow*>(table->dequeueReusableCell(QStringLiteral("cell"), path));
    if (path.section < 0 || path.section >= m_list.size()) return row;
    const BVNotificationSettingModel& section = m_list.at(path.section);
    if (path.row < 0 || path.row >= section.options.size()) return row;
    const BVNotificationSettingItemModel& item = section.options.at(path.row);
    const int count = int(section.options.size());
    // Only the outer corners of a section are rounded: with three options, row 0 gets the top
    // corners, row 1 none and row 2 the bottom ones, while a single option gets all four.
    const unsigned corners = count == 1 ? kit::AllCorners : path.row == 0 ? kit::TopCorners : path.row == count - 1 ? kit::BottomCorners : 0u;
    row->card()->setCornerRadius(corners ? kSettings.radius : 0);
    row->card()->setMaskedCorners(corners);
    // Emptied before subscribing, so a row holds one subscription even if it was not passed
    // through prepareForReuse.
    row->disposeBag = rx::DisposeBag();
    QPointer<BVNotificationSettingViewController> weak(this);
    if (path.section == 0) {
        row->configureChannel(item);
        const int channel = path.row;
        QPointer<kit::Button> button(row->bindButton());
        row->disposeBag.insert(row->bindButton()->tap().subscribe([weak, channel, button](const rx::Unit&) {
            // The state is read from the button at the moment of the tap, not captured when the
            // row was filled.
            if (weak && button) weak->openChannel(channel, button->isSelected());
        }));
        return row;
    }
    row->configureSwitch(item, BVNotificationSettingViewModel::isLockedCategory(section.id));
    // Copied because item refers into m_list, which is replaced with each published list while the
    // handler lives on.
    const QString optionId = item.id;
    // The first value is dropped, so that filling a row sends no change, and repeats of the same
    // value are dropped too. Moving a switch from off to on sends one change with on = true.
    row->disposeBag.insert(row->stateSwitch()->value().distinctUntilChanged().skip(1).subscribe([weak, optionId](bool on) {
        if (weak) weak->m_changeState.onNext({optionId, on});
    }));
    return row;
}

std::optional<double> BVNotificationSettingViewController::heightForRow(kit::TableView*, kit::IndexPath) { return scaledToWidth(kSettings.rowHeight); }

// Must agree with viewForHeader on texts and line limit, and with the header's layout on fonts and
// width, or the texts will not fit. At a scale of 1, a category with a title 20 high and a tip 30
// high gets 20 + 30 + 28 = 78.
std::optional<double> BVNotificationSettingViewController::heightForHeader(kit::TableView* table, int section) {
    if (section < 0 || section >= m_list.size()) return 0.0;
    const NotificationSettingsStyle& s = kSettings;
    const double width = table->bounds().width() - 2 * scaledToWidth(s.headerInset);
    const bool channels = section == 0;
    // The channel section arrives without a name or subtitle, so its texts are supplied here; the
    // categories bring their own from the view model.
    const QString title = channels ? sys::localized(QStringLiteral("打开通知渠道")) : m_list.at(section).name;
    const QString tip = channels ? sys::localized(QStringLiteral("打开通知渠道描述")) : m_list.at(section).subtitle;
    return headerTitleHeight(title, appFont(scaledToWidth(s.headerTitleFont), kit::FontWeight::Medium), width, channels) + wrappedTextHeight(tip, appFont(scaledToWidth(s.headerTipFont)), width) +
           scaledToWidth(channels ? s.channelHeaderExtra : s.headerExtra);
}

// The last card stands clear of the end of the list.
std::optional<double> BVNotificationSettingViewController::heightForFooter(kit::TableView*, int section) {
    // With nine sections only section 8 gets the space; the others get 0.
    return section == m_list.size() - 1 ? scaledToWidth(kSettings.listBottom) : 0.0;
}

kit::View* BVNotificationSettingViewController::viewForHeader(kit::TableView*, int section) {
    if (section < 0 || section >= m_list.size()) return nullptr;
    // The last argument keeps the channels' title to one line, as heightForHeader measures it;
    // category titles may wrap.
    if (section == 0) return new NotificationSettingHeader(sys::localized(QStringLiteral("打开通知渠道")), sys::localized(QStringLiteral("打开通知渠道描述")), true);
    return new NotificationSettingHeader(m_list.at(section).name, m_list.at(section).subtitle, false);
}

#include "moc_BVNotificationSettingViewController.cpp"

