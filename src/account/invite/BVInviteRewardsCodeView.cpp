/*
 * Builds the invite sharing card: a ticker that slides by itself, and under it a card with the
 * code row, the link row and the invite button. Owners push data in through the setters: the code
 * goes to its label, the link to both its label and the invite button, and the users to the
 * pager's data source, which is then reloaded. A copy tap reads its label at that moment, while a
 * tap on the invite button presents the share sheet from the controller that owns the view. Scaled
 * fonts and frames are set in the layout passes, so caption widths are measured there and not at
 * construction.
 */
#include "account/invite/BVInviteRewardsCodeView.h"

#include "account/invite/BVInviteRewardsShareViewControllerV2.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "base/pager/FSPagerView.h"
#include "base/pager/FSPagerViewDataSource.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "account/palette/AccountPalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/FeatureColors.h"
#include "foundation/palette/TextColors.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <tuple>

namespace {

// Design lengths of the invitation card: the ticker over it, the code and link boxes, the invite button.
struct InviteRewardsCodeStyle {
    double tickerFont = Design::captionFont;
    double textFont = Design::bodyFont; // the captions, values and the button's title
    double tickerHeight = 34;     // the ticker above the card
    double sideInset = Design::sideInset; // the captions from the leading side and the boxes from the trailing side
    double columnPad = 32;        // added to the wider caption for the boxes' column
    double captionGap = 20;       // the caption's column less its width
    double boxHeight = 40;
    double boxTop = 16;
    double boxGap = 12;           // between the two boxes
    double labelHeight = 20;
    double copySide = 16;
    double copyInset = 14;        // the copy button from the box's trailing side
    double valueInset = 10;       // the value from the box's leading side
    double copyGap = 4;           // the value stops short of the copy button by this
    // Must stay larger than captionGap, or the caption's label gets narrower than its text. A
    // caption 64 wide gives a column of 64 + 32 = 96 and a label of 96 - 20 = 76.
    double buttonHeight = Design::buttonHeight;
    double buttonInset = 32;      // the invite button from the card's sides
    double buttonBottom = 20;     // the invite button above the card's bottom
};
constexpr InviteRewardsCodeStyle kInviteRewardsCode;

// Unscaled: the invite button's, the card's, the ticker's and the boxes' corner radii.
constexpr double kInviteButtonRadius = 12;
constexpr double kInviteCardRadius = 20;
constexpr double kInviteTickerRadius = 16;
constexpr double kInviteBoxRadius = 8;
// The pager finds its cell factory by this text, so registering and dequeuing have to use the same
// one.
const QString kInviteTickerCell = QStringLiteral("cell");
} // namespace

BVInviteAdvertCell::BVInviteAdvertCell(const QString& identifier) : FSPagerViewCell(identifier), m_titleLabel(new kit::Label) {
    setBackgroundColor(Qt::transparent);
    m_titleLabel->setTextColor(GlobalPicker::textOnAccent());
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    // A long nickname may take two lines and then a smaller font, because the ticker's height is
    // fixed.
    m_titleLabel->setNumberOfLines(2);
    m_titleLabel->setAdjustsFontSizeToFitWidth(true);
    contentView()->addSubview(m_titleLabel);
}

void BVInviteAdvertCell::layoutSubviews() {
    // The base class lays out first; the content view's bounds are read only after that.
    FSPagerViewCell::layoutSubviews();
    m_titleLabel->setFont(appFont(scaledToWidth(kInviteRewardsCode.tickerFont)));
    m_titleLabel->setFrame(contentView()->bounds());
}

BVInviteRewardButton::BVInviteRewardButton(QWidget* parent) : kit::View(parent), m_titlelLabel(new kit::Label) {
    m_titlelLabel->setTextColor(GlobalPicker::textOnAccent());
    m_titlelLabel->setText(sys::localized(QStringLiteral("立即邀请")));
    m_titlelLabel->setTextAlignment(kit::TextAlignment::Center);
    // The label covers the whole button. With its interaction off, touches go to the button, which
    // holds the tap recognizer.
    m_titlelLabel->setUserInteractionEnabled(false);
    addSubview(m_titlelLabel);
    // draw() looks up the theme's colours itself, so a theme change only has to ask for a repaint
    // and the index passed in is not used.
    kit::Theme::bind(this, QStringLiteral("inviteButtonGradient"), [weak = QPointer<BVInviteRewardButton>(this)](int) {
        if (weak) weak->update();
    });
    // A tap, not any touch that ends here: a drag that starts on the button opens nothing.
    auto* tap = new kit::TapGestureRecognizer;
    // The weak pointer covers a recognizer that fires after the button is gone.
    tap->addAction([weak = QPointer<BVInviteRewardButton>(this)](kit::GestureRecognizer* recognizer) {
        if (weak && recognizer->state() == kit::GestureRecognizer::State::Ended) weak->shareButtonAction();
    });
    addGestureRecognizer(tap);
}

void BVInviteRewardButton::layoutSubviews() {
    m_titlelLabel->setFont(appFont(scaledToWidth(kInviteRewardsCode.textFont), kit::FontWeight::Medium));
    m_titlelLabel->setFrame(bounds());
}

// The gradient runs from the right edge to the left one: the start colour is on the right, the end
// colour on the left. The colours are read at each paint, which is why the theme binding in the
// constructor needs no stored state.
void BVInviteRewardButton::draw(QPainter& painter, const QRectF& rect) {
    const int index = kit::Theme::index();
    QLinearGradient gradient(rect.topRight(), rect.topLeft());
    gradient.setColorAt(0, GlobalPicker::themeInviteButtonStart().at(index));
    gradient.setColorAt(1, GlobalPicker::themeInviteButtonEnd().at(index));
    QPainterPath path;
    path.addRoundedRect(rect, kInviteButtonRadius, kInviteButtonRadius);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, gradient);
}

// The presenting controller is looked up at the tap and not kept, since the button can be built
// before it sits in any controller. Without an owner nothing opens, and the sheet is created only
// after that check, so none is left over.
void BVInviteRewardButton::shareButtonAction() {
    kit::ViewController* owner = owningViewController(this);
    if (!owner) return;
    auto* sheet = new BVInviteRewardsShareViewControllerV2;
    sheet->links = recomUrl;
    presentPanModal(owner, sheet);
}

// The pager's data source as well as the view's private state. The pager keeps a plain pointer to
// it, so it must be detached before this is destroyed.
struct BVInviteRewardsCodeView::Private : FSPagerViewDataSource {
    FSPagerView* pager = nullptr;
    QList<BVInviteRewardsUser> users;
    int numberOfItemsInPagerView(FSPagerView*) override { return int(users.size()); }
    FSPagerViewCell* pagerViewCellForItemAtIndex(FSPagerView* p, int index) override {
        // The cast is unchecked: it holds because the constructor registers a factory under this
        // identifier that makes nothing but BVInviteAdvertCell.
        auto* cell = static_cast<BVInviteAdvertCell*>(p->dequeueReusableCell(kInviteTickerCell, index));
        // An index outside the current rows leaves the cell's text as it was, and a cell is still
        // returned.
        if (index >= 0 && index < users.size()) cell->titleLabel()->setText(tickerText(users.at(index)));
        return cell;
    }
};

BVInviteRewardsCodeView::BVInviteRewardsCodeView(QWidget* parent)
    : kit::View(parent), d(std::make_unique<Private>()), m_bgView(new kit::View), m_codeLabel(new kit::Label), m_codeView(new kit::View),
      m_codeValueLabel(new kit::Label), m_codeButton(new kit::Button), m_linkLabel(new kit::Label), m_linkView(new kit::View),
      m_linkValueLabel(new kit::Label), m_linkButton(new kit::Button), m_button(new BVInviteRewardButton) {
    kit::themeBackgroundColor(this, GlobalPicker::themeInviteDrawTitle());
    setClipsToBounds(true);
    setCornerRadius(kInviteCardRadius);
    d->pager = new FSPagerView;
    d->pager->setScrollDirection(ScrollDirection::vertical);
    d->pager->setAutomaticSlidingInterval(2.0);
    d->pager->setInfinite(true);
    d->pager->setClipsToBounds(true);
    d->pager->setCornerRadius(kInviteTickerRadius);
    // The ticker moves only by its sliding interval; it takes no drags or taps.
    d->pager->setUserInteractionEnabled(false);
    d->pager->registerCell(kInviteTickerCell, [] { return new BVInviteAdvertCell(kInviteTickerCell); });
    // The pager does not own its data source; d does, and the destructor clears this pointer.
    d->pager->dataSource = d.get();
    addSubview(d->pager);
    kit::themeBackgroundColor(m_bgView, GlobalPicker::themeInviteCard());
    m_bgView->setClipsToBounds(true);
    m_bgView->setCornerRadius(kInviteCardRadius);
    addSubview(m_bgView);
    m_codeLabel->setText(sys::localized(QStringLiteral("邀请码")));
    m_linkLabel->setText(sys::localized(QStringLiteral("邀请链接")));
    for (kit::Label* label : {m_codeLabel, m_linkLabel}) kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    for (kit::Label* label : {m_codeValueLabel, m_linkValueLabel}) kit::themeTextColor(label, GlobalPicker::themeInviteValue());
    m_linkValueLabel->setLineBreakMode(kit::LineBreakMode::TruncateTail);
    for (kit::View* box : {m_codeView, m_linkView}) {
        box->setClipsToBounds(true);
        box->setCornerRadius(kInviteBoxRadius);
        kit::themeBackgroundColor(box, GlobalPicker::themeInviteRow());
    }
    // One binding, held on the code button, sets the image of both copy buttons. Theme index 0
    // takes the "_lt" image and every other index the plain one. Each button is checked by itself
    // because either could be gone when the theme changes.
    kit::Theme::bind(m_codeButton, QStringLiteral("inviteCopyImage"), [a = QPointer<kit::Button>(m_codeButton), b = QPointer<kit::Button>(m_linkButton)](int index) {
        const kit::Image image = kit::Image::named(index == 0 ? QStringLiteral("spread_copy_lt") : QStringLiteral("spread_copy"));
        for (kit::Button* copy : {a.data(), b.data()})
            if (copy) copy->setBackgroundImage(image);
    });
    m_codeView->addSubview(m_codeValueLabel);
    m_codeView->addSubview(m_codeButton);
    m_linkView->addSubview(m_linkValueLabel);
    m_linkView->addSubview(m_linkButton);
    // The list's type is written out because the pointers are of different classes, and a bare
    // braced list would not compile here.
    for (kit::View* v : std::initializer_list<kit::View*>{m_codeLabel, m_codeView, m_linkLabel, m_linkView, m_button}) m_bgView->addSubview(v);
    rx::DisposeBag& bag = objectDisposeBag(this);
    // The handlers hold the labels weakly and read their text at the tap, so they copy whatever
    // setCode or setLink stored last and do not need the view itself. A label that is gone counts
    // as an empty value.
    QPointer<kit::Label> code(m_codeValueLabel);
    QPointer<kit::Label> link(m_linkValueLabel);
    m_codeButton->tap().subscribe([code](const rx::Unit&) { copyValue(code ? code->text() : QString()); }).disposed(bag);
    m_linkButton->tap().subscribe([link](const rx::Unit&) { copyValue(link ? link->text() : QString()); }).disposed(bag);
}

// Members are destroyed before the base class, so d would go while the pager could still be alive.
// Clearing the pointer first keeps the pager from calling into a freed data source.
BVInviteRewardsCodeView::~BVInviteRewardsCodeView() { d->pager->dataSource = nullptr; }

FSPagerView* BVInviteRewardsCodeView::pagerView() const { return d->pager; }

// The localized text must carry a "%1" in each language, as arg() puts the nickname there.
QString BVInviteRewardsCodeView::tickerText(const BVInviteRewardsUser& user) {
    return sys::localized(QStringLiteral("邀请好友赚了")).arg(user.nickname);
}

// Static and free of any view state, so the tap handlers can call it without holding the view. The
// empty value is a case of its own: it clears the clipboard instead of placing an empty text on
// it.
void BVInviteRewardsCodeView::copyValue(const QString& value) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        if (value.isEmpty()) clipboard->clear();
        else clipboard->setText(value);
    }
    BVProgressHUD::show(3, sys::localized(QStringLiteral("复制成功，快分享给好友吧")));
}

void BVInviteRewardsCodeView::setCode(const QString& code) { m_codeValueLabel->setText(code); }

// Label and button are set together so that the link copied and the link shared cannot differ. An
// empty link still fills recomUrl, which is unset only until the first call.
void BVInviteRewardsCodeView::setLink(const QString& link) {
    m_linkValueLabel->setText(link);
    m_button->recomUrl = link;
}

// The rows are stored before the reload, because the reload makes the pager ask the data source
// for its count and cells.
void BVInviteRewardsCodeView::setUsers(const QList<BVInviteRewardsUser>& users) {
    d->users = users;
    d->pager->reloadData();
}

// The boxes' column follows the wider of the two localized captions, so this pass sets the fonts,
// measures the captions and only then places the boxes. In figures, at a scale of 1, a card 343
// wide with captions up to 64 and a side inset of 16: the column starts at 96 and the boxes are
// 343 - 96 - 16 = 231 wide.
void BVInviteRewardsCodeView::layoutSubviews() {
    const QRectF b = bounds();
    const bool rtl = isRightToLeft();
    const auto& st = kInviteRewardsCode;
    const double ticker = scaledToWidth(st.tickerHeight);
    d->pager->setFrame({0, 0, b.width(), ticker});
    m_bgView->setFrame({0, ticker, b.width(), std::max(0.0, b.height() - ticker)});
    const double card = b.width();
    // x counts from the leading side of the parent width passed in, so that width has to be the
    // one of the view's direct parent: the card for boxes and captions, the box for its value and
    // copy button.
    const auto place = [rtl](kit::View* v, double parentWidth, double x, double y, double w, double h) {
        kit::LeadingPlacer{parentWidth, rtl}(v, x, y, w, h);
    };
    const QFont medium = appFont(scaledToWidth(st.textFont), kit::FontWeight::Medium);
    for (kit::Label* label : {m_codeLabel, m_linkLabel, m_codeValueLabel}) label->setFont(medium);
    m_linkValueLabel->setFont(appFont(scaledToWidth(st.textFont)));
    // Measured with the font the captions have just been given; another font here would make the
    // column too narrow or too wide.
    const QFontMetricsF metrics(medium);
    const double column =
        std::max(metrics.horizontalAdvance(m_codeLabel->text()), metrics.horizontalAdvance(m_linkLabel->text())) + scaledToWidth(st.columnPad);
    // Long captions on a narrow card could push this below zero, hence the floor.
    const double boxWidth = std::max(0.0, card - column - scaledToWidth(st.sideInset));
    const double boxHeight = scaledToWidth(st.boxHeight);
    const double codeY = scaledToWidth(st.boxTop);
    // At a scale of 1 the code box spans 16 to 56 and the link box starts at 16 + 40 + 12 = 68.
    const double linkY = codeY + boxHeight + scaledToWidth(st.boxGap);
    place(m_codeView, card, column, codeY, boxWidth, boxHeight);
    place(m_linkView, card, column, linkY, boxWidth, boxHeight);
    const double labelHeight = scaledToWidth(st.labelHeight);
    const double captionWidth = column - scaledToWidth(st.captionGap);
    place(m_codeLabel, card, scaledToWidth(st.sideInset), codeY + (boxHeight - labelHeight) / 2, captionWidth, labelHeight);
    place(m_linkLabel, card, scaledToWidth(st.sideInset), linkY + (boxHeight - labelHeight) / 2, captionWidth, labelHeight);
    const double copy = scaledToWidth(st.copySide);
    // Both boxes share one inner layout. With a box 231 wide at a scale of 1, the copy button
    // starts at 231 - 14 - 16 = 201, and the value runs from 10 over 231 - 10 - 14 - 16 - 4 = 187
    // to 197, which leaves the gap of 4.
    for (auto [box, value, button] : {std::tuple{m_codeView, m_codeValueLabel, m_codeButton}, std::tuple{m_linkView, m_linkValueLabel, m_linkButton}}) {
        place(button, boxWidth, boxWidth - scaledToWidth(st.copyInset) - copy, (boxHeight - copy) / 2, copy, copy);
        const double valueWidth = std::max(0.0, boxWidth - scaledToWidth(st.valueInset) - scaledToWidth(st.copyInset) - copy - scaledToWidth(st.copyGap));
        place(value, boxWidth, scaledToWidth(st.valueInset), (boxHeight - labelHeight) / 2, valueWidth, labelHeight);
    }
    const double buttonHeight = scaledToWidth(st.buttonHeight);
    // Measured up from the card's bottom, using the frame m_bgView was given earlier in this pass.
    // The insets are equal on both sides, so no mirroring is needed: 343 - 2 * 32 = 279 wide at a
    // scale of 1.
    m_button->setFrame({scaledToWidth(st.buttonInset), m_bgView->bounds().height() - scaledToWidth(st.buttonBottom) - buttonHeight,
                        std::max(0.0, card - scaledToWidth(2 * st.buttonInset)), buttonHeight});
}

#include "moc_BVInviteRewardsCodeView.cpp"
