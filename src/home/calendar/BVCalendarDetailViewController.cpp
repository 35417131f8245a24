/*
 * Builds and runs the page of one calendar entry. Loading the view creates the subviews,
 * subscribes to the view model and then fires the first request. An entry that arrives goes
 * through show(), which fills the header, tag and text and then runs a stored layout closure. That
 * closure places the parts of the scroll view by frames computed from measured text, while the
 * header's own labels use constraints. It runs again when the view is laid out, so changes of
 * content and of width share one path. Sharing captures the scroll view with two covered bands for
 * the poster.
 */
#include "home/calendar/BVCalendarDetailViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVLoading.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/capture/ViewSnapshots.h"
#include "base/share/BVCalendarShareV2ViewController.h"
#include "base/share/BVShareCodeView.h"
#include "base/share/BVShareLogoView.h"
#include "base/button/BVShareButton.h"
#include "foundation/device/BVClock.h"
#include "foundation/formatting/DateText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/routing/BVURLNavigator.h"
#include "home/calendar/BVCalendarDetailViewModel.h"
#include "home/calendar/reminders/BVCalendarManager.h"
#include "home/calendar/reminders/BVCalendarReminders.h"
#include "home/calendar/days/BVCalendarStateView.h"
#include "home/calendar/days/BVHomeCalendarRatingView.h"
#include "home/palette/HomePalette.h"
#include "kit/Color.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <QRegularExpression>
#include <cmath>

QString calendarDetailContent(const QString& content) {
    // The opening tag needs its "<": a word ending in "a" before a later ">" keeps its text.
    static const QRegularExpression openingLink(QStringLiteral("<a\\b[^>]*>"));
    // The "\b" above limits the match to the link tag: "<abbr>" stays, because no word boundary
    // follows its "a".
    static const QRegularExpression closingLink(QStringLiteral("</a>"));
    QString text = content;
    text.remove(openingLink);
    text.remove(closingLink);
    // Must come after the closing links are removed: stripping "</" first would turn "</a>" into
    // "a>", which closingLink no longer matches. In this order "<a href='x'>CPI</a> rose</"
    // becomes "CPI rose".
    text.remove(QStringLiteral("</"));
    return text;
}

namespace {

// Design lengths of the release's page, scaled to the screen width where used.
struct CalendarDetailStyle {
    double side = Design::sideInset; // the page's texts from its sides
    double titleFont = Design::subtitleFont;
    double timeFont = Design::bodyFont;
    double captionFont = Design::captionFont;
    double figureFont = Design::subtitleFont;
    double tipFont = 10;
    double titleTop = 18;
    double timeGap = 8;         // the time under the title
    double bellGap = 4;         // the bell after the time
    double bellSide = 14;
    double ratingWidth = 41.5;
    double ratingHeight = 12.5;
    double captionsBottom = 10; // the captions above the header's bottom
    double firstCaption = 20;   // the first caption from the leading side
    double lastCaption = 28;    // the last caption from the trailing side
    double logoBand = 62;       // the bands of the shared picture
    double codeGap = 16;
    double codeBand = 104;
    double headerExtra = 110;   // the header's height beyond its title
    double stateHeight = 18;
    double stateRow = 34;       // the effect tag's row
    double noStateRow = 6;      // its place without a tag
    double bandHeight = 6;      // the band that closes the tag's row
    double footerTop = 10;      // the reading's title in its block
    double contentGap = 8;      // the reading under its title
    double lineGap = 12;        // the hairline under the reading
    double tipGap = 10;         // the disclaimer under the hairline
    double footerExtra = 68;    // the footer's height beyond the reading and the disclaimer
};
// The constraint closures below capture this object by reference through a local s, so it needs
// static storage; a local copy would tie them to the constructor's stack frame.
constexpr CalendarDetailStyle kCalendarDetail;

// Returns a label that is already a subview of parent but has no position; the caller adds
// constraints or sets its frame. The color follows the theme, and weaker texts differ by alpha
// alone, so one picker serves them all.
kit::Label* detailLabel(kit::View* parent, double size, kit::FontWeight weight = kit::FontWeight::Regular, double alpha = 1) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(size), weight));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    label->setAlpha(alpha);
    parent->addSubview(label);
    return label;
}

QString detailDisclaimer() { return sys::localized(QStringLiteral("财经详情免责声明")); }

// Tests for an empty text and not for a zero value, so a published "0" is shown as "0" and a
// figure that is not there as "--".
QString detailFigure(const QString& text) { return text.isEmpty() ? QStringLiteral("--") : text; }

} // namespace

// Positions hang from two edges: title, time, bell and stars run down from the top, captions and
// figures rise from the bottom. Nothing here fixes the height, so the page's layout must give the
// header enough room for the title's lines between the two groups.
BVCalendarDetailHeaderView::BVCalendarDetailHeaderView(QWidget* parent) : kit::View(parent) {
    const CalendarDetailStyle& s = kCalendarDetail;
    m_title = detailLabel(this, s.titleFont, kit::FontWeight::Medium, 0.9);
    m_title->setNumberOfLines(0);
    m_time = detailLabel(this, s.timeFont, kit::FontWeight::Regular, 0.6);
    // The closure reads infoModel at the moment of the tap, so it acts on the entry configured
    // last. Before the first configure() there is no entry, and the tap passes on an empty
    // optional.
    m_bell = makeReminderBellButton([this] {
        BVCalendarReminders::bellTapped(this, infoModel ? std::optional(BVReminderRecord::of(*infoModel)) : std::nullopt, BVReminderMember::other);
    });
    addSubview(m_bell);
    m_rating = new BVHomeCalendarRatingView(2);
    addSubview(m_rating);
    const double side = scaledToWidth(s.side);
    m_title->makeConstraints([side, &s](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
        make.top().equalToSuperview().offset(scaledToWidth(s.titleTop));
    });
    m_time->makeConstraints([this, side, &s](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(side);
        make.top().equalTo(m_title->anchors().bottom()).offset(scaledToWidth(s.timeGap));
    });
    // The bell follows the trailing edge of the time label, so it moves with the length of the
    // text, and it shares the time's center line with the stars.
    m_bell->makeConstraints([this, &s](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_time->anchors().trailing()).offset(scaledToWidth(s.bellGap));
        make.centerY().equalTo(m_time->anchors().centerY());
        make.width().height().equalTo(scaledToWidth(s.bellSide));
    });
    m_rating->makeConstraints([this, side, &s](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-side);
        make.centerY().equalTo(m_time->anchors().centerY());
        make.width().equalTo(scaledToWidth(s.ratingWidth));
        make.height().equalTo(scaledToWidth(s.ratingHeight));
    });
    // The order is shared with configure(), which writes previous, forecast and published to
    // m_figures 0, 1 and 2. Reordering one without the other puts figures over the wrong captions.
    const QString captions[] = {QStringLiteral("前值"), QStringLiteral("预测"), QStringLiteral("公布")};
    for (int i = 0; i < 3; ++i) {
        kit::Label* caption = detailLabel(this, s.captionFont, kit::FontWeight::Regular, 0.6);
        caption->setText(sys::localized(captions[i]));
        m_figures[i] = detailLabel(this, s.figureFont);
        caption->makeConstraints([i, &s](kit::ConstraintMaker& make) {
            make.bottom().equalToSuperview().offset(-scaledToWidth(s.captionsBottom));
            if (i == 0) make.leading().equalToSuperview().offset(scaledToWidth(s.firstCaption));
            else if (i == 1) make.centerX().equalToSuperview();
            else make.trailing().equalToSuperview().offset(-scaledToWidth(s.lastCaption));
        });
        // A figure stands directly on its caption and takes the same alignment: leading for 0,
        // centered for 1, trailing for 2. A long published figure therefore grows inwards from the
        // trailing side.
        m_figures[i]->makeConstraints([caption, i](kit::ConstraintMaker& make) {
            make.bottom().equalTo(caption->anchors().top());
            if (i == 0) make.leading().equalTo(caption->anchors().leading());
            else if (i == 1) make.centerX().equalTo(caption->anchors().centerX());
            else make.trailing().equalTo(caption->anchors().trailing());
        });
    }
    // detailLabel() bound this label to the primary text color. The published figure is set to
    // blue and then unbound, so that a later theme change does not put the bound color back.
    m_figures[2]->setTextColor(GlobalPicker::themeBlueColor());
    kit::Theme::unbind(m_figures[2], QStringLiteral("textColor"));
}

// Can be called repeatedly: it overwrites every text as well as the stars and the bell, so nothing
// of the former entry stays. The stored copy is what the bell's closure reads.
void BVCalendarDetailHeaderView::configure(const BVCalendarDataModel& model, qint64 nowSeconds) {
    infoModel = model;
    m_title->setText(model.title);
    m_time->setText(timestampDateTimeText(model.datetime));
    m_figures[0]->setText(detailFigure(model.previous));
    m_figures[1]->setText(detailFigure(model.forecast));
    m_figures[2]->setText(detailFigure(model.actual));
    m_rating->setRating(int(BVCalendarReminders::wholeSeconds(model.impactLevel)));
    BVCalendarReminders::configureBell(m_bell, model.datetime, model.isAdd, nowSeconds);
}

BVCalendarDetailViewController::BVCalendarDetailViewController(QObject* parent) : BaseViewController(parent) {}
BVCalendarDetailViewController::~BVCalendarDetailViewController() = default;

// Creates the view model on first use and returns the same one afterwards. The controller shares
// ownership through m_viewModel, so callers should not keep the reference beyond the controller's
// life.
BVCalendarDetailViewModel& BVCalendarDetailViewController::viewModel() {
    if (!m_viewModel) m_viewModel = std::make_shared<BVCalendarDetailViewModel>();
    return *m_viewModel;
}

// The id has to be set before the view loads, since it is copied into the view model's input here;
// a later change does not reach the running request chain.
void BVCalendarDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("财经详情")));
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundBase());
    kit::themeBackgroundColor(xNavBar(), GlobalPicker::themeBackgroundBase());
    m_shareButton = addShareButton(xNavBar()->contentView());
    m_shareButton->addAction(kit::ControlEvent::TouchUpInside, [this] { share(); });

    // The bands of the shared picture lie under the page and are never seen on screen.
    m_logoBand = new BVShareLogoView;
    m_codeBand = new BVShareCodeView;
    // The bands are added before the scroll view, which then lies over them with its own
    // background. Adding them later would bring them to the front.
    view()->addSubview(m_logoBand);
    view()->addSubview(m_codeBand);
    m_logoBand->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
        make.height().equalTo(scaledToWidth(kCalendarDetail.logoBand));
    });
    m_codeBand->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalTo(m_logoBand->anchors().bottom()).offset(scaledToWidth(kCalendarDetail.codeGap));
        make.height().equalTo(scaledToWidth(kCalendarDetail.codeBand));
    });

    m_scrollView = new kit::ScrollView;
    kit::themeBackgroundColor(m_scrollView, GlobalPicker::themeBackgroundBase());
    m_scrollView->setShowsVerticalScrollIndicator(false);
    view()->addSubview(m_scrollView);
    m_scrollView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.top().equalTo(xNavBar()->anchors().bottom());
    });
    // The scroll view was added after the bar, so the bar is lifted back above it.
    xNavBar()->raise();
    m_header = new BVCalendarDetailHeaderView;
    m_stateView = new BVCalendarStateView;
    // Hidden until an entry with a direction arrives. The layout closure reads this flag to choose
    // the row's height, so the flag must be set before the closure runs.
    m_stateView->setHidden(true);
    m_tagBand = new kit::View;
    kit::themeBackgroundColor(m_tagBand, GlobalPicker::themeCalendarDetailBand());
    auto* footer = new kit::View;
    kit::themeBackgroundColor(footer, GlobalPicker::themeBackgroundBase());
    auto* footerTitle = detailLabel(footer, kCalendarDetail.titleFont, kit::FontWeight::Medium, 0.9);
    footerTitle->setText(sys::localized(QStringLiteral("数据解读")));
    m_content = detailLabel(footer, kCalendarDetail.timeFont, kit::FontWeight::Regular, 0.6);
    m_content->setNumberOfLines(0);
    m_footerLine = new kit::View;
    kit::themeBackgroundColor(m_footerLine, GlobalPicker::themeFillFaint());
    footer->addSubview(m_footerLine);
    auto* tip = detailLabel(footer, kCalendarDetail.tipFont, kit::FontWeight::Regular, 0.3);
    tip->setNumberOfLines(0);
    tip->setText(detailDisclaimer());
    for (kit::View* part : std::initializer_list<kit::View*>{m_header, m_stateView, m_tagBand, footer}) m_scrollView->addSubview(part);

    // Lays the page out by frames down the scroll view's width.
    QPointer<BVCalendarDetailViewController> weak(this);
    // The footer, its title and the disclaimer have no members, so the closure carries their
    // pointers. The controller stores the closure itself, hence the weak pointer in place of a
    // captured this.
    const auto layoutPage = [weak, footer, footerTitle, tip] {
        if (!weak) return;
        BVCalendarDetailViewController& self = *weak;
        const CalendarDetailStyle& s = kCalendarDetail;
        // The text width is kept at 10 or more: with a width of 0 before the first layout, width -
        // 2 * side is negative and could not be used to measure wrapped text.
        const double width = self.m_scrollView->width(), side = scaledToWidth(s.side), inner = std::max(10.0, width - 2 * side);
        const QString title = self.model ? self.model->title : QString();
        // Measured with the same font and width as the header's title label, otherwise the height
        // would not match its line breaks. With a scale of 1 and a title 44 high, the header is
        // 110 + 44 = 154 high; without an entry it is 0.
        const double headerHeight =
            self.model ? scaledToWidth(s.headerExtra) + std::ceil(wrappedTextHeight(title, appFont(scaledToWidth(s.titleFont), kit::FontWeight::Medium), inner)) : 0;
        self.m_header->setFrame({0, 0, width, headerHeight});
        double y = headerHeight;
        // The tag stands at the top of its row and a band closes it; without a tag the row is the band.
        if (!self.m_stateView->isHidden()) {
            // Continuing with a header of 154 at scale 1: the tag spans 154 to 172, y moves to 188
            // and the band covers 182 to 188. Without a tag y moves to 160 and the band covers 154
            // to 160. In both cases the footer starts where the band ends.
            const QSizeF tag = self.m_stateView->intrinsicContentSize();
            self.m_stateView->setFrame({side, y, tag.width(), scaledToWidth(s.stateHeight)});
            y += scaledToWidth(s.stateRow);
        } else {
            y += scaledToWidth(s.noStateRow);
        }
        const double band = scaledToWidth(s.bandHeight);
        self.m_tagBand->setHidden(!self.model);
        self.m_tagBand->setFrame({0, y - band, width, band});
        const double titleHeight = footerTitle->sizeThatFits({inner, 1e4}).height();
        footerTitle->setFrame({side, scaledToWidth(s.footerTop), inner, titleHeight});
        // Reads text and font back from the label, so show() must set the new text before it runs
        // the layout.
        const double contentHeight = std::ceil(wrappedTextHeight(self.m_content->text(), self.m_content->font(), inner));
        self.m_content->setFrame({side, footerTitle->frame().bottom() + scaledToWidth(s.contentGap), inner, contentHeight});
        self.m_footerLine->setFrame({side, self.m_content->frame().bottom() + scaledToWidth(s.lineGap), inner, hairlineWidth()});
        const double tipHeight = std::ceil(wrappedTextHeight(tip->text(), tip->font(), inner));
        tip->setFrame({side, self.m_footerLine->frame().bottom() + scaledToWidth(s.tipGap), inner, tipHeight});
        footer->setHidden(!self.model);
        // The fixed 68 stands for everything but the two measured texts. The gaps take 10 + 8 + 12
        // + 10 = 40, which leaves 28 for the footer's title, the hairline and the space below. The
        // title's measured height is not added, so a larger title font or gap calls for a larger
        // footerExtra.
        footer->setFrame({0, y, width, scaledToWidth(s.footerExtra) + contentHeight + tipHeight});
        // The scrollable height ends at the footer's bottom, and is 0 while there is no entry.
        self.m_scrollView->setContentSize({width, self.model ? footer->frame().bottom() : 0.0});
    };
    m_layoutPage = layoutPage;

    rx::DisposeBag& bag = objectDisposeBag(this);
    rx::PublishSubject<rx::Unit> getData;
    BVCalendarDetailViewModel& vm = viewModel();
    bag.insert(vm.transform({id, getData.asObservable()}).model.drive([weak](const BVCalendarDataModel& record) {
        if (weak) weak->show(record);
    }));
    bag.insert(vm.loading.asDriver().drive([weak](bool loading) {
        if (weak) BVLoading::loadingBinder(weak->view(), loading);
    }));
    // A publish subject does not replay, so the first trigger has to come after transform() and
    // drive() have subscribed; sent earlier, it would be lost and the page would stay empty.
    getData.onNext(rx::Unit{});
}

// Runs for the first answer and again when the view model repeats the entry after a change of
// reminders, which is how the bell is brought up to date. The layout comes last because it reads
// the model, the tag's hidden flag and the text set here.
void BVCalendarDetailViewController::show(const BVCalendarDataModel& record) {
    model = record;
    m_header->configure(record, BVCalendarManager::shared().clock().secondsSinceEpoch());
    m_stateView->setHidden(record.direction.isEmpty());
    m_stateView->configure(record.direction, record.currencyName);
    m_content->setText(calendarDetailContent(record.content));
    if (m_layoutPage) m_layoutPage();
}

void BVCalendarDetailViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // A layout pass can come before viewDidLoad() has stored the closure, and calling an empty
    // std::function throws.
    if (m_layoutPage) m_layoutPage();
}

// Signed out, the tap leads to sign-in and ends there; the capture is not resumed afterwards, so
// the user taps share again.
void BVCalendarDetailViewController::share() {
    if (!isLoggedIn()) {
        appNavigator().open(QStringLiteral("bv://user/login"), this);
        return;
    }
    // The picture is handed over through a callback, and the page may be gone by then, so the
    // callback holds it weakly.
    QPointer<BVCalendarDetailViewController> weak(this);
    ViewSnapshots::snapshotLongImage(m_scrollView, m_logoBand, m_codeBand, [weak](const QImage& image) {
        // A capture without a picture opens no poster.
        if (!weak || image.isNull()) return;
        auto* poster = new BVCalendarShareV2ViewController;
        poster->centerImage = image;
        poster->setModalPresentationStyle(kit::ModalPresentationStyle::OverFullScreen);
        weak->present(poster, true);
    });
}

#include "moc_BVCalendarDetailViewController.cpp"
