#include "base/orderform/BVTradeMarginLevelViewController.h"

#include "base/display/DesignValues.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "base/route/BVVerificationRoutes.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "base/sheet/BVMarginLevelRulesCompletions.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/screens/BVPositionsScreenNames.h"
#include "kit/controller/NavigationController.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/text/TextMeasure.h"
#include "sys/Localization.h"
#include "base/orderform/OrderFormStyle.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QDebug>
#include <QPointer>
#include <cmath>

namespace {

// Design lengths of the margin-level warning sheet, scaled to the screen width where used.
struct MarginLevelStyle {
    double formHeight = 334;    // the sheet's height less the warning's text
    double imageTop = 20;
    double imageSide = 70;
    double tipTop = 10;         // the warning under the image
    double tipLabelFont = Design::subtitleFont; // the warning label's own font, under its styled text
    double tipFont = Design::bodyFont; // the warning's text, its levels in medium
    double textInset = 30;      // the note, the link line and the check box from the sides
    double noteTop = 12;
    double noteFont = Design::bodyFont;
    double linkTop = 12;        // the link line under the note
    double linkFont = Design::bodyFont;
    double linkGap = 6;         // between the link's lead-in and its button
    double checkTop = 30;
    double checkFont = Design::captionFont;
    double continueTop = 20;
    double cancelTop = 6;
    double buttonHeight = 45;
    double buttonFont = Design::bodyFont;
};
constexpr MarginLevelStyle kMarginLevel{};

// Unscaled: the warning's and the buttons' width short of the screen's, the warning's line spacing and
// the continue button's corner radius.
constexpr double kMarginLevelSideMargins = 60;
constexpr double kMarginLevelLineSpacing = 6;
constexpr double kMarginLevelButtonRadius = 12;

} // namespace

QString BVTradeMarginLevelViewController::tipsStr() const {
    QString text = sys::localized(QStringLiteral("保证金预警提示语"));
    text.replace(QStringLiteral("502.626"), nowLevel.value_or(QString()));
    text.replace(QStringLiteral("401.232"), tipLevel.value_or(QString()));
    return text;
}

kit::AttributedText BVTradeMarginLevelViewController::attributedTip(int theme) const {
    const QString text = tipsStr();
    kit::TextAttributes whole;
    whole.font = appFont(scaledToWidth(kMarginLevel.tipFont));
    whole.color = GlobalPicker::themeTextPrimary().at(theme);
    whole.paragraph = kit::ParagraphStyle{kit::TextAlignment::Left, kMarginLevelLineSpacing, kit::LineBreakMode::WordWrap};
    // Runs in text order: plain, highlighted level, plain ...
    struct Highlight {
        qsizetype at;
        qsizetype length;
        QColor colour;
    };
    std::vector<Highlight> marks;
    for (const auto& [level, colour] : {std::pair{nowLevel, GlobalPicker::highlightOrange()}, std::pair{tipLevel, GlobalPicker::warningRed()}}) {
        if (!level || level->isEmpty()) continue;
        const qsizetype at = text.indexOf(*level);
        if (at >= 0) marks.push_back({at, level->size(), colour});
    }
    std::sort(marks.begin(), marks.end(), [](const Highlight& a, const Highlight& b) { return a.at < b.at; });
    kit::AttributedText out;
    qsizetype done = 0;
    for (const Highlight& mark : marks) {
        if (mark.at < done) continue;
        out.append(text.mid(done, mark.at - done), whole);
        kit::TextAttributes strong = whole;
        strong.font = appFont(scaledToWidth(kMarginLevel.tipFont), kit::FontWeight::Medium);
        strong.color = mark.colour;
        out.append(text.mid(mark.at, mark.length), strong);
        done = mark.at + mark.length;
    }
    out.append(text.mid(done), whole);
    return out;
}

double BVTradeMarginLevelViewController::tipTextHeight() const {
    return std::ceil(kit::measureText(attributedTip(0), appFont(scaledToWidth(kMarginLevel.tipFont)), std::floor(screenWidth() - kMarginLevelSideMargins)).height());
}

BVPanModalFormHeight BVTradeMarginLevelViewController::longForm() const {
    return BVPanModalFormHeight::content(scaledToWidth(kMarginLevel.formHeight) + tipTextHeight());
}

void BVTradeMarginLevelViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundSheet());
    auto* image = new kit::ImageView(kit::Image::named(QStringLiteral("auth_faild")));
    view()->addSubview(image);
    image->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kMarginLevel.imageTop));
        make.centerX().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(kMarginLevel.imageSide), scaledToWidth(kMarginLevel.imageSide)));
    });
    auto* tip = OrderFormStyle::addLabel(view(), QString(), kMarginLevel.tipLabelFont);
    tip->setNumberOfLines(0);
    tip->setTextAlignment(kit::TextAlignment::Left);
    kit::Theme::bind(tip, QStringLiteral("attributedText"), [this, tip](int theme) { tip->setAttributedText(attributedTip(theme)); });
    tip->makeConstraints([image](kit::ConstraintMaker& make) {
        make.top().equalTo(image->anchors().bottom()).offset(scaledToWidth(kMarginLevel.tipTop));
        make.width().equalTo(screenWidth() - kMarginLevelSideMargins);
        make.centerX().equalToSuperview();
    });
    auto* subtitle = OrderFormStyle::addLabel(view(), sys::localized(QStringLiteral("*实际保证金水平以开仓后实时数据为准")), kMarginLevel.noteFont,
                                              kit::FontWeight::Regular, 0.6);
    subtitle->setNumberOfLines(0);
    subtitle->makeConstraints([tip](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kMarginLevel.textInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kMarginLevel.textInset));
        make.top().equalTo(tip->anchors().bottom()).offset(scaledToWidth(kMarginLevel.noteTop));
    });
    auto* know = OrderFormStyle::addLabel(view(), sys::localized(QStringLiteral("了解")), kMarginLevel.linkFont, kit::FontWeight::Medium);
    know->makeConstraints([subtitle](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kMarginLevel.textInset));
        make.top().equalTo(subtitle->anchors().bottom()).offset(scaledToWidth(kMarginLevel.linkTop));
    });
    auto* knowButton = new kit::Button(sys::localized(QStringLiteral("保证金水平")));
    knowButton->setTitleColor(GlobalPicker::themeBlueColor());
    knowButton->titleLabel()->setFont(appFont(scaledToWidth(kMarginLevel.linkFont), kit::FontWeight::Medium));
    view()->addSubview(knowButton);
    knowButton->makeConstraints([know](kit::ConstraintMaker& make) {
        make.leading().equalTo(know->anchors().trailing()).offset(scaledToWidth(kMarginLevel.linkGap));
        make.centerY().equalTo(know->anchors().centerY());
    });
    knowButton->addAction(kit::ControlEvent::TouchUpInside, [this] { knowButtonAction(); });

    m_next = new kit::Button(QStringLiteral("  ") + sys::localized(QStringLiteral("下次不再提示")));
    m_next->setImage(kit::Image::named(QStringLiteral("mg_nol")));
    m_next->setImage(kit::Image::named(QStringLiteral("mg_sel")), kit::StateSelected);
    m_next->titleLabel()->setFont(appFont(scaledToWidth(kMarginLevel.checkFont)));
    kit::Theme::bind(m_next, QStringLiteral("titleColor"), [this](int theme) {
        m_next->setTitleColor(GlobalPicker::themeTextTertiary().at(theme));
    });
    view()->addSubview(m_next);
    m_next->makeConstraints([know](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kMarginLevel.textInset));
        make.top().equalTo(know->anchors().bottom()).offset(scaledToWidth(kMarginLevel.checkTop));
    });
    m_next->addAction(kit::ControlEvent::TouchUpInside, [this] { nextButtonAction(); });

    m_continue = new kit::Button(sys::localized(orderType == 1 ? QStringLiteral("继续买入") : QStringLiteral("继续卖出")));
    m_continue->setBackgroundColor(GlobalPicker::themeBlueColor(), kit::StateNormal);
    m_continue->setTitleColor(GlobalPicker::textOnAccent());
    m_continue->titleLabel()->setFont(appFont(scaledToWidth(kMarginLevel.buttonFont), kit::FontWeight::Medium));
    m_continue->setCornerRadius(kMarginLevelButtonRadius);
    m_continue->setClipsToBounds(true);
    auto* cancel = new kit::Button(sys::localized(QStringLiteral("修改")));
    cancel->setTitleColor(GlobalPicker::themeBlueColor());
    cancel->titleLabel()->setFont(appFont(scaledToWidth(kMarginLevel.buttonFont), kit::FontWeight::Medium));
    kit::View* above = m_next;
    for (kit::Button* button : {m_continue, cancel}) {
        view()->addSubview(button);
        const double gap = button == m_continue ? scaledToWidth(kMarginLevel.continueTop) : scaledToWidth(kMarginLevel.cancelTop);
        button->makeConstraints([above, gap](kit::ConstraintMaker& make) {
            make.top().equalTo(above->anchors().bottom()).offset(gap);
            make.centerX().equalToSuperview();
            make.width().equalTo(screenWidth() - kMarginLevelSideMargins);
            make.height().equalTo(scaledToWidth(kMarginLevel.buttonHeight));
        });
        above = button;
    }
    m_continue->addAction(kit::ControlEvent::TouchUpInside, [this] { continueTapped(); });
    cancel->addAction(kit::ControlEvent::TouchUpInside, [this] { cancelTapped(); });
}

void BVTradeMarginLevelViewController::decide(bool goOn) {
    if (m_decided) return;
    m_decided = true;
    if (goOn && sureBlock) sureBlock();
    if (!goOn && cancelBlock) cancelBlock();
}

void BVTradeMarginLevelViewController::continueTapped() {
    if (m_decided) return;
    decide(true);
    dismiss(true);
}

void BVTradeMarginLevelViewController::cancelTapped() {
    if (m_decided) return;
    decide(false);
    dismiss(true);
}

void BVTradeMarginLevelViewController::sheetDidDismiss() { decide(false); }

void BVTradeMarginLevelViewController::nextButtonAction() {
    m_next->setSelected(!m_next->isSelected());
    BVUserDefaults::set(!m_next->isSelected(), BVUserDefaultsKey::marginRatioReminder);
}

// The rules sheet belongs to the positions area and is made by class name. Its adjust action
// closes it, then this warning, then runs this warning's own completion.
void BVTradeMarginLevelViewController::knowButtonAction() {
    QObject* made = BVRouteScreens::makeScreen(BVScreenName::marginLevel);
    auto* rules = qobject_cast<kit::ViewController*>(made);
    auto* completions = dynamic_cast<BVMarginLevelRulesCompletions*>(made);
    if (!rules || !completions) {
        delete made;
        qDebug().noquote() << "BVMarginLevelViewController is not available yet";
        return;
    }
    QPointer<BVTradeMarginLevelViewController> weak(this);
    completions->demoCompletion = [weak] {
        if (!weak) return;
        weak->dismiss(true, [then = weak->demoCompletion] {
            if (then) then();
        });
    };
    completions->completion = [weak](const QString& status) {
        if (!weak) return;
        weak->dismiss(true, [then = weak->completion, status] {
            if (then) then(status);
        });
    };
    presentPanModal(this, rules);
}

void BVTradeMarginLevelViewController::present(kit::ViewController* from, const BVTradeMarginWarning& warning) {
    auto* sheet = new BVTradeMarginLevelViewController;
    sheet->orderType = warning.orderType;
    sheet->nowLevel = warning.nowLevel;
    sheet->tipLevel = warning.tipLevel;
    sheet->sureBlock = warning.sure;
    sheet->cancelBlock = warning.cancel;
    QPointer<kit::ViewController> weak(from);
    const auto navigation = [weak] { return weak ? weak->navigationController() : nullptr; };
    sheet->demoCompletion = [navigation] { appNavigator().open(QStringLiteral("bv://account/adjusting/assets"), navigation()); };
    // A deposit needs a verified identity: an unverified user is told so first, and verifying
    // opens the form or the status page. Without the screen nothing is presented.
    sheet->completion = [weak, navigation](const QString& status) {
        if (status == QLatin1String("1")) {
            appNavigator().open(QStringLiteral("bv://account/deposit"), navigation());
            return;
        }
        if (!weak) return;
        auto* notPassed = new BVAlertsNotPassedViewController;
        notPassed->tipsStr = sys::localized(QStringLiteral("请先完成身份验证，才能入金交易"));
        notPassed->completion = [navigation, status] { BVVerificationRoutes::openForStatus(navigation(), status); };
        presentPanModal(weak, notPassed);
    };
    presentPanModal(from, sheet);
}

#include "moc_BVTradeMarginLevelViewController.cpp"
