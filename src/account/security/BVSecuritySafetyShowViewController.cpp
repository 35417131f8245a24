#include "account/security/BVSecuritySafetyShowViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "account/palette/AccountPalette.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/media/VideoPlayer.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

#include <QFile>
#include <QPointer>

namespace {
// Lengths of the secure-mode sheet, in design points (the video is as high as the screen is wide).
struct SafetySheetStyle {
    double side = 22;
    double titleBelowVideo = 28;
    double contentGap = 14;
    double buttonInset = 60;
    double buttonHeight = Design::buttonHeight;
    double buttonBottom = 24;
    double fixedPart = 136;  // the gaps, the button and its margin together
};
constexpr SafetySheetStyle kSafetySheet;

// Unscaled: the font sizes of the title, the text and the button, and the button's corner radius.
constexpr double kSafetyTitleFont = 16;
constexpr double kSafetyTextFont = 13;
constexpr double kSafetyButtonFont = 14;
constexpr double kSafetyButtonRadius = 12;

QString safetyTitle() { return sys::localized(QStringLiteral("保密模式")); }
QString safetyText() { return sys::localized(QStringLiteral("保密模式描述")); }
} // namespace

BVSecuritySafetyShowViewController::BVSecuritySafetyShowViewController(QObject* parent) : kit::ViewController(parent) {}

BVSecuritySafetyShowViewController::~BVSecuritySafetyShowViewController() = default;

QUrl BVSecuritySafetyShowViewController::videoURL() {
    const QString resource = QStringLiteral(":/videos/secure_mode.gif");
    return QFile::exists(resource) ? QUrl(QStringLiteral("qrc") + resource) : QUrl();
}

BVPanModalFormHeight BVSecuritySafetyShowViewController::longForm() const {
    const double w = screenWidth();
    const double textWidth = w - 2 * kSafetySheet.side;
    return BVPanModalFormHeight::content(wrappedTextHeight(safetyTitle(), appFont(kSafetyTitleFont, kit::FontWeight::Medium), textWidth) +
                                         wrappedTextHeight(safetyText(), appFont(kSafetyTextFont), textWidth) + kSafetySheet.fixedPart +
                                         bottomSafeAreaInset() + w);
}

void BVSecuritySafetyShowViewController::viewDidLoad() {
    const SafetySheetStyle& st = kSafetySheet;
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundExplainSheet());
    const double w = screenWidth();

    m_player = new kit::VideoPlayer;
    m_player->setBackgroundColor(GlobalPicker::videoBackdrop());
    m_player->setVideoGravity(kit::ContentMode::ScaleAspectFill);
    view()->addSubview(m_player);
    m_player->makeConstraints([w](kit::ConstraintMaker& make) {
        make.leading().top().trailing().equalToSuperview();
        make.height().equalTo(w);
    });
    m_player->setLooping(true);
    m_player->setURL(videoURL());
    m_player->play();

    m_title = new kit::Label(safetyTitle());
    m_title->setFont(appFont(kSafetyTitleFont, kit::FontWeight::Medium));
    m_title->setNumberOfLines(0);
    m_title->setTextAlignment(kit::TextAlignment::Natural);
    kit::themeTextColor(m_title, GlobalPicker::themeTextSheetTitle());
    view()->addSubview(m_title);
    m_title->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(st.side);
        make.trailing().equalToSuperview().offset(-st.side);
        make.top().equalToSuperview().offset(st.titleBelowVideo + w);
    });

    m_content = new kit::Label(safetyText());
    m_content->setFont(appFont(kSafetyTextFont));
    m_content->setNumberOfLines(0);
    kit::themeTextColor(m_content, GlobalPicker::themeTextSheetHint());
    view()->addSubview(m_content);
    m_content->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_title->anchors().bottom()).offset(st.contentGap);
        make.leading().equalToSuperview().offset(st.side);
        make.trailing().equalToSuperview().offset(-st.side);
    });

    m_dismiss = new kit::Button(sys::localized(QStringLiteral("知道了")));
    m_dismiss->setBackgroundColor(Qt::transparent);
    m_dismiss->setCornerRadius(kSafetyButtonRadius);
    m_dismiss->setClipsToBounds(true);
    m_dismiss->setBorderWidth(1);
    m_dismiss->setBorderColor(GlobalPicker::themeBlueColor());
    m_dismiss->setTitleColor(GlobalPicker::themeBlueColor());
    m_dismiss->titleLabel()->setFont(appFont(kSafetyButtonFont, kit::FontWeight::Medium));
    m_dismiss->setContentEdgeInsets({0, st.buttonInset, 0, st.buttonInset});
    m_dismiss->setContentHuggingPriority(1000, kit::Axis::Horizontal);
    view()->addSubview(m_dismiss);
    m_dismiss->makeConstraints([&](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview().offset(-(bottomSafeAreaInset() + st.buttonBottom));
        make.height().equalTo(st.buttonHeight);
    });
    QPointer<BVSecuritySafetyShowViewController> weak(this);
    m_dismiss->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) dismissPanModal(weak, true);
    });
}

// The player stops with the sheet.
void BVSecuritySafetyShowViewController::viewDidDisappear(bool animated) {
    kit::ViewController::viewDidDisappear(animated);
    if (m_player) m_player->pause();
}

#include "moc_BVSecuritySafetyShowViewController.cpp"
