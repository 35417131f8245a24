#include "account/me/BVAccountLogOutViewController.h"

#include "account/panels/BVAccountTable.h"
#include "account/panels/BVAccountRowCells.h"
#include "account/me/BVSettingsRedDots.h"
#include "account/settings/BVAccountLanguageCell.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/routing/BVURLNavigator.h"
#include "account/palette/AccountPalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the signed-out me page, scaled where they are used.
struct SignedOutPageStyle {
    double headerHeight = 130;
    double rowHeight = 48;
    double sideInset = 28;     // the logo and the texts from the sides
    double logoTop = 2;
    double logoSide = 46;
    double textGap = 12;       // the texts after the logo
    double lineGap = 4;        // the second line under the first
    double nameFont = Design::subtitleFont;
    double lineFont = Design::captionFont;
    double buttonFont = Design::bodyFont;
    double buttonsGap = 20;    // the buttons under the logo
    double buttonInset = 20;   // the buttons from the sides
    double buttonHalfGap = 8;  // each button's half of the gap between them
    double buttonHeight = Design::buttonHeight;
    double sectionFooterHeight = 12;
    double themeSide = 24;      // the theme button, from the trailing side
    double themeTrailing = 20;
    double themeBottom = 10;    // above the bottom of the bar's height
};
constexpr SignedOutPageStyle kSignedOutPage{};
// Corners, not scaled.
constexpr double kLogoCornerRadius = 23;
constexpr double kWelcomeButtonCornerRadius = 10;

BVAccountModel row(const char* title, const char* dark, const char* light) {
    return {sys::localized(QString::fromUtf8(title)), QString::fromLatin1(dark), QString::fromLatin1(light), BVAccountItemType::none};
}

// The welcome over the rows: the logo, two lines and the two buttons, split around the centre.
class BVAccountLogOutHeaderView : public kit::View {
public:
    BVAccountLogOutHeaderView() {
        kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
        logo = new kit::ImageView(kit::Image::named(QStringLiteral("app_logo")));
        logo->setClipsToBounds(true);
        logo->setCornerRadius(kLogoCornerRadius);
        name = new kit::Label(sys::localized(QStringLiteral("欢迎来到Brisvale")));
        kit::themeTextColor(name, GlobalPicker::themeTextProminent());
        tel = new kit::Label(sys::localized(QStringLiteral("请登录您的账户或注册一个新账户")));
        kit::themeTextColor(tel, GlobalPicker::themeTextFaded());
        tel->setNumberOfLines(2);
        tel->setAdjustsFontSizeToFitWidth(true);
        signIn = new kit::Button(sys::localized(QStringLiteral("注册")));
        kit::themeTitleColor(signIn, GlobalPicker::themeTextPrimary());
        kit::themeBackgroundColor(signIn, GlobalPicker::themeFillFaint());
        signIn->setCornerRadius(kWelcomeButtonCornerRadius);
        signIn->setClipsToBounds(true);
        logIn = new kit::Button(sys::localized(QStringLiteral("登录")));
        logIn->setTitleColor(GlobalPicker::textOnAccent());
        logIn->setBackgroundColor(GlobalPicker::themeBlueColor());
        logIn->setCornerRadius(kWelcomeButtonCornerRadius);
        logIn->setClipsToBounds(true);
        for (kit::View* v : std::initializer_list<kit::View*>{logo, name, tel, signIn, logIn}) addSubview(v);
    }
    void layoutSubviews() override {
        kit::View::layoutSubviews();
        const double w = bounds().width();
        const kit::LeadingPlacer place{w, isInterfaceRightToLeft()};
        const auto& st = kSignedOutPage;
        name->setFont(appFont(scaledToWidth(st.nameFont), kit::FontWeight::Semibold));
        tel->setFont(appFont(scaledToWidth(st.lineFont)));
        signIn->titleLabel()->setFont(appFont(scaledToWidth(st.buttonFont), kit::FontWeight::Medium));
        logIn->titleLabel()->setFont(appFont(scaledToWidth(st.buttonFont), kit::FontWeight::Medium));
        place(logo, {scaledToWidth(st.sideInset), scaledToWidth(st.logoTop), scaledToWidth(st.logoSide), scaledToWidth(st.logoSide)});
        const double textX = scaledToWidth(st.sideInset) + scaledToWidth(st.logoSide) + scaledToWidth(st.textGap);
        const double textWidth = std::max(0.0, w - textX - scaledToWidth(st.sideInset));
        const double nameHeight = name->intrinsicContentSize().height();
        place(name, {textX, scaledToWidth(st.logoTop), textWidth, nameHeight});
        place(tel, {textX, scaledToWidth(st.logoTop) + nameHeight + scaledToWidth(st.lineGap), textWidth, tel->sizeThatFits({textWidth, 1000}).height()});
        const double buttonsY = scaledToWidth(st.logoTop) + scaledToWidth(st.logoSide) + scaledToWidth(st.buttonsGap);
        place(signIn, {scaledToWidth(st.buttonInset), buttonsY, w / 2 - scaledToWidth(st.buttonHalfGap) - scaledToWidth(st.buttonInset), scaledToWidth(st.buttonHeight)});
        place(logIn, {w / 2 + scaledToWidth(st.buttonHalfGap), buttonsY, w / 2 - scaledToWidth(st.buttonHalfGap) - scaledToWidth(st.buttonInset), scaledToWidth(st.buttonHeight)});
    }
    kit::ImageView* logo;
    kit::Label* name;
    kit::Label* tel;
    kit::Button* signIn;
    kit::Button* logIn;
};

} // namespace

BVAccountLogOutViewController::BVAccountLogOutViewController(QObject* parent) : BaseViewController(parent) {
    m_rows = {
        {row("邀请有奖", "acc_invite", "acc_invite")},
        {row("语言设置", "acc_language_lt", "acc_language"), row("通用设置", "acc_set", "acc_set")},
        {row("交易指南", "acc_help_center_lt", "acc_help_center"), row("在线客服", "acc_customer_lt", "acc_customer"),
         row("功能建议", "acc_feedback_lt", "acc_feedback")},
        {row("关于 Brisvale", "acc_about_lt", "acc_about")},
    };
}

BVAccountLogOutViewController::~BVAccountLogOutViewController() {
    detachAccountTable(m_table);
}

std::pair<QString, bool> BVAccountLogOutViewController::routeFor(int group, int row) {
    const std::pair<QString, bool> login{QStringLiteral("bv://user/login"), true};
    switch (group) {
    case 0: return login;
    case 1: return {row == 0 ? QStringLiteral("bv://account/choose/language") : QStringLiteral("bv://account/set"), false};
    case 2:
        if (row == 0) return {QStringLiteral("bv://account/faq"), false};
        if (row == 1) return {QStringLiteral("bv://account/customer/service"), false};
        return login;
    default: return {QStringLiteral("bv://account/about/us"), false};
    }
}

void BVAccountLogOutViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    xNavBar()->setHidden(true);
    m_theme = new kit::Button;
    m_theme->setBackgroundImage(kit::Image::named(QStringLiteral("account_theme")).withRenderingMode(kit::Image::RenderingMode::Template));
    QPointer<kit::Button> theme(m_theme);
    kit::Theme::bind(m_theme, QStringLiteral("barTint"), [theme](int index) {
        if (theme) theme->setTintColor(GlobalPicker::themeTintMeBarIcon().at(index));
    });
    m_table = makeAccountTable(this, this);
    m_table->registerCell<BVAccountTableViewCell>(QStringLiteral("Cell"));
    m_table->registerCell<BVAccountLanguageCell>(QStringLiteral("LanguageCell"));
    auto* header = new BVAccountLogOutHeaderView;
    header->setFrame({0, 0, screenWidth(), scaledToWidth(kSignedOutPage.headerHeight)});
    m_register = header->signIn;
    m_login = header->logIn;
    m_table->setTableHeaderView(header);
    view()->addSubview(m_theme);
    view()->addSubview(m_table);
    QPointer<BVAccountLogOutViewController> weak(this);
    m_theme->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->open({QStringLiteral("bv://account/theme"), false});
    });
    m_register->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->open({QStringLiteral("bv://user/register"), false});
    });
    m_login->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->open({QStringLiteral("bv://user/login"), true});
    });
    settingsRedDotsAllSeen().subscribe([weak](bool seen) {
        if (!weak) return;
        weak->m_allRedDotsSeen = seen;
        weak->m_table->reloadData();
    }).disposed(objectDisposeBag(this));
}

void BVAccountLogOutViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    const QRectF b = view()->bounds();
    // The theme button keeps to the trailing side, as on the signed-in bar.
    const kit::LeadingPlacer place{b.width(), isInterfaceRightToLeft()};
    const auto& st = kSignedOutPage;
    const double side = scaledToWidth(st.themeSide);
    place(m_theme, {b.width() - scaledToWidth(st.themeTrailing) - side, navigationBarTotalHeight() - scaledToWidth(st.themeBottom) - side, side, side});
    m_table->setFrame({0, navigationBarTotalHeight(), b.width(), b.height() - navigationBarTotalHeight()});
    if (kit::View* header = m_table->tableHeaderView(); header && header->bounds().width() != b.width()) {
        header->setFrame({0, 0, b.width(), scaledToWidth(kSignedOutPage.headerHeight)});
        m_table->setTableHeaderView(header);
    }
}

void BVAccountLogOutViewController::open(const std::pair<QString, bool>& route) {
    if (route.second) {
        appNavigator().open(route.first, this);
        return;
    }
    if (kit::NavigationController* navigation = navigationController()) appNavigator().open(route.first, navigation);
}

int BVAccountLogOutViewController::numberOfSections(kit::TableView*) { return int(m_rows.size()); }

int BVAccountLogOutViewController::numberOfRows(kit::TableView*, int section) {
    return section >= 0 && section < m_rows.size() ? int(m_rows.at(section).size()) : 0;
}

kit::TableViewCell* BVAccountLogOutViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    const bool language = path.section == 1 && path.row == 0;
    const bool known = path.section < m_rows.size() && path.row < m_rows.at(path.section).size();
    if (language) {
        auto* cell = static_cast<BVAccountLanguageCell*>(table->dequeueReusableCell(QStringLiteral("LanguageCell"), path));
        if (known) {
            const BVAccountModel& model = m_rows.at(path.section).at(path.row);
            cell->configure(model.title, kit::ImagePicker{model.darkIcon, model.lightIcon});
        }
        return cell;
    }
    auto* cell = static_cast<BVAccountTableViewCell*>(table->dequeueReusableCell(QStringLiteral("Cell"), path));
    if (!known) return cell;
    const BVAccountModel& model = m_rows.at(path.section).at(path.row);
    cell->setIcon(kit::ImagePicker{model.darkIcon, model.lightIcon});
    cell->setTitle(model.title);
    cell->shapeForRow(path.row, int(m_rows.at(path.section).size()));
    cell->setRedDotHidden(!(path.section == 1 && path.row == 1) || m_allRedDotsSeen);
    return cell;
}

std::optional<double> BVAccountLogOutViewController::heightForRow(kit::TableView*, kit::IndexPath) { return scaledToWidth(kSignedOutPage.rowHeight); }
std::optional<double> BVAccountLogOutViewController::heightForHeader(kit::TableView*, int) { return 0.01; }
std::optional<double> BVAccountLogOutViewController::heightForFooter(kit::TableView*, int) { return scaledToWidth(kSignedOutPage.sectionFooterHeight); }

void BVAccountLogOutViewController::didSelectRow(kit::TableView*, kit::IndexPath path) { open(routeFor(path.section, path.row)); }

#include "moc_BVAccountLogOutViewController.cpp"
