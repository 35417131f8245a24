#include "home/home/BVStatementUpdateViewController.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "home/palette/HomePalette.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <QVariant>
#include <cmath>

namespace {

struct StatementSheetStyle {
    double margin = 16;
    double titleTop = 24, titleSize = 18;
    double contentGap = 14, contentSize = 14;
    double linkGap = 16, linkSpacing = 12, linkHeight = 22;
    double bottomGap = 16;
    double buttonHeight = 44, buttonExtra = 120, buttonGap = 6, bottom = 8, buttonsGap = 16;
    double textInset = 44;
    double formLinksHeight = 20;  // the room the sheet's height keeps for the links
    double maxShare = 0.8;
};
constexpr StatementSheetStyle kSheet{};

// Unscaled: the agree button's corner radius.
constexpr double kStatementAgreeCornerRadius = 12;

} // namespace

BVStatementUpdateViewController::BVStatementUpdateViewController(QObject* parent) : kit::ViewController(parent) {}
BVStatementUpdateViewController::~BVStatementUpdateViewController() = default;

void BVStatementUpdateViewController::setStatement(const BVStatementModel& statement) {
    m_announcement = statement.announcement;
    m_linkItems.clear();
    for (const BVStatementItemModel& item : statement.statements)
        if (m_announcement.changedTypes.contains(item.type)) m_linkItems.append(item);
}

void BVStatementUpdateViewController::viewDidLoad() {
    // The presenter's values, set as properties before the view loads.
    if (const QVariant statement = property("statement"); statement.canConvert<BVStatementModel>()) setStatement(statement.value<BVStatementModel>());
    for (auto [name, slot] : {std::pair{"onAgree", &onAgree}, {"onDisagree", &onDisagree}, {"onDismiss", &onDismiss}})
        if (const QVariant action = property(name); action.canConvert<std::function<void()>>()) *slot = action.value<std::function<void()>>();

    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    m_scroll = new kit::ScrollView;
    m_scroll->setShowsVerticalScrollIndicator(false);
    m_scroll->setBounces(false);
    view()->addSubview(m_scroll);
    m_title = new kit::Label(m_announcement.title);
    m_title->setFont(appFont(scaledToWidth(kSheet.titleSize), kit::FontWeight::Semibold));
    m_title->setNumberOfLines(0);
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    m_content = new kit::Label(m_announcement.content);
    m_content->setFont(appFont(scaledToWidth(kSheet.contentSize)));
    m_content->setNumberOfLines(0);
    kit::themeTextColor(m_content, GlobalPicker::themeStatementContent());
    m_scroll->addSubview(m_title);
    m_scroll->addSubview(m_content);
    QPointer<BVStatementUpdateViewController> weak(this);
    for (int i = 0; i < m_linkItems.size(); ++i) {
        auto* link = new kit::Button;
        link->setTitle(m_linkItems[i].name);
        link->titleLabel()->setFont(appFont(scaledToWidth(kSheet.contentSize)));
        link->setTitleColor(GlobalPicker::themeBlueColor());
        // The name starts at the row's left edge (a title of its own lines takes the row's width).
        link->titleLabel()->setNumberOfLines(0);
        link->titleLabel()->setTextAlignment(kit::TextAlignment::Left);
        link->setTag(i);
        link->addAction(kit::ControlEvent::TouchUpInside, [weak, i] {
            if (weak) weak->linkButtonAction(i);
        });
        m_scroll->addSubview(link);
        m_links.append(link);
    }
    m_agree = new kit::Button;
    m_agree->setTitle(sys::localized(QStringLiteral("我已阅读并同意")));
    m_agree->titleLabel()->setFont(appFont(scaledToWidth(kSheet.contentSize), kit::FontWeight::Semibold));
    m_agree->setTitleColor(GlobalPicker::textOnAccent());
    m_agree->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_agree->setCornerRadius(kStatementAgreeCornerRadius);
    m_agree->setClipsToBounds(true);
    m_disagree = new kit::Button;
    m_disagree->setTitle(sys::localized(QStringLiteral("不同意并退出")));
    m_disagree->titleLabel()->setFont(appFont(scaledToWidth(kSheet.contentSize), kit::FontWeight::Semibold));
    m_disagree->setTitleColor(GlobalPicker::themeBlueColor());
    view()->addSubview(m_agree);
    view()->addSubview(m_disagree);
    m_agree->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->agreeButtonAction();
    });
    m_disagree->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->disagreeButtonAction();
    });
}

void BVStatementUpdateViewController::viewDidLayoutSubviews() {
    if (!m_agree) return;
    const QRectF b = view()->bounds();
    const double buttonH = scaledToWidth(kSheet.buttonHeight);
    const auto buttonWidth = [](kit::Button* button) { return button->titleLabel()->sizeThatFits({1000, 100}).width() + scaledToWidth(kSheet.buttonExtra); };
    const double disagreeW = buttonWidth(m_disagree), agreeW = buttonWidth(m_agree);
    const double disagreeY = b.height() - bottomSafeAreaInset() - scaledToWidth(kSheet.bottom) - buttonH;
    m_disagree->setFrame({(b.width() - disagreeW) / 2, disagreeY, disagreeW, buttonH});
    const double agreeY = disagreeY - scaledToWidth(kSheet.buttonGap) - buttonH;
    m_agree->setFrame({(b.width() - agreeW) / 2, agreeY, agreeW, buttonH});
    m_scroll->setFrame({0, 0, b.width(), std::max(0.0, agreeY - scaledToWidth(kSheet.buttonsGap))});
    const double margin = scaledToWidth(kSheet.margin), inner = b.width() - 2 * margin;
    double y = scaledToWidth(kSheet.titleTop);
    const double titleH = m_title->sizeThatFits({inner, 10000}).height();
    m_title->setFrame({margin, y, inner, titleH});
    y += titleH + scaledToWidth(kSheet.contentGap);
    const double contentH = m_content->sizeThatFits({inner, 10000}).height();
    m_content->setFrame({margin, y, inner, contentH});
    y += contentH;
    for (int i = 0; i < m_links.size(); ++i) {
        y += i == 0 ? scaledToWidth(kSheet.linkGap) : scaledToWidth(kSheet.linkSpacing);
        m_links[i]->setFrame({margin, y, inner, scaledToWidth(kSheet.linkHeight)});
        y += scaledToWidth(kSheet.linkHeight);
    }
    m_scroll->setContentSize({b.width(), y + scaledToWidth(kSheet.bottomGap)});
}

BVPanModalFormHeight BVStatementUpdateViewController::longForm() const {
    const double width = screenWidth() - scaledToWidth(kSheet.textInset);
    kit::Label measure;
    measure.setNumberOfLines(0);
    measure.setFont(appFont(scaledToWidth(kSheet.titleSize), kit::FontWeight::Semibold));
    measure.setText(m_announcement.title);
    const double titleH = std::ceil(measure.sizeThatFits({width, 10000}).height());
    measure.setFont(appFont(scaledToWidth(kSheet.contentSize)));
    measure.setText(m_announcement.content);
    const double contentH = std::ceil(measure.sizeThatFits({width, 10000}).height());
    const double buttonH = scaledToWidth(kSheet.buttonHeight);
    const double total = titleH + contentH + scaledToWidth(kSheet.titleTop) + scaledToWidth(kSheet.contentGap) + scaledToWidth(kSheet.linkGap) +
                         scaledToWidth(kSheet.formLinksHeight) + scaledToWidth(kSheet.bottomGap) + scaledToWidth(kSheet.buttonsGap) + buttonH +
                         scaledToWidth(kSheet.buttonGap) + buttonH + scaledToWidth(kSheet.bottom) + bottomSafeAreaInset();
    return BVPanModalFormHeight::content(std::min(total, kSheet.maxShare * screenHeight()));
}

void BVStatementUpdateViewController::linkButtonAction(int index) {
    if (index < 0 || index >= m_linkItems.size()) return;
    auto* page = qobject_cast<kit::ViewController*>(BVRouteScreens::makeScreen(BVScreenName::infoWebView));
    if (!page) return;
    page->setProperty("titleStr", m_linkItems[index].name);
    page->setProperty("webUrl", m_linkItems[index].url);
    page->setModalPresentationStyle(kit::ModalPresentationStyle::OverFullScreen);
    present(page, true);
}

void BVStatementUpdateViewController::finish(std::function<void()> action) {
    m_answered = true;
    QPointer<BVStatementUpdateViewController> weak(this);
    dismiss(true, [weak, action] {
        if (weak && action) action();
    });
}

void BVStatementUpdateViewController::agreeButtonAction() { finish(onAgree); }
void BVStatementUpdateViewController::disagreeButtonAction() { finish(onDisagree); }

void BVStatementUpdateViewController::sheetDidDismiss() {
    // Taken down without an answer: the presenter may ask again later.
    if (!m_answered && onDismiss) onDismiss();
}

#include "moc_BVStatementUpdateViewController.cpp"
