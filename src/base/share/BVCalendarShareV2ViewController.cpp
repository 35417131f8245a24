#include "base/share/BVCalendarShareV2ViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/share/BVShareButton.h"
#include "foundation/device/SaveImageToAlbum.h"
#include "kit/Color.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/alert/ShareSheet.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the poster share sheet's bar, scaled to the screen width where used.
struct CalendarShareBarStyle {
    double cancelTop = 24;
    double titleFontSize = Design::subtitleFont;
    double titleHeight = 52;
    double actionHeight = 82;           // the save and share buttons
    double dismissHeight = 50;          // above the safe area
    double barHeight = 184;             // above the safe area
};
constexpr CalendarShareBarStyle kCalendarShareBar{};

// Unscaled: the poster's margins, wider on a tablet.
constexpr double kPosterSideInset = 16;
constexpr double kPosterSideInsetTablet = 60;
constexpr double kPosterTop = 12;                   // under the status bar
constexpr double kPosterBottomGap = 16;             // above the bar
constexpr double kPosterBottomGapTablet = 32;

} // namespace

BVCalendarShareV2BottomView::BVCalendarShareV2BottomView(QWidget* parent) : BVShareActionBar(parent) {
    cancelLabel()->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kCalendarShareBar.cancelTop));
        make.centerX().equalToSuperview();
    });
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("分享图片")));
    m_titleLabel->setFont(appFont(scaledToWidth(kCalendarShareBar.titleFontSize), kit::FontWeight::Medium));
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    addSubview(m_titleLabel);

    const double bottomInset = bottomSafeAreaInset();
    disButton()->makeConstraints([bottomInset](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.height().equalTo(scaledToWidth(kCalendarShareBar.dismissHeight) + bottomInset);
    });
    saveButton()->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview();
        make.trailing().equalTo(anchors().centerX());
        make.bottom().equalTo(disButton()->anchors().top());
        make.height().equalTo(scaledToWidth(kCalendarShareBar.actionHeight));
    });
    shareButton()->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview();
        make.leading().equalTo(anchors().centerX());
        make.bottom().equalTo(disButton()->anchors().top());
        make.height().equalTo(scaledToWidth(kCalendarShareBar.actionHeight));
    });
    m_titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.bottom().equalTo(saveButton()->anchors().top());
        make.height().equalTo(scaledToWidth(kCalendarShareBar.titleHeight));
    });
}

void BVCalendarShareV2BottomView::chooseAction(int action) {
    if (delegate) delegate->didSelectShareAction(action);
}

double BVCalendarShareV2BottomView::barHeight() { return scaledToWidth(kCalendarShareBar.barHeight) + bottomSafeAreaInset(); }

BVCalendarShareV2BottomView* BVCalendarShareV2BottomView::pinnedToBottom(kit::View* screen, BVCalendarShareV2BottomViewDelegate* delegate) {
    auto* bar = new BVCalendarShareV2BottomView;
    bar->delegate = delegate;
    screen->addSubview(bar);
    bar->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.height().equalTo(barHeight());
    });
    return bar;
}

BVCalendarShareV2ViewController::BVCalendarShareV2ViewController(QObject* parent) : kit::ViewController(parent) {}

BVCalendarShareV2ViewController::~BVCalendarShareV2ViewController() {
    if (m_bottomView) m_bottomView->delegate = nullptr;
}

void BVCalendarShareV2ViewController::viewDidLoad() {
    view()->setBackgroundColor(GlobalPicker::backdropHalf());
    m_bottomView = BVCalendarShareV2BottomView::pinnedToBottom(view(), this);
    m_scrollView = new kit::ScrollView;
    m_scrollView->setShowsVerticalScrollIndicator(false);
    view()->addSubview(m_scrollView);
    const double side = isIPad() ? kPosterSideInsetTablet : kPosterSideInset;
    m_scrollView->makeConstraints([this, side](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
        make.top().equalToSuperview().offset(statusBarHeight() + kPosterTop);
        make.bottom().equalTo(m_bottomView->anchors().top()).offset(-(isIPad() ? kPosterBottomGapTablet : kPosterBottomGap));
    });
    m_imageView = new kit::ImageView;
    m_imageView->setImage(kit::Image::fromImage(centerImage));
    m_scrollView->addSubview(m_imageView);
}

// The poster fills the scroll area's width at its own aspect ratio; the scroll view's content is the
// poster, so a tall one scrolls and a short one sits at the top. (Solved as constraints against the
// scroll view's own edges, the height would win and squeeze the width of a tall poster.)
void BVCalendarShareV2ViewController::viewDidLayoutSubviews() {
    if (!m_scrollView || !m_imageView) return;
    const double width = m_scrollView->bounds().width();
    const double ratio = centerImage.isNull() || centerImage.width() == 0 ? 1.0 : double(centerImage.height()) / centerImage.width();
    m_imageView->setFrame({0, 0, width, width * ratio});
    m_scrollView->setContentSize({width, width * ratio});
}

void BVCalendarShareV2ViewController::didSelectShareAction(int action) {
    if (centerImage.isNull()) return;
    if (action == 1) {
        saveImageToAlbum(centerImage, true);
        return;
    }
    auto* sheet = new kit::ShareSheet({sys::localized(QStringLiteral("分享的标题")), centerImage});
    sheet->completion = [](bool completed) { logShareCompletion(completed); };
    // On a tablet the sheet points at the top middle of the bar, or at the screen's middle without one.
    BVCalendarShareV2BottomView* bar = nullptr;
    for (kit::View* subview : view()->subviews())
        if ((bar = qobject_cast<BVCalendarShareV2BottomView*>(subview))) break;
    if (bar)
        sheet->setPopoverSource(bar, QPointF(bar->bounds().width() / 2, 0));
    else
        sheet->setPopoverSource(view(), view()->bounds().center());
    present(sheet, true);
}

#include "moc_BVCalendarShareV2ViewController.cpp"
