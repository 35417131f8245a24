/*
 * Builds the invite poster sheet and runs its four actions. The constructor fills the list of
 * actions, viewDidLoad makes the poster card and a tappable cell from each entry, and
 * viewDidLayoutSubviews places the controls from the bottom edge upwards and centres the card in
 * what is left above them. The card's lower half works out its height and its own layout with one
 * shared measuring function, so the two agree at a given width. A tap hands its position in the
 * list to selectAction, and the two picture actions take a snapshot of the card as it is laid out.
 */
#include "account/invite/BVInviteRewardsShareViewControllerV2.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "base/capture/SnapshotKit.h"
#include "base/model/SubscribeFor.h"
#include "base/share/BVShareButton.h"
#include "base/share/BVQRCodeView.h"
#include "account/palette/AccountPalette.h"
#include "foundation/device/SaveImageToAlbum.h"
#include "kit/text/Label.h"
#include "kit/text/TextMeasure.h"
#include "kit/control/Button.h"
#include "kit/alert/ShareSheet.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/FeatureColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QUrl>

namespace {
// Design lengths of the share sheet and its poster, scaled to the screen's width.
struct InviteShareStyle {
    // A share action: its circle, the picture in it, and the caption under it.
    double actionCircle = 44;
    double actionIcon = 24;
    double actionFont = Design::captionFont;
    double actionCaptionGap = 8;
    double actionsHeight = 82;     // the row of actions
    double actionsSide = 8;        // the row's first and last action from the sheet's sides
    double cancelBarHeight = 50;   // above the bottom safe area
    double cancelFont = Design::bodyFont;
    // At design scale the title's middle ends 24 + 6 = 30 down a bar of 50, so 5 below the bar's
    // own middle; the bottom safe area is added under that and does not move the title.
    double cancelCentre = 24;      // the cancel title's middle from the bar's top, before its drop
    double cancelDrop = 6;
    double fadeHeight = 30;        // the shade above the actions
    double titleFont = Design::subtitleFont;
    double titleHeight = 52;       // the sheet's title row above the actions
    // The poster: as wide as the screen less its sides (a fixed width on a tablet), its picture
    // on top and the slogans and code under it.
    double posterSide = 25;
    double tabletPosterWidth = 325;
    double posterPictureHeight = 322;
    double headlineFont = 30;      // on one line, from the poster's top
    double headlineTop = 28;
    double twoLineHeadlineFont = 26;
    double twoLineHeadlineTop = 18;
    // The pill under the headline.
    double pillFont = Design::titleFont;
    // The pill is centred, so this room is shared: at least 15 stays free on either side of it.
    double pillRoom = 30;          // the widest pill leaves this of the poster's width
    double pillPadding = 16;       // its text from its sides
    double pillTextTop = 6;        // its text from its top (and bottom)
    double pillGap = 2;            // under the headline
    // The slogans and the code under the picture.
    double sloganFont = Design::captionFont;
    double appNameFont = Design::subtitleFont;
    double sloganTop = 16;
    double sloganInset = 20;       // the slogans from the poster's sides
    double sloganGap = 10;         // under the upper two slogans
    double lowerSloganGap = 4;     // between the lower two
    // This is the least width kept free for the code. A code that comes out smaller still has this
    // much reserved beside the slogans, while a larger one reserves its real side.
    double codeBox = 66;           // the code's side
    double codeTop = 16;
    double codeInset = 20;         // the code from the poster's trailing side
    double codeGap = 10;           // between the narrowed slogans and the code
    double codeBottom = 20;        // the poster under its code or its last slogan
};
constexpr InviteShareStyle kInviteShare;
// Not scaled.
constexpr double kShareTitleRadius = 16;
// The card, its picture and its lower half share this radius. The two halves paint the card's
// visible corners, so a different value on one of them would show as a mismatched corner.
constexpr double kSharePosterRadius = 34;
constexpr double kSharePillRadius = 18;

// Takes the untranslated key and looks it up here, so callers must not pass text that is already
// localised. The colour is a plain one set once, not a theme binding, so it stays the same when
// the theme changes.
kit::Label* posterLabel(const QString& key, const QFont& font, int lines) {
    auto* label = new kit::Label(sys::localized(key));
    label->setFont(font);
    label->setNumberOfLines(lines);
    label->setTextColor(GlobalPicker::invitePosterText());
    return label;
}

// A slogan of at most two lines keeps to them: its size steps down, to half of it at the least,
// until its text fits them in `width`.
void fitInviteSloganToTwoLines(kit::Label* label, double size, kit::FontWeight weight, double width) {
    QFont font = appFont(size, weight);
    // For a size of 12 this tries 12, 11.5 and so on down to 6.5; 6 itself is not tried, because
    // the test is strict. When no size fits, the label gets the last one tried, and its own
    // minimum scale factor is then what is left to shrink the text.
    for (double s = size; s > size * 0.5; s -= 0.5) {
        font = appFont(s, weight);
        // The text is measured once without a line limit and once held to two lines. Equal heights
        // mean that nothing was cut off; the half unit absorbs rounding between the two
        // measurements.
        if (kit::measureText(label->text(), font, width, 0).height() <= kit::measureText(label->text(), font, width, 2).height() + 0.5) break;
    }
    label->setFont(font);
}

// One action of the row: a round icon over its caption; a tap selects it.
class InviteShareCell : public kit::Button {
public:
    InviteShareCell(const BVInviteRewardsShareModel& model) : m_circle(new kit::View), m_icon(new kit::ImageView), m_caption(new kit::Label) {
        m_circle->setClipsToBounds(true);
        // The circle takes no touches itself, so a tap on the picture is left to the button around
        // it, whose tap is what the sheet subscribes to.
        m_circle->setUserInteractionEnabled(false);
        kit::themeBackgroundColor(m_circle, GlobalPicker::themeFillSoft());
        // As a template the picture gives just its shape and is painted in the tint colour, which
        // is what lets the theme binding below recolour it.
        m_icon->setImage(kit::Image::named(model.image).withRenderingMode(kit::Image::RenderingMode::Template));
        // The binding holds a guarded pointer, so a theme change that arrives after the icon has
        // been deleted does nothing.
        kit::Theme::bind(m_icon, QStringLiteral("shareCellTint"), [icon = QPointer<kit::ImageView>(m_icon)](int index) {
            if (icon) icon->setTintColor(GlobalPicker::themeTextPrimary().at(index));
        });
        m_caption->setText(model.title);
        m_caption->setNumberOfLines(0);
        m_caption->setTextAlignment(kit::TextAlignment::Center);
        kit::themeTextColor(m_caption, GlobalPicker::themeTextProminent());
        m_circle->addSubview(m_icon);
        addSubview(m_circle);
        addSubview(m_caption);
    }
    void layoutSubviews() override {
        kit::Button::layoutSubviews();
        const double circle = scaledToWidth(kInviteShare.actionCircle);
        m_circle->setFrame({(bounds().width() - circle) / 2, 0, circle, circle});
        m_circle->setCornerRadius(circle / 2);
        const double icon = scaledToWidth(kInviteShare.actionIcon);
        m_icon->setFrame({(circle - icon) / 2, (circle - icon) / 2, icon, icon});
        // The font has to be set before the caption is measured in the next step. At design scale
        // the circle takes 44 and the gap 8 of the row's 82, which leaves 30 for the caption's
        // lines.
        m_caption->setFont(appFont(scaledToWidth(kInviteShare.actionFont)));
        const double height = m_caption->sizeThatFits({bounds().width(), 1e6}).height();
        m_caption->setFrame({0, circle + scaledToWidth(kInviteShare.actionCaptionGap), bounds().width(), height});
    }

private:
    kit::View* m_circle;
    kit::ImageView* m_icon;
    kit::Label* m_caption;
};
} // namespace

BVInviteShareBottomView::BVInviteShareBottomView(const QString& links, QWidget* parent)
    : kit::View(parent), m_tipLabel(new kit::Label(sys::localized(QStringLiteral("全球最佳移动交易平台Brisvale")))),
      m_appNameLabel(posterLabel(QStringLiteral("扫码加入"), appFont(scaledToWidth(kInviteShare.appNameFont), kit::FontWeight::Medium), 1)),
      m_tipLabel3(posterLabel(QStringLiteral("0佣金交易全球热门投资品种"), appFont(scaledToWidth(kInviteShare.sloganFont), kit::FontWeight::Medium), 2)),
      m_tipLabel2(posterLabel(QStringLiteral("原油/黄金/美股/外汇/指数/加密货币"), appFont(scaledToWidth(kInviteShare.sloganFont)), 2)),
      m_codeImageView(new BVQRCodeView) {
    setBackgroundColor(GlobalPicker::textOnAccent());
    m_tipLabel->setNumberOfLines(0);
    kit::themeTextColor(m_tipLabel, GlobalPicker::themeInvitePosterTip());
    // These two sit beside the code and have the least width. framesFor steps their font down
    // first; the automatic shrinking set here covers text that is still too long after that.
    for (kit::Label* label : {m_tipLabel3, m_tipLabel2}) {
        label->setAdjustsFontSizeToFitWidth(true);
        label->setMinimumScaleFactor(0.5);
    }
    // The link is encoded once, at construction, and there is no setter: a link that changes later
    // needs a new view to appear in the code.
    m_codeImageView->setCode(BVQRCode::encode(links), scaledToWidth(kInviteShare.codeBox), kit::Image::named(QStringLiteral("app_logo")));
    for (kit::View* v : std::initializer_list<kit::View*>{m_tipLabel, m_appNameLabel, m_tipLabel3, m_tipLabel2, m_codeImageView}) addSubview(v);
}

// The slogans top to bottom, the lower two narrowed to keep clear of the code at their trailing
// side. A code that needs more than its box on this screen (too few pixels a module) keeps every
// line clear of it and the poster tall enough for it.
BVInviteShareBottomView::Frames BVInviteShareBottomView::framesFor(double width) const {
    // Although const, this sets the fonts of the labels, because the heights below are measured
    // with them. Both callers therefore leave the labels with the fonts that fit the width they
    // passed in, and the fonts must be set before the measuring starts.
    m_tipLabel->setFont(appFont(scaledToWidth(kInviteShare.sloganFont), kit::FontWeight::Medium));
    m_appNameLabel->setFont(appFont(scaledToWidth(kInviteShare.appNameFont), kit::FontWeight::Medium));
    const double box = scaledToWidth(kInviteShare.codeBox);
    // This is the side the code really needs, which can be larger than the box. The widths, the
    // code's frame and the height below are worked out from it and not from the design value
    // alone.
    const double code = m_codeImageView->sideFor(box);
    const double text = std::max(0.0, width - scaledToWidth(2 * kInviteShare.sloganInset));
    // At scale 1 and a width of 325, a full line is 325 - 40 = 285, and a narrowed one is 325 - 20
    // - (20 + 66 + 10) = 209. With a code of 80 the narrowed line drops to 195. Both widths stop
    // at zero on a very small view.
    const double narrow = std::max(0.0, width - scaledToWidth(kInviteShare.sloganInset) - (scaledToWidth(kInviteShare.codeInset) + std::max(code, box) + scaledToWidth(kInviteShare.codeGap)));
    // A code that keeps to its box leaves the upper two slogans the full width. A larger one may
    // reach up beside them, so they are narrowed as well.
    const double upper = code > box ? narrow : text;
    fitInviteSloganToTwoLines(m_tipLabel3, scaledToWidth(kInviteShare.sloganFont), kit::FontWeight::Medium, narrow);
    fitInviteSloganToTwoLines(m_tipLabel2, scaledToWidth(kInviteShare.sloganFont), kit::FontWeight::Regular, narrow);
    Frames frames;
    double y = scaledToWidth(kInviteShare.sloganTop);
    // Each call places one slogan at the running y and moves y past it, so the calls must stay in
    // top to bottom order.
    const auto stack = [&](QRectF& frame, kit::Label* label, double lineWidth, double gapAfter) {
        frame = QRectF(scaledToWidth(kInviteShare.sloganInset), y, lineWidth, label->sizeThatFits({lineWidth, 1e6}).height());
        y = frame.bottom() + gapAfter;
    };
    stack(frames.tip, m_tipLabel, upper, scaledToWidth(kInviteShare.sloganGap));
    stack(frames.appName, m_appNameLabel, upper, scaledToWidth(kInviteShare.sloganGap));
    stack(frames.tip3, m_tipLabel3, narrow, scaledToWidth(kInviteShare.lowerSloganGap));
    stack(frames.tip2, m_tipLabel2, narrow, 0);
    // The code's bottom lines up with the last slogan unless that would lift its top above 16.
    // With a code of 66, slogans ending at 110 put the code at 44 to 110 and make the view 130
    // tall; slogans ending at 70 put it at 16 to 82 and make the view 102 tall.
    const double codeBottom = std::max(frames.tip2.bottom(), scaledToWidth(kInviteShare.codeTop) + code);
    // At width 325 and scale 1 the code starts at 325 - 20 - 66 = 239, while the narrowed slogans
    // end at 20 + 209 = 229, which gives the gap of 10.
    frames.code = QRectF(width - scaledToWidth(kInviteShare.codeInset) - code, codeBottom - code, code, code);
    frames.height = codeBottom + scaledToWidth(kInviteShare.codeBottom);
    return frames;
}

double BVInviteShareBottomView::contentHeight(double width) const { return framesFor(width).height; }

void BVInviteShareBottomView::layoutSubviews() {
    // framesFor counts x from the leading side and knows nothing of the reading direction; the
    // placer is given the width and the direction so that the frames can be mirrored for a
    // language read from right to left.
    const kit::LeadingPlacer place{bounds().width(), isRightToLeft()};
    const Frames frames = framesFor(bounds().width());
    const auto put = [&](kit::View* view, const QRectF& frame) { place(view, frame.x(), frame.y(), frame.width(), frame.height()); };
    put(m_tipLabel, frames.tip);
    put(m_appNameLabel, frames.appName);
    put(m_tipLabel3, frames.tip3);
    put(m_tipLabel2, frames.tip2);
    put(m_codeImageView, frames.code);
}

BVInviteRewardsShareViewControllerV2::BVInviteRewardsShareViewControllerV2(QObject* parent) : kit::ViewController(parent) {
    // The order matters: an entry's position becomes the index passed to selectAction, whose cases
    // 0 to 3 are copy link, share link, save picture and share picture. Moving or adding an entry
    // means changing the switch too, and the layout divides the row by four.
    m_data = {{sys::localized(QStringLiteral("复制链接")), QStringLiteral("share_copy_link")},
              {sys::localized(QStringLiteral("分享链接")), QStringLiteral("share_share_link")},
              {sys::localized(QStringLiteral("保存图片")), QStringLiteral("share_save_picture")},
              {sys::localized(QStringLiteral("分享图片")), QStringLiteral("share_share")}};
}

BVInviteRewardsShareViewControllerV2::~BVInviteRewardsShareViewControllerV2() = default;

BVPanModalFormHeight BVInviteRewardsShareViewControllerV2::longForm() const {
    return BVPanModalFormHeight::content(screenHeight() - statusBarHeight());
}

void BVInviteRewardsShareViewControllerV2::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    // The ground around the poster is left clear; the card, the title row, the actions and the
    // cancel bar paint their own backgrounds.
    view()->setBackgroundColor(Qt::transparent);
    m_disButton = new kit::Button;
    kit::themeBackgroundColor(m_disButton, GlobalPicker::themeBackgroundElevated());
    m_disLabel = new kit::Label(sys::localized(QStringLiteral("取消")));
    kit::themeTextColor(m_disLabel, GlobalPicker::themeTextPrimary());
    m_disLabel->setUserInteractionEnabled(false);
    m_disButton->addSubview(m_disLabel);
    m_actionsView = new kit::View;
    kit::themeBackgroundColor(m_actionsView, GlobalPicker::themeBackgroundElevated());
    m_layerBG = new kit::View;
    kit::themeBackgroundColor(m_layerBG, GlobalPicker::themeBackgroundElevated());
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("分享图片")));
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    kit::themeBackgroundColor(m_titleLabel, GlobalPicker::themeBackgroundElevated());
    m_titleLabel->setCornerRadius(kShareTitleRadius);
    m_titleLabel->setClipsToBounds(true);
    m_contentView = new kit::View;
    m_contentView->setBackgroundColor(GlobalPicker::textOnAccent());
    m_contentView->setClipsToBounds(true);
    m_contentView->setCornerRadius(kSharePosterRadius);
    m_posterImageView = new kit::ImageView;
    kit::themeImage(m_posterImageView, kit::ImagePicker{QStringLiteral("share_bg_lt"), QStringLiteral("share_bg")});
    m_posterImageView->setContentMode(kit::ContentMode::ScaleAspectFill);
    // A card's rounding does not clip what its subviews paint: its two halves take its corners.
    m_posterImageView->setClipsToBounds(true);
    m_posterImageView->setCornerRadius(kSharePosterRadius);
    m_posterImageView->setMaskedCorners(kit::TopCorners);
    m_posterTitleLabel = new kit::Label(sys::localized(QStringLiteral("好友给您推荐")));
    m_posterTitleLabel->setTextAlignment(kit::TextAlignment::Center);
    m_posterTitleLabel->setNumberOfLines(2);
    m_posterTitleLabel->setAdjustsFontSizeToFitWidth(true);
    m_posterTitleLabel->setMinimumScaleFactor(0.1);
    kit::themeTextColor(m_posterTitleLabel, GlobalPicker::themeInviteHighlight());
    m_twentyView = new kit::View;
    kit::themeBackgroundColor(m_twentyView, GlobalPicker::themeInviteHighlight());
    m_twentyView->setClipsToBounds(true);
    m_twentyView->setCornerRadius(kSharePillRadius);
    m_twentyLeftLabel = new kit::Label(sys::localized(QStringLiteral("新人领88USD好礼")));
    m_twentyLeftLabel->setTextColor(GlobalPicker::inviteRebateOrange());
    m_twentyLeftLabel->setTextAlignment(kit::TextAlignment::Center);
    m_twentyLeftLabel->setNumberOfLines(2);
    m_twentyLeftLabel->setAdjustsFontSizeToFitWidth(true);
    m_twentyLeftLabel->setMinimumScaleFactor(0.5);
    m_twentyView->addSubview(m_twentyLeftLabel);
    // The link is read for the code here, so `links` must be set before the view loads. Setting it
    // later changes what is copied and shared, as selectAction reads it again, but not the code on
    // the poster.
    m_bottomView = new BVInviteShareBottomView(links.value_or(QString()));
    m_bottomView->setCornerRadius(kSharePosterRadius);
    m_bottomView->setMaskedCorners(kit::BottomCorners);
    for (kit::View* v : std::initializer_list<kit::View*>{m_posterImageView, m_posterTitleLabel, m_twentyView, m_bottomView}) m_contentView->addSubview(v);
    // The card goes in first, so the title row, the actions and the cancel bar lie over it when it
    // is too tall for the room above them.
    for (kit::View* v : std::initializer_list<kit::View*>{m_contentView, m_layerBG, m_titleLabel, m_actionsView, m_disButton}) view()->addSubview(v);
    for (int i = 0; i < m_data.size(); ++i) {
        auto* cell = new InviteShareCell(m_data.at(i));
        m_actionsView->addSubview(cell);
        m_cells.append(cell);
        // The index is captured by value, so each cell keeps its own position after the loop has
        // moved on.
        subscribeFor(this, cell->tap(), [i](BVInviteRewardsShareViewControllerV2& screen, const rx::Unit&) {
            screen.selectAction(i);
        });
    }
    subscribeFor(this, m_disButton->tap(), [](BVInviteRewardsShareViewControllerV2& screen, const rx::Unit&) {
        screen.dismiss(true);
    });
}

void BVInviteRewardsShareViewControllerV2::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    // A layout can come before viewDidLoad has made the views. The cancel button is the first of
    // them to be created, so without it there is nothing to place.
    if (!m_disButton) return;
    const QRectF b = view()->bounds();
    // The bar includes the bottom safe area, so its colour reaches the screen's edge. The actions,
    // the title row and the poster are then stacked upwards from the bar's top.
    const double barHeight = scaledToWidth(kInviteShare.cancelBarHeight) + bottomSafeAreaInset();
    m_disButton->setFrame({0, b.height() - barHeight, b.width(), barHeight});
    m_disLabel->setFont(appFont(scaledToWidth(kInviteShare.cancelFont)));
    const QSizeF cancel = m_disLabel->intrinsicContentSize();
    m_disLabel->setFrame({(b.width() - cancel.width()) / 2, scaledToWidth(kInviteShare.cancelCentre) - cancel.height() / 2 + scaledToWidth(kInviteShare.cancelDrop), cancel.width(), cancel.height()});
    const double actionsTop = b.height() - barHeight - scaledToWidth(kInviteShare.actionsHeight);
    m_actionsView->setFrame({0, actionsTop, b.width(), scaledToWidth(kInviteShare.actionsHeight)});
    // At scale 1 and a width of 375, an item is (375 - 16) / 4 = 89.75 wide. The first starts at x
    // = 8, or at 375 - 8 - 89.75 = 277.25 when the language reads from right to left.
    const double itemWidth = (b.width() - scaledToWidth(2 * kInviteShare.actionsSide)) / 4;
    const bool rtl = view()->isRightToLeft();
    for (int i = 0; i < m_cells.size(); ++i) {
        const double x = scaledToWidth(kInviteShare.actionsSide) + itemWidth * i;
        m_cells.at(i)->setFrame({rtl ? b.width() - x - itemWidth : x, 0, itemWidth, scaledToWidth(kInviteShare.actionsHeight)});
    }
    // This strip lies behind the lower part of the title row, which is 52 high and was added after
    // it. It has the same fill, so it shows through where the title row's rounded bottom corners
    // are open.
    m_layerBG->setFrame({0, actionsTop - scaledToWidth(kInviteShare.fadeHeight), b.width(), scaledToWidth(kInviteShare.fadeHeight)});
    m_titleLabel->setFont(appFont(scaledToWidth(kInviteShare.titleFont), kit::FontWeight::Medium));
    m_titleLabel->setFrame({0, actionsTop - scaledToWidth(kInviteShare.titleHeight), b.width(), scaledToWidth(kInviteShare.titleHeight)});
    // The poster, centred over the title row.
    const double cardWidth = isIPad() ? scaledToWidth(kInviteShare.tabletPosterWidth) : b.width() - scaledToWidth(2 * kInviteShare.posterSide);
    const double topHeight = scaledToWidth(kInviteShare.posterPictureHeight);
    // The height of the lower half depends on how its slogans wrap, so the card's width must be
    // settled before this.
    const double bottomHeight = m_bottomView->contentHeight(cardWidth);
    const double cardHeight = topHeight + bottomHeight;
    const double room = actionsTop - scaledToWidth(kInviteShare.titleHeight);
    // With 500 of room, a card of 480 starts at 10. A card of 560 would start at -30, so it is
    // held at 0 and its last 60 run behind the title row and the actions.
    m_contentView->setFrame({(b.width() - cardWidth) / 2, std::max(0.0, (room - cardHeight) / 2), cardWidth, cardHeight});
    m_posterImageView->setFrame({0, 0, cardWidth, topHeight});
    // The headline: 30 on one line, 28 from the top; 26 and 18 when it needs two.
    const QFont large = appFont(scaledToWidth(kInviteShare.headlineFont), kit::FontWeight::Semibold);
    m_posterTitleLabel->setFont(large);
    // Measured with practically no limit on the width, the headline gives the height of one line.
    // At the card's width, a height above one and a half lines means it wrapped: for a line of 36,
    // two lines give 72, which is over 54.
    const double lineHeight = m_posterTitleLabel->sizeThatFits({1e6, 1e6}).height();
    const bool twoLines = m_posterTitleLabel->sizeThatFits({cardWidth, 1e6}).height() > lineHeight * 1.5;
    if (twoLines) m_posterTitleLabel->setFont(appFont(scaledToWidth(kInviteShare.twoLineHeadlineFont), kit::FontWeight::Semibold));
    const double titleTop = twoLines ? scaledToWidth(kInviteShare.twoLineHeadlineTop) : scaledToWidth(kInviteShare.headlineTop);
    // Measured again, because the font may just have become the smaller one; the pill's position
    // hangs on this height.
    const double titleHeight = m_posterTitleLabel->sizeThatFits({cardWidth, 1e6}).height();
    m_posterTitleLabel->setFrame({0, titleTop, cardWidth, titleHeight});
    m_twentyLeftLabel->setFont(appFont(scaledToWidth(kInviteShare.pillFont), kit::FontWeight::Medium));
    const double pillMax = std::max(0.0, cardWidth - scaledToWidth(kInviteShare.pillRoom));
    // At scale 1 and a card of 325, the pill may be 295 wide and its text 263. A text 200 wide
    // gives a pill of 232, and one that would need more wraps instead, with the pill's height
    // following it.
    const QSizeF pillText = m_twentyLeftLabel->sizeThatFits({pillMax - scaledToWidth(2 * kInviteShare.pillPadding), 1e6});
    const double pillWidth = std::min(pillMax, pillText.width() + scaledToWidth(2 * kInviteShare.pillPadding));
    const double pillHeight = pillText.height() + scaledToWidth(2 * kInviteShare.pillTextTop);
    m_twentyView->setFrame({(cardWidth - pillWidth) / 2, titleTop + titleHeight + scaledToWidth(kInviteShare.pillGap), pillWidth, pillHeight});
    m_twentyLeftLabel->setFrame({scaledToWidth(kInviteShare.pillPadding), scaledToWidth(kInviteShare.pillTextTop), pillWidth - scaledToWidth(2 * kInviteShare.pillPadding), pillText.height()});
    m_bottomView->setFrame({0, topHeight, cardWidth, bottomHeight});
}

QImage BVInviteRewardsShareViewControllerV2::posterImage() const {
    // The card as drawn on screen, on a clear ground: its rounded corners stay open in the picture.
    QImage image = m_contentView ? SnapshotKit::renderHierarchy(m_contentView, false) : QImage();
    // The logo stands in when there is no card yet, before the view has loaded, or when the
    // snapshot comes back empty, so the save and share actions still have a picture to pass on.
    if (image.isNull()) image = kit::Image::named(QStringLiteral("app_logo")).toImage();
    return image;
}

void BVInviteRewardsShareViewControllerV2::selectAction(int index) {
    // Read at the moment of the tap, so copying and sharing use the link as it is now; no link is
    // treated as an empty one.
    const QString link = links.value_or(QString());
    switch (index) {
    case 0:
        // Without a link the pasteboard is left without text; the toast shows either way.
        if (QClipboard* clipboard = QGuiApplication::clipboard()) {
            if (link.isEmpty()) clipboard->clear();
            else clipboard->setText(link);
        }
        BVProgressHUD::show(3, sys::localized(QStringLiteral("复制成功")));
        return;
    case 1: {
        const QUrl url(link);
        // QUrl accepts text without a scheme, such as "host/path", as a valid relative reference,
        // so the scheme is tested separately. Without a usable link the tap does nothing and no
        // sheet opens.
        if (link.isEmpty() || !url.isValid() || url.scheme().isEmpty()) return;
        auto* sheet = new kit::ShareSheet({sys::localized(QStringLiteral("分享的标题")), url});
        sheet->completion = logShareCompletion;
        // On a tablet the system sheet points at the middle of this one.
        sheet->setPopoverSource(view(), view()->bounds().center());
        present(sheet, true);
        return;
    }
    case 2: saveImageToAlbum(posterImage(), true); return;
    case 3: {
        // The poster is drawn when the action is chosen, so the shared picture has the size, theme
        // and text the card has at that time.
        auto* sheet = new kit::ShareSheet({QStringLiteral("Brisvale"), posterImage()});
        sheet->completion = logShareCompletion;
        sheet->setPopoverSource(view(), view()->bounds().center());
        present(sheet, true);
        return;
    }
    default: return;
    }
}

#include "moc_BVInviteRewardsShareViewControllerV2.cpp"
