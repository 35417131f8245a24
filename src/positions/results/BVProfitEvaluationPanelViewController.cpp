#include "positions/results/BVProfitEvaluationPanelViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <cmath>

namespace {

// Design lengths of the rating prompt, scaled to the screen width where used.
struct ProfitEvaluationStyle {
    double font = 16;            // the title's and the buttons'
    double titleSide = 22;
    double titleTop = 28;
    double titleGap = 20;        // between the title and the first button
    double buttonInset = 30;     // the buttons from the sides
    double buttonHeight = Design::buttonHeight;
    double buttonGap = 16;       // under each button
};
constexpr ProfitEvaluationStyle kProfitEvaluation{};

// Unscaled: the buttons' corner radius.
constexpr double kProfitEvaluationButtonRadius = 12;

QString evaluationTitle() { return sys::localized(QStringLiteral("如果您觉得我们做的还不错，请评分鼓励一下～")); }

QFont evaluationFont() { return appFont(scaledToWidth(kProfitEvaluation.font), kit::FontWeight::Medium); }

} // namespace

BVProfitEvaluationPanelViewController::BVProfitEvaluationPanelViewController(QObject* parent)
    : kit::ViewController(parent) {}
BVProfitEvaluationPanelViewController::~BVProfitEvaluationPanelViewController() = default;

BVPanModalFormHeight BVProfitEvaluationPanelViewController::longForm() const {
    const ProfitEvaluationStyle& k = kProfitEvaluation;
    const double title = std::ceil(wrappedTextHeight(evaluationTitle(), evaluationFont(), screenWidth() - scaledToWidth(2 * k.titleSide)));
    // The title, then three buttons with a gap between each two.
    return BVPanModalFormHeight::contentIgnoringSafeArea(
        title + scaledToWidth(k.titleTop + k.titleGap + 3 * k.buttonHeight + 2 * k.buttonGap));
}

void BVProfitEvaluationPanelViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundEvaluation());
    m_titleLabel = new kit::Label;
    m_titleLabel->setText(evaluationTitle());
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themePositionsSoftTitle());
    view()->addSubview(m_titleLabel);
    const auto makeButton = [this](const char* title, bool filled, std::function<void()> BVProfitEvaluationPanelViewController::*completion) {
        auto* button = new kit::Button(sys::localized(QString::fromUtf8(title)));
        button->setTitleColor(GlobalPicker::themeBlueColor());
        button->setCornerRadius(kProfitEvaluationButtonRadius);
        button->setClipsToBounds(true);
        if (filled) kit::themeBackgroundColor(button, GlobalPicker::themeBackgroundElevated());
        button->addAction(kit::ControlEvent::TouchUpInside, [this, completion] { finish(this->*completion); });
        view()->addSubview(button);
        return button;
    };
    m_onlineButton = makeButton("给个好评", true, &BVProfitEvaluationPanelViewController::onlineCompletion);
    m_emailButton = makeButton("反馈问题", true, &BVProfitEvaluationPanelViewController::emailCompletion);
    m_cancelButton = makeButton("下次再说", false, &BVProfitEvaluationPanelViewController::cancelCompletion);
}

void BVProfitEvaluationPanelViewController::viewDidLayoutSubviews() {
    // Fonts and lengths are scaled anew on every pass, so a rotation relays the sheet.
    const QRectF b = view()->bounds();
    const QFont font = evaluationFont();
    m_titleLabel->setFont(font);
    const ProfitEvaluationStyle& k = kProfitEvaluation;
    const double side = scaledToWidth(k.titleSide);
    const double titleHeight = std::ceil(wrappedTextHeight(m_titleLabel->text(), font, b.width() - 2 * side));
    m_titleLabel->setFrame(QRectF(side, scaledToWidth(k.titleTop), b.width() - 2 * side, titleHeight));
    double top = scaledToWidth(k.titleTop) + titleHeight + scaledToWidth(k.titleGap);
    const double inset = scaledToWidth(k.buttonInset), height = scaledToWidth(k.buttonHeight);
    for (kit::Button* button : {m_onlineButton, m_emailButton, m_cancelButton}) {
        button->titleLabel()->setFont(font);
        button->setFrame(QRectF(inset, top, b.width() - 2 * inset, height));
        top += height + scaledToWidth(k.buttonGap);
    }
}

void BVProfitEvaluationPanelViewController::finish(const std::function<void()>& completion) {
    // The completion may be replaced before the sheet is gone; run the one that was tapped.
    dismissPanModal(this, true, [completion] {
        if (completion) completion();
    });
}

#include "moc_BVProfitEvaluationPanelViewController.cpp"
