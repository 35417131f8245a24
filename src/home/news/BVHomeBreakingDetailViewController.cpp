/*
 * Shows one flash item with its commentary and opens a share poster for it. When the view loads,
 * the views are built from `model`, the view model is subscribed to and one request is triggered.
 * The answer is kept whole in m_aiNarrate and handed to the typewriter, which fills the narrate
 * label step by step; each step asks for a new layout, where the frames are worked out again from
 * the texts. `model` has to be set before the view loads, since the labels and the request's id
 * are taken from it then.
 */
#include "home/news/BVHomeBreakingDetailViewController.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/LoadingBinding.h"
#include "base/button/BVShareButton.h"
#include "foundation/formatting/DateText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/routing/BVURLNavigator.h"
#include "home/news/BVHomeBreakingShareViewController.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <algorithm>

namespace {

// Design lengths of the flash item's detail, scaled where used.
struct FlashDetailStyle {
    double detailSide = 16, detailTop = 18, summaryFont = 16, detailTimeFont = 12, narrateFont = 14, disclaimerFont = 10, gap = 12;
    // The header below the time (avatar, greeting, the card's arrow) and its row.
    double avatarTop = 20, avatarSide = 32, arrowWidth = 16, arrowHeight = 6;
    // Of rowExtra2's 36, narrateTop and noteGap use 8 + 26 = 34 at a scale of 1, which leaves 2
    // and the bottom safe area below the note. The three have to be changed together.
    double narrateSide = 32, narrateTop = 8 /* scaled to the screen height */, noteSide = 30, noteGap = 26, rowExtra2 = 36;
};
constexpr FlashDetailStyle kFlashDetail;
// The commentary card's corners; not scaled.
constexpr double kFlashDetailCardCorner = 16;

} // namespace

BVHomeBreakingDetailViewController::BVHomeBreakingDetailViewController(QObject* parent)
    : BVBaseViewController<BVHomeBreakingDetailViewModel>(parent), m_typewriter(std::make_unique<BVTypewriter>(rx::SharingScheduler::current())) {}

BVHomeBreakingDetailViewController::~BVHomeBreakingDetailViewController() = default;

void BVHomeBreakingDetailViewController::viewDidLoad() {
    BVBaseViewController<BVHomeBreakingDetailViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("详情")));
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    m_scroll = new kit::ScrollView;
    m_scroll->setShowsHorizontalScrollIndicator(false);
    m_scroll->setAlwaysBounceVertical(true);
    kit::themeBackgroundColor(m_scroll, GlobalPicker::themeBackgroundPage());
    view()->addSubview(m_scroll);
    // The header: the item, its time, the assistant's greeting.
    m_summaryLabel = new kit::Label(model ? model->summary : QString());
    m_summaryLabel->setNumberOfLines(0);
    // The blue is one colour set once, while the ordinary text colour is bound to the theme. The
    // label serves a single item, so there is no earlier binding to drop as in a reused list row.
    if (model && model->isImportant()) m_summaryLabel->setTextColor(GlobalPicker::themeBlueColor());
    else kit::themeTextColor(m_summaryLabel, GlobalPicker::themeTextPrimary());
    m_timeLabel = new kit::Label(model ? timestampDateTimeText(model->createTime) : QString());
    kit::themeTextColor(m_timeLabel, GlobalPicker::themeTextTertiary());
    m_avatar = new kit::ImageView(kit::Image::named(QStringLiteral("flash_ai_avatar")));
    m_assistantLabel = new kit::Label(sys::localized(QStringLiteral("AI快讯助手")));
    m_assistantLabel->setNumberOfLines(0);
    kit::themeTextColor(m_assistantLabel, GlobalPicker::themeTextPrimary());
    // The card's own colour: it points from the card at the avatar.
    m_arrow = new kit::ImageView;
    kit::Theme::bind(m_arrow, QStringLiteral("image"), [arrow = m_arrow](int theme) {
        arrow->setImage(kit::Image::named(QStringLiteral("popover_arrow")).withTintColor(GlobalPicker::themeBackgroundElevated().at(theme)));
    });
    // The row: a card with the commentary and the note.
    m_card = new kit::View;
    kit::themeBackgroundColor(m_card, GlobalPicker::themeBackgroundElevated());
    m_card->setCornerRadius(kFlashDetailCardCorner);
    m_card->setClipsToBounds(true);
    m_narrateLabel = new kit::Label;
    m_narrateLabel->setNumberOfLines(0);
    kit::themeTextColor(m_narrateLabel, GlobalPicker::themeTextProminent());
    m_disclaimerLabel = new kit::Label(sys::localized(QStringLiteral("AI快讯免责声明")));
    m_disclaimerLabel->setNumberOfLines(0);
    m_disclaimerLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_disclaimerLabel, GlobalPicker::themeTextFaded());
    for (kit::View* v : std::initializer_list<kit::View*>{m_summaryLabel, m_timeLabel, m_avatar, m_assistantLabel, m_card, m_arrow})
        m_scroll->addSubview(v);
    m_card->addSubview(m_narrateLabel);
    m_card->addSubview(m_disclaimerLabel);
    m_shareButton = addShareButton(xNavBar()->contentView());
    m_shareButton->addAction(kit::ControlEvent::TouchUpInside, [this] { shareButtonAction(); });
    // The bar stays on top, so that the error view, shown just below it, covers the page.
    view()->bringSubviewToFront(xNavBar());

    BVHomeBreakingDetailViewModel& vm = viewModel();
    rx::DisposeBag& bag = objectDisposeBag(this);
    // A publish subject keeps nothing for late subscribers, so it is fired at the end of this
    // method, once the commentary and the loading views are bound; fired earlier, the request
    // would not start.
    rx::PublishSubject<rx::Unit> getData;
    QPointer<BVHomeBreakingDetailViewController> weak(this);
    // The stream begins with an empty text, so this handler can run while the view is still
    // loading; the narrate label has to exist by then.
    bag.insert(vm.transform({getData.asObservable(), rx::just(model ? model->id : QString())}).aiNarrate.subscribe([weak](const QString& text) {
        if (!weak) return;
        // Stored whole before typing starts: rowHeight sizes the card from it, and a share tapped
        // in mid-typing passes on the full commentary, not the typed part.
        weak->m_aiNarrate = text;
        weak->view()->setNeedsLayout();
        weak->m_typewriter->start(text, [weak](const QString& shown) {
            if (!weak) return;
            weak->m_narrateLabel->setText(shown);
            // The label's frame fits just the text typed so far and the note sits below it, so a
            // longer prefix needs new frames.
            weak->view()->setNeedsLayout();
        });
    }));
    bindLoadingViews(this, vm, {.overlay = false, .raiseErrorView = false});
    getData.onNext(rx::Unit());
}

void BVHomeBreakingDetailViewController::shareButtonAction() {
    if (!isLoggedIn()) {
        appNavigator().open(QStringLiteral("bv://user/login"), this);
        return;
    }
    auto* poster = new BVHomeBreakingShareViewController;
    poster->setModalPresentationStyle(kit::ModalPresentationStyle::OverFullScreen);
    poster->model = model;
    poster->aiNarrate = m_aiNarrate;
    present(poster, true);
}

// Measures with the same fonts and widths as viewDidLayoutSubviews; the two must change together,
// or the card no longer fits its texts. On a screen 375 wide at a scale of 1 the note wraps at 375
// - 60 = 315 and the commentary at 375 - 64 = 311.
double BVHomeBreakingDetailViewController::rowHeight(const QString& narrate, double width) {
    const FlashDetailStyle& s = kFlashDetail;
    const double note = wrappedTextHeight(sys::localized(QStringLiteral("AI快讯免责声明")), appFont(scaledToWidth(s.disclaimerFont)), width - scaledToWidth(s.noteSide) * 2);
    const double text = wrappedTextHeight(narrate, appFont(scaledToWidth(s.narrateFont)), width - scaledToWidth(s.narrateSide) * 2);
    return note + text + scaledToWidth(s.rowExtra2) + bottomSafeAreaInset();
}

void BVHomeBreakingDetailViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVHomeBreakingDetailViewModel>::viewDidLayoutSubviews();
    if (!m_scroll) return;
    const FlashDetailStyle& s = kFlashDetail;
    const QRectF bounds = view()->bounds();
    const double top = navigationController() ? navigationBarTotalHeight() : 0;
    m_scroll->setFrame(QRectF(0, top, bounds.width(), bounds.height() - top));
    const double width = bounds.width();
    const double side = scaledToWidth(s.detailSide);
    const kit::LeadingPlacer place{width, view()->layoutDirection() == Qt::RightToLeft};
    // Header.
    m_summaryLabel->setFont(appFont(scaledToWidth(s.summaryFont), kit::FontWeight::Medium));
    const double summaryHeight = wrappedTextHeight(m_summaryLabel->text(), m_summaryLabel->font(), width - 2 * side);
    place(m_summaryLabel, side, scaledToWidth(s.detailTop), width - 2 * side, summaryHeight);
    // The running top of the next view. At a scale of 1 a summary 44 high puts the time at 18 + 44
    // + 12 = 74, and a time 15 high then puts the avatar at 74 + 15 + 20 = 109.
    double y = scaledToWidth(s.detailTop) + summaryHeight + scaledToWidth(s.gap);
    m_timeLabel->setFont(appFont(scaledToWidth(s.detailTimeFont)));
    const QSizeF time = m_timeLabel->sizeThatFits(QSizeF(width - 2 * side, 1000));
    place(m_timeLabel, width - side - time.width(), y, time.width(), time.height());
    y += time.height() + scaledToWidth(s.avatarTop);
    const double avatar = scaledToWidth(s.avatarSide);
    place(m_avatar, side, y, avatar, avatar);
    m_assistantLabel->setFont(appFont(scaledToWidth(s.narrateFont)));
    const double tipX = side + avatar + side;
    const double tipWidth = std::max(0.0, width - tipX - side);
    const double tipHeight = wrappedTextHeight(m_assistantLabel->text(), m_assistantLabel->font(), tipWidth);
    place(m_assistantLabel, tipX, y + (avatar - tipHeight) / 2, tipWidth, tipHeight);
    // The greeting is centred on the avatar, so its bottom lies half its height below the avatar's
    // middle, and the card starts avatarTop further down. With the avatar at 109 and a greeting 20
    // high that is 109 + 16 + 10 + 20 = 155.
    const double headerBottom = y + avatar / 2 + tipHeight / 2 + scaledToWidth(s.avatarTop);
    // Centred under the avatar, 16 + 16 - 8 = 24 from the leading edge, with its lower edge on the
    // card's top.
    place(m_arrow, side + avatar / 2 - scaledToWidth(s.arrowWidth) / 2, headerBottom - scaledToWidth(s.arrowHeight), scaledToWidth(s.arrowWidth), scaledToWidth(s.arrowHeight));
    // Row: sized for the whole commentary, so typing neither grows nor moves it.
    const double row = rowHeight(m_aiNarrate, width);
    m_card->setFrame(QRectF(side, headerBottom, width - 2 * side, row));
    const kit::LeadingPlacer inCard{width - 2 * side, place.rightToLeft};
    // The design sides count from the screen's edge and the card already starts `side` in, so the
    // inset within the card is the difference: 32 - 16 = 16 here, 30 - 16 = 14 for the note.
    const double textSide = scaledToWidth(s.narrateSide) - side;
    m_narrateLabel->setFont(appFont(scaledToWidth(s.narrateFont)));
    const double narrateTop = scaledToHeight(s.narrateTop);
    // The typed part grows down from the top of the commentary's place.
    const double typedHeight = wrappedTextHeight(m_narrateLabel->text(), m_narrateLabel->font(), width - 2 * scaledToWidth(s.narrateSide));
    inCard(m_narrateLabel, textSide, narrateTop, width - 2 * scaledToWidth(s.narrateSide), typedHeight);
    m_disclaimerLabel->setFont(appFont(scaledToWidth(s.disclaimerFont)));
    const double noteWidth = width - 2 * scaledToWidth(s.noteSide);
    const double noteHeight = wrappedTextHeight(m_disclaimerLabel->text(), m_disclaimerLabel->font(), noteWidth);
    // The note follows the typed text down the card, which is sized for the whole commentary.
    inCard(m_disclaimerLabel, scaledToWidth(s.noteSide) - side, narrateTop + typedHeight + scaledToWidth(s.noteGap), noteWidth, noteHeight);
    // The row height already includes the bottom safe area, so nothing is added for it here.
    m_scroll->setContentSize(QSizeF(width, headerBottom + row));
}

#include "moc_BVHomeBreakingDetailViewController.cpp"
