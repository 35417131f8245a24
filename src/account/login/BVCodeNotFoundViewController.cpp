/*
 * Builds a sheet of fixed texts whose height is worked out from the strings alone, without the
 * labels. The constructor picks the channel's strings, longForm() measures them and adds a fixed
 * frame, and viewDidLoad() puts the same strings into labels. Measuring and layout draw on the
 * same lengths, so a font, inset or line spacing changed in one has to change in the other. A tap
 * on the link in the steps ends in tapOnlineService(); the button only closes the sheet.
 */
#include "account/login/BVCodeNotFoundViewController.h"

#include "account/login/BVLoginForm.h"
#include "account/palette/AccountPalette.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/text/TextMeasure.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/text/AttributedText.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <cmath>

namespace {

// Design lengths of the code-not-received sheet, scaled where they are used.
struct CodeNotFoundStyle {
    double sideInset = 22;     // the texts from the sides
    // Has to stay twice sideInset (2 * 22 = 44): the height is measured with this one, while the
    // constraints place the labels with the other.
    double textInsets = 44;    // both sides together, for the texts' width
    double titleFont = Design::titleFont;
    double textFont = Design::bodyFont;
    double titleTop = 38;
    double topGap = 12;        // the explanation under the title
    double tipsGap = 20;       // the steps under the explanation
    double buttonBottom = 24;  // above the safe area
    double buttonHeight = Design::buttonHeight;
    // Of the 175, 38 + 12 + 20 are the gaps over the three texts and 24 the one under the button,
    // which leaves 81 for the button and the space around it. A change to one of those gaps has to
    // be carried into both frames by hand.
    double frameSMS = 175;     // the sheet without its texts, for SMS and for e-mail
    double frameEmail = 178;
};
constexpr CodeNotFoundStyle kCodeNotFound{};
// The steps' line spacing, the button's corners and its side padding, not scaled.
constexpr double kTipsLineSpacing = 6;
constexpr double kDismissCornerRadius = 12;
constexpr double kDismissPadding = 60;

} // namespace

// The strings are resolved here and not in viewDidLoad(), so that longForm() can measure them
// whether or not the view is loaded.
BVCodeNotFoundViewController::BVCodeNotFoundViewController(Channel channel, QObject* parent)
    : kit::ViewController(parent), m_channel(channel) {
    const bool sms = channel == Channel::sms;
    m_titleText = sys::localized(sms ? QStringLiteral("未收到短信验证码？") : QStringLiteral("未收到电子邮件验证码？"));
    m_topText = sys::localized(sms ? QStringLiteral("未收到短信验证码提示语") : QStringLiteral("未收到电子邮件验证码提示语"));
    m_tipsText = sys::localized(sms ? QStringLiteral("未收到短信验证码检查步骤") : QStringLiteral("未收到电子邮件验证码检查步骤"));
}

// With no didTapOnlineService set, the tap just closes the sheet.
void BVCodeNotFoundViewController::tapOnlineService() {
    dismissPanModal(this, true);
    if (didTapOnlineService) didTapOnlineService();
}

double BVCodeNotFoundViewController::tipsHeight() const {
    // Both roundings err towards a taller sheet: a narrower width can only add lines, and a height
    // rounded up does not cut the last one. If the scaled insets are 45.76 on a screen 390 wide,
    // 344.24 becomes 344.
    const double width = std::floor(screenWidth() - scaledToWidth(kCodeNotFound.textInsets));
    return std::ceil(kit::measureText(m_tipsText, appFont(scaledToWidth(kCodeNotFound.textFont)), width, 0, kTipsLineSpacing).height());
}

BVPanModalFormHeight BVCodeNotFoundViewController::longForm() const {
    const auto& st = kCodeNotFound;
    // The texts measured as their labels lay them out, so that the frame around them keeps its lengths.
    const double texts = textHeight(m_titleText, appFont(scaledToWidth(st.titleFont), kit::FontWeight::Medium), screenWidth()) +
                         wrappedTextHeight(m_topText, appFont(scaledToWidth(st.textFont)), screenWidth() - scaledToWidth(st.textInsets)) +
                         tipsHeight();
    // Only the frame is scaled here, as the texts were measured in fonts already scaled. At a
    // scale of 1, texts of 140 give 315 for SMS and 318 for e-mail.
    return BVPanModalFormHeight::content(texts + scaledToWidth(m_channel == Channel::sms ? st.frameSMS : st.frameEmail));
}

void BVCodeNotFoundViewController::viewDidLoad() {
    const auto& st = kCodeNotFound;
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundSheetPage());
    m_title = new kit::Label(m_titleText);
    m_title->setFont(appFont(scaledToWidth(st.titleFont), kit::FontWeight::Medium));
    m_title->setNumberOfLines(m_channel == Channel::sms ? 1 : 0);
    kit::themeTextColor(m_title, GlobalPicker::themeTextProminent());
    m_top = new kit::Label(m_topText);
    m_top->setFont(appFont(scaledToWidth(st.textFont)));
    m_top->setNumberOfLines(0);
    kit::themeTextColor(m_top, GlobalPicker::themeTextProminent());
    m_tips = new kit::Label;
    m_tips->setNumberOfLines(0);
    m_tips->setFont(appFont(scaledToWidth(st.textFont)));
    // The same constant as in tipsHeight(); with a different one the sheet's height would be off
    // by the difference at every line break.
    m_tips->setLineSpacing(kTipsLineSpacing);
    m_tips->setText(m_tipsText);
    kit::themeTextColor(m_tips, GlobalPicker::themeTextCodeNotFoundTips());
    const QString link = sys::localized(QStringLiteral("未收到验证码在线客服"));
    const qsizetype at = m_tipsText.indexOf(link);
    // A translation of the steps that does not contain the link's words gives -1: the text set
    // above then stays plain, with nothing to tap.
    if (at >= 0) {
        kit::TextAttributes plain;
        plain.font = appFont(scaledToWidth(st.textFont));
        kit::TextAttributes accent;
        accent.font = appFont(scaledToWidth(st.textFont), kit::FontWeight::Medium);
        accent.color = GlobalPicker::themeBlueColor();
        // The three pieces add up to m_tipsText again, so the position found in it also fits the
        // tappable range. With the link at 10 and 4 characters long, they are the first 10, the
        // link, and the rest from 14.
        kit::AttributedText text(m_tipsText.left(at), plain);
        text.append(link, accent).append(m_tipsText.mid(at + link.size()), plain);
        m_tips->setAttributedText(text);
        m_tips->addTappableRange(int(at), int(link.size()), [this] { tapOnlineService(); });
    }
    m_dismiss = new kit::Button(sys::localized(QStringLiteral("知道了")));
    m_dismiss->setTitleColor(GlobalPicker::themeBlueColor());
    m_dismiss->titleLabel()->setFont(appFont(scaledToWidth(st.textFont), kit::FontWeight::Medium));
    m_dismiss->setBorderWidth(1);
    m_dismiss->setBorderColor(GlobalPicker::themeBlueColor());
    m_dismiss->setCornerRadius(kDismissCornerRadius);
    m_dismiss->setContentEdgeInsets({0, kDismissPadding, 0, kDismissPadding});
    m_bag.insert(m_dismiss->tap().subscribe([this](const rx::Unit&) { dismissPanModal(this, true); }));

    kit::View* root = view();
    // The views join the root first, because the constraints below refer to the superview and to
    // each other.
    for (kit::View* v : std::initializer_list<kit::View*>{m_title, m_top, m_tips, m_dismiss}) root->addSubview(v);
    const double side = scaledToWidth(st.sideInset);
    m_title->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(st.titleTop));
        make.centerX().equalToSuperview();
        make.width().lessThanOrEqualTo(screenWidth() - 2 * side);
    });
    m_top->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
        make.top().equalTo(m_title->anchors().bottom()).offset(scaledToWidth(st.topGap));
    });
    m_tips->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
        make.top().equalTo(m_top->anchors().bottom()).offset(scaledToWidth(st.tipsGap));
    });
    // The texts hang from the top and the button from the bottom, with no constraint between them;
    // the space left there comes only from the height longForm() gives.
    m_dismiss->makeConstraints([&](kit::ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-(bottomSafeAreaInset() + scaledToWidth(st.buttonBottom)));
        make.height().equalTo(scaledToWidth(st.buttonHeight));
        make.centerX().equalToSuperview();
    });
}

#include "moc_BVCodeNotFoundViewController.cpp"
