#include "positions/share/BVOrderShareViewController.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "base/capture/ViewSnapshots.h"
#include "base/screen/OwningViewController.h"
#include "base/share/BVShareButton.h"
#include "base/share/BVShareCodeView.h"
#include "base/share/BVShareLogoView.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/device/SaveImageToAlbum.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/SegmentedControl.h"
#include "kit/alert/ShareSheet.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "positions/share/BVOrderShareContentView.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "sys/UserDefaults.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the share sheet and its bottom bar, scaled to the screen width where used.
struct OrderShareSheetStyle {
    // The bottom bar
    double segmentFont = 13;
    double cancelHeight = 50;      // above the safe area
    double cancelLabelTop = 24;
    double buttonsHeight = 82;     // the save and share buttons above the cancel row
    double segmentInset = 20;      // the amount-or-ratio switch from the bar's sides
    double segmentHeight = 30;
    double segmentGap = 16;        // between the switch and the buttons
    // The sheet
    double barHeight = 200;        // above the safe area
    double cardInset = 16;         // the card from the screen's sides, on a phone
    double cardInsetTablet = 60;
    double cardBottomGap = 16;     // between the card and the bar, on a phone
    double cardBottomGapTablet = 32;
    double logoHeight = 62;
    double contentHeight = 300;
    double codeHeight = 102;
};
constexpr OrderShareSheetStyle kOrderShareSheet{};

// Unscaled: the card's gap under the status bar.
constexpr double kShareCardTop = 12;

// The amount-or-ratio switch keeps the look of the app's theme (or of the system's, when the app
// follows it) whatever the sheet sits on.
void styleShareSegment(kit::SegmentedControl* segment, int themeIndex) {
    const bool followSystem = sys::UserDefaults::standard().boolValue(QStringLiteral("BVFollowSystem"));
    const bool dark = followSystem ? kit::Theme::index() == 0 : themeIndex == 0;
    segment->setBackgroundColor(GlobalPicker::themeBackgroundSegment().at(dark ? 0 : 1));
    segment->setTitleColor(GlobalPicker::themeTextStrong().at(dark ? 0 : 1));
    segment->setTitleColor(GlobalPicker::themeTextStrong().at(dark ? 0 : 1), true);
    segment->setSelectedSegmentTintColor(GlobalPicker::themeSegmentSelected().at(dark ? 0 : 1));
}

} // namespace

BVOrderShareBottomView::BVOrderShareBottomView(QWidget* parent) : BVShareActionBar(parent) {
    m_segmentView = new kit::SegmentedControl({sys::localized(QStringLiteral("分享金额")), sys::localized(QStringLiteral("分享比例"))});
    m_segmentView->setSelectedSegmentIndex(0);
    m_segmentView->setFont(appFont(scaledToWidth(kOrderShareSheet.segmentFont)));
    m_segmentView->setFont(appFont(scaledToWidth(kOrderShareSheet.segmentFont), kit::FontWeight::Medium), true);
    kit::Theme::bind(m_segmentView, QStringLiteral("shareSegment"), [segment = m_segmentView](int index) { styleShareSegment(segment, index); });
    addSubview(m_segmentView);
    m_segmentView->addAction(kit::ControlEvent::ValueChanged, [this] { segmentValueAction(); });
}

void BVOrderShareBottomView::segmentValueAction() {
    if (!delegate || !delegate->contentView()) return;
    BVOrderShareContentView* content = delegate->contentView();
    content->valueLabel()->setText(m_segmentView->selectedSegmentIndex() == 0 ? content->amount() : content->percent());
    delegate->dropShareImage();
}

void BVOrderShareBottomView::chooseAction(int action) {
    if (delegate) delegate->perform(action);
}

void BVOrderShareBottomView::layoutSubviews() {
    const double w = bounds().width(), h = bounds().height();
    const double s = scaledToWidth(1);
    const double cancelHeight = kOrderShareSheet.cancelHeight * s + bottomSafeAreaInset();
    disButton()->setFrame(QRectF(0, h - cancelHeight, w, cancelHeight));
    const QSizeF cancelSize = cancelLabel()->intrinsicContentSize();
    cancelLabel()->setFrame(QRectF((w - cancelSize.width()) / 2, kOrderShareSheet.cancelLabelTop * s, cancelSize.width(), cancelSize.height()));
    const double buttonsTop = h - cancelHeight - kOrderShareSheet.buttonsHeight * s;
    const kit::LeadingPlacer place{w, isRightToLeft()};
    place(saveButton(), 0, buttonsTop, w / 2, kOrderShareSheet.buttonsHeight * s);
    place(shareButton(), w / 2, buttonsTop, w / 2, kOrderShareSheet.buttonsHeight * s);
    m_segmentView->setFrame(QRectF(kOrderShareSheet.segmentInset * s, buttonsTop - kOrderShareSheet.segmentGap * s - kOrderShareSheet.segmentHeight * s,
                                   std::max(0.0, w - 2 * kOrderShareSheet.segmentInset * s), kOrderShareSheet.segmentHeight * s));
}

BVOrderShareViewController::BVOrderShareViewController(QObject* parent) : kit::ViewController(parent) {
    setModalPresentationStyle(kit::ModalPresentationStyle::OverFullScreen);
}

BVOrderShareViewController::~BVOrderShareViewController() = default;

BVOrderShareBottomView* BVOrderShareViewController::bottomView() {
    if (!m_bottomView) {
        m_bottomView = new BVOrderShareBottomView;
        m_bottomView->delegate = this;
    }
    return m_bottomView;
}

kit::ScrollView* BVOrderShareViewController::bgScrollView() {
    if (!m_bgScrollView) {
        m_bgScrollView = new kit::ScrollView;
        m_bgScrollView->setShowsVerticalScrollIndicator(false);
    }
    return m_bgScrollView;
}

BVShareLogoView* BVOrderShareViewController::logoView() {
    if (!m_logoView) m_logoView = new BVShareLogoView;
    return m_logoView;
}

BVShareCodeView* BVOrderShareViewController::codeView() {
    if (!m_codeView) m_codeView = new BVShareCodeView;
    return m_codeView;
}

void BVOrderShareViewController::viewDidLoad() {
    view()->setBackgroundColor(GlobalPicker::backdropHalf());
    view()->addSubview(bottomView());
    view()->addSubview(bgScrollView());
    m_contentView = new BVOrderShareContentView(model.value_or(BVPSPositionItemModel()), lineData, pl, closePrice);
    for (kit::View* v : std::initializer_list<kit::View*>{logoView(), m_contentView, codeView()}) bgScrollView()->addSubview(v);
    QPointer<BVOrderShareViewController> weak(this);
    sys::NotificationCenter::defaultCenter().addObserver(kit::Theme::updateNotification, [weak](const sys::Notification&) {
        if (weak) weak->dropShareImage();
    }, objectDisposeBag(this));
}

void BVOrderShareViewController::viewDidLayoutSubviews() {
    const QRectF bounds = view()->bounds();
    const double s = scaledToWidth(1);
    const double sheetHeight = kOrderShareSheet.barHeight * s + bottomSafeAreaInset();
    bottomView()->setFrame(QRectF(0, bounds.height() - sheetHeight, bounds.width(), sheetHeight));
    const double inset = (isIPad() ? kOrderShareSheet.cardInsetTablet : kOrderShareSheet.cardInset) * s;
    const double top = statusBarHeight() + kShareCardTop;
    const double bottom = bounds.height() - sheetHeight - (isIPad() ? kOrderShareSheet.cardBottomGapTablet : kOrderShareSheet.cardBottomGap) * s;
    const double width = std::max(0.0, bounds.width() - 2 * inset);
    bgScrollView()->setFrame(QRectF(inset, top, width, std::max(0.0, bottom - top)));
    logoView()->setFrame(QRectF(0, 0, width, kOrderShareSheet.logoHeight * s));
    m_contentView->setFrame(QRectF(0, kOrderShareSheet.logoHeight * s, width, kOrderShareSheet.contentHeight * s));
    codeView()->setFrame(QRectF(0, (kOrderShareSheet.logoHeight + kOrderShareSheet.contentHeight) * s, width, kOrderShareSheet.codeHeight * s));
    bgScrollView()->setContentSize({width, (kOrderShareSheet.logoHeight + kOrderShareSheet.contentHeight + kOrderShareSheet.codeHeight) * s});
}

void BVOrderShareViewController::perform(int action) {
    if (!shareImage.isNull()) {
        handleRenderedImage(shareImage, action);
        return;
    }
    QPointer<BVOrderShareViewController> weak(this);
    ViewSnapshots::snapshotLongImage(bgScrollView(), nullptr, nullptr, [weak, action](const QImage& image) {
        if (weak) weak->handleRenderedImage(image, action);
    });
}

void BVOrderShareViewController::handleRenderedImage(const QImage& image, int action) {
    shareImage = image;
    if (image.isNull()) return;
    if (action == 1) saveImageToAlbum(image, true);
    else presentShareSheet(image);
}

void BVOrderShareViewController::presentShareSheet(const QImage& image) {
    auto* sheet = new kit::ShareSheet({sys::localized(QStringLiteral("分享的标题")), image});
    sheet->completion = logShareCompletion;
    present(sheet, true);
}

#include "moc_BVOrderShareViewController.cpp"
