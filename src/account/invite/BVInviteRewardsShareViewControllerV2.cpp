#include "account/invite/BVInviteRewardsShareViewControllerV2.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "base/capture/SnapshotKit.h"
#include "base/share/BVShareButton.h"
#include "base/share/BVQRCodeView.h"
#include "foundation/GlobalPicker.h"
#include "account/palette/AccountPalette.h"
#include "foundation/device/SaveImageToAlbum.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/alert/ShareSheet.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QUrl>

namespace {
double posterScaled(double v) { return scaledToWidth(v); }
// The design side of the poster's code.
constexpr double kPosterCodeBox = 66;

kit::Label* posterLabel(const QString& key, const QFont& font, int lines) {
    auto* label = new kit::Label(sys::localized(key));
    label->setFont(font);
    label->setNumberOfLines(lines);
    label->setTextColor(GlobalPicker::invitePosterText());
    return label;
}

// One action of the row: a round icon over its caption; a tap selects it.
class InviteShareCell : public kit::Button {
public:
    InviteShareCell(const BVInviteRewardsShareModel& model) : m_circle(new kit::View), m_icon(new kit::ImageView), m_caption(new kit::Label) {
        m_circle->setClipsToBounds(true);
        m_circle->setUserInteractionEnabled(false);
        kit::themeBackgroundColor(m_circle, GlobalPicker::themeFillSoft());
        m_icon->setImage(kit::Image::named(model.image).withRenderingMode(kit::Image::RenderingMode::Template));
        kit::Theme::bind(m_icon, QStringLiteral("shareCellTint"), [icon = QPointer<kit::ImageView>(m_icon)](int index) {
            if (icon) icon->setTintColor(GlobalPicker::themeTextPrimary().at(index));
        });
        m_caption->setText(model.title);
        m_caption->setNumberOfLines(0);
        m_caption->setTextAlignment(kit::TextAlignment::Center);
        m_caption->setAlpha(0.9);
        kit::themeTextColor(m_caption, GlobalPicker::themeTextPrimary());
        m_circle->addSubview(m_icon);
        addSubview(m_circle);
        addSubview(m_caption);
    }
    void layoutSubviews() override {
        kit::Button::layoutSubviews();
        const double circle = posterScaled(44);
        m_circle->setFrame({(bounds().width() - circle) / 2, 0, circle, circle});
        m_circle->setCornerRadius(circle / 2);
        const double icon = posterScaled(24);
        m_icon->setFrame({(circle - icon) / 2, (circle - icon) / 2, icon, icon});
        m_caption->setFont(appFont(posterScaled(12)));
        const double height = m_caption->sizeThatFits({bounds().width(), 1e6}).height();
        m_caption->setFrame({0, circle + posterScaled(8), bounds().width(), height});
    }

private:
    kit::View* m_circle;
    kit::ImageView* m_icon;
    kit::Label* m_caption;
};
} // namespace

BVInviteShareBottomView::BVInviteShareBottomView(const QString& links, QWidget* parent)
    : kit::View(parent), m_tipLabel(new kit::Label(sys::localized(QStringLiteral("全球最佳移动交易平台Brisvale")))),
      m_appNameLabel(posterLabel(QStringLiteral("扫码加入"), appFont(posterScaled(16), kit::FontWeight::Medium), 1)),
      m_tipLabel3(posterLabel(QStringLiteral("0佣金交易全球热门投资品种"), appFont(posterScaled(12), kit::FontWeight::Medium), 2)),
      m_tipLabel2(posterLabel(QStringLiteral("原油/黄金/美股/外汇/指数/加密货币"), appFont(posterScaled(12)), 2)),
      m_codeImageView(new BVQRCodeView) {
    setBackgroundColor(GlobalPicker::textOnAccent());
    m_tipLabel->setNumberOfLines(0);
    kit::themeTextColor(m_tipLabel, GlobalPicker::themeInvitePosterTip());
    for (kit::Label* label : {m_tipLabel3, m_tipLabel2}) {
        label->setAdjustsFontSizeToFitWidth(true);
        label->setMinimumScaleFactor(0.5);
    }
    m_codeImageView->setCode(BVQRCode::encode(links), posterScaled(kPosterCodeBox), kit::Image::named(QStringLiteral("app_logo")));
    for (kit::View* v : std::initializer_list<kit::View*>{m_tipLabel, m_appNameLabel, m_tipLabel3, m_tipLabel2, m_codeImageView}) addSubview(v);
}

// The slogans top to bottom, the lower two narrowed to keep clear of the code at their trailing
// side. A code that needs more than its box on this screen (too few pixels a module) keeps every
// line clear of it and the poster tall enough for it.
BVInviteShareBottomView::Frames BVInviteShareBottomView::framesFor(double width) const {
    m_tipLabel->setFont(appFont(posterScaled(12), kit::FontWeight::Medium));
    const double box = posterScaled(kPosterCodeBox);
    const double code = m_codeImageView->sideFor(box);
    const double text = std::max(0.0, width - posterScaled(40));
    const double narrow = std::max(0.0, width - posterScaled(20) - (posterScaled(20) + std::max(code, box) + posterScaled(10)));
    const double upper = code > box ? narrow : text;
    Frames frames;
    double y = posterScaled(16);
    const auto stack = [&](QRectF& frame, kit::Label* label, double lineWidth, double gapAfter) {
        frame = QRectF(posterScaled(20), y, lineWidth, label->sizeThatFits({lineWidth, 1e6}).height());
        y = frame.bottom() + gapAfter;
    };
    stack(frames.tip, m_tipLabel, upper, posterScaled(10));
    stack(frames.appName, m_appNameLabel, upper, posterScaled(10));
    stack(frames.tip3, m_tipLabel3, narrow, posterScaled(4));
    stack(frames.tip2, m_tipLabel2, narrow, 0);
    const double codeBottom = std::max(frames.tip2.bottom(), posterScaled(16) + code);
    frames.code = QRectF(width - posterScaled(20) - code, codeBottom - code, code, code);
    frames.height = codeBottom + posterScaled(20);
    return frames;
}

double BVInviteShareBottomView::contentHeight(double width) const { return framesFor(width).height; }

void BVInviteShareBottomView::layoutSubviews() {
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
    m_titleLabel->setCornerRadius(16);
    m_titleLabel->setClipsToBounds(true);
    m_contentView = new kit::View;
    m_contentView->setBackgroundColor(GlobalPicker::textOnAccent());
    m_contentView->setClipsToBounds(true);
    m_contentView->setCornerRadius(34);
    m_posterImageView = new kit::ImageView;
    kit::themeImage(m_posterImageView, kit::ImagePicker{QStringLiteral("share_bg_lt"), QStringLiteral("share_bg")});
    m_posterImageView->setContentMode(kit::ContentMode::ScaleAspectFill);
    m_posterImageView->setClipsToBounds(true);
    m_posterTitleLabel = new kit::Label(sys::localized(QStringLiteral("好友给您推荐")));
    m_posterTitleLabel->setTextAlignment(kit::TextAlignment::Center);
    m_posterTitleLabel->setNumberOfLines(2);
    m_posterTitleLabel->setAdjustsFontSizeToFitWidth(true);
    m_posterTitleLabel->setMinimumScaleFactor(0.1);
    kit::themeTextColor(m_posterTitleLabel, GlobalPicker::themeInviteHighlight());
    m_twentyView = new kit::View;
    kit::themeBackgroundColor(m_twentyView, GlobalPicker::themeInviteHighlight());
    m_twentyView->setClipsToBounds(true);
    m_twentyView->setCornerRadius(18);
    m_twentyLeftLabel = new kit::Label(sys::localized(QStringLiteral("新人领88USD好礼")));
    m_twentyLeftLabel->setTextColor(GlobalPicker::inviteRebateOrange());
    m_twentyLeftLabel->setTextAlignment(kit::TextAlignment::Center);
    m_twentyLeftLabel->setNumberOfLines(2);
    m_twentyLeftLabel->setAdjustsFontSizeToFitWidth(true);
    m_twentyLeftLabel->setMinimumScaleFactor(0.5);
    m_twentyView->addSubview(m_twentyLeftLabel);
    m_bottomView = new BVInviteShareBottomView(links.value_or(QString()));
    for (kit::View* v : std::initializer_list<kit::View*>{m_posterImageView, m_posterTitleLabel, m_twentyView, m_bottomView}) m_contentView->addSubview(v);
    for (kit::View* v : std::initializer_list<kit::View*>{m_contentView, m_layerBG, m_titleLabel, m_actionsView, m_disButton}) view()->addSubview(v);
    rx::DisposeBag& bag = objectDisposeBag(this);
    for (int i = 0; i < m_data.size(); ++i) {
        auto* cell = new InviteShareCell(m_data.at(i));
        m_actionsView->addSubview(cell);
        m_cells.append(cell);
        QPointer<BVInviteRewardsShareViewControllerV2> weak(this);
        cell->tap().subscribe([weak, i](const rx::Unit&) {
            if (weak) weak->selectAction(i);
        }).disposed(bag);
    }
    QPointer<BVInviteRewardsShareViewControllerV2> weak(this);
    m_disButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) weak->dismiss(true);
    }).disposed(bag);
}

void BVInviteRewardsShareViewControllerV2::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    if (!m_disButton) return;
    const QRectF b = view()->bounds();
    const double barHeight = posterScaled(50) + bottomSafeAreaInset();
    m_disButton->setFrame({0, b.height() - barHeight, b.width(), barHeight});
    m_disLabel->setFont(appFont(posterScaled(14)));
    const QSizeF cancel = m_disLabel->intrinsicContentSize();
    m_disLabel->setFrame({(b.width() - cancel.width()) / 2, posterScaled(24) - cancel.height() / 2 + posterScaled(6), cancel.width(), cancel.height()});
    const double actionsTop = b.height() - barHeight - posterScaled(82);
    m_actionsView->setFrame({0, actionsTop, b.width(), posterScaled(82)});
    const double itemWidth = (b.width() - posterScaled(16)) / 4;
    const bool rtl = view()->isRightToLeft();
    for (int i = 0; i < m_cells.size(); ++i) {
        const double x = posterScaled(8) + itemWidth * i;
        m_cells.at(i)->setFrame({rtl ? b.width() - x - itemWidth : x, 0, itemWidth, posterScaled(82)});
    }
    m_layerBG->setFrame({0, actionsTop - posterScaled(30), b.width(), posterScaled(30)});
    m_titleLabel->setFont(appFont(posterScaled(16), kit::FontWeight::Medium));
    m_titleLabel->setFrame({0, actionsTop - posterScaled(52), b.width(), posterScaled(52)});
    // The poster, centred over the title row.
    const double cardWidth = isIPad() ? posterScaled(325) : b.width() - posterScaled(50);
    const double topHeight = posterScaled(322);
    const double bottomHeight = m_bottomView->contentHeight(cardWidth);
    const double cardHeight = topHeight + bottomHeight;
    const double room = actionsTop - posterScaled(52);
    m_contentView->setFrame({(b.width() - cardWidth) / 2, std::max(0.0, (room - cardHeight) / 2), cardWidth, cardHeight});
    m_posterImageView->setFrame({0, 0, cardWidth, topHeight});
    // The headline: 30 on one line, 28 from the top; 26 and 18 when it needs two.
    const QFont large = appFont(posterScaled(30), kit::FontWeight::Semibold);
    m_posterTitleLabel->setFont(large);
    const double lineHeight = m_posterTitleLabel->sizeThatFits({1e6, 1e6}).height();
    const bool twoLines = m_posterTitleLabel->sizeThatFits({cardWidth, 1e6}).height() > lineHeight * 1.5;
    if (twoLines) m_posterTitleLabel->setFont(appFont(posterScaled(26), kit::FontWeight::Semibold));
    const double titleTop = twoLines ? posterScaled(18) : posterScaled(28);
    const double titleHeight = m_posterTitleLabel->sizeThatFits({cardWidth, 1e6}).height();
    m_posterTitleLabel->setFrame({0, titleTop, cardWidth, titleHeight});
    m_twentyLeftLabel->setFont(appFont(posterScaled(18), kit::FontWeight::Medium));
    const double pillMax = std::max(0.0, cardWidth - posterScaled(30));
    const QSizeF pillText = m_twentyLeftLabel->sizeThatFits({pillMax - posterScaled(32), 1e6});
    const double pillWidth = std::min(pillMax, pillText.width() + posterScaled(32));
    const double pillHeight = pillText.height() + posterScaled(12);
    m_twentyView->setFrame({(cardWidth - pillWidth) / 2, titleTop + titleHeight + posterScaled(2), pillWidth, pillHeight});
    m_twentyLeftLabel->setFrame({posterScaled(16), posterScaled(6), pillWidth - posterScaled(32), pillText.height()});
    m_bottomView->setFrame({0, topHeight, cardWidth, bottomHeight});
}

QImage BVInviteRewardsShareViewControllerV2::posterImage() const {
    QImage image = m_contentView ? SnapshotKit::snapshotImage(m_contentView, m_contentView->bounds()) : QImage();
    if (image.isNull()) image = kit::Image::named(QStringLiteral("app_logo")).toImage();
    return image;
}

void BVInviteRewardsShareViewControllerV2::selectAction(int index) {
    const QString link = links.value_or(QString());
    switch (index) {
    case 0:
        // Nothing to copy without a link.
        if (link.isEmpty()) return;
        if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(link);
        BVProgressHUD::show(3, sys::localized(QStringLiteral("复制成功")));
        return;
    case 1: {
        const QUrl url(link);
        if (link.isEmpty() || !url.isValid() || url.scheme().isEmpty()) return;
        auto* sheet = new kit::ShareSheet({sys::localized(QStringLiteral("分享的标题")), url});
        sheet->completion = logShareCompletion;
        present(sheet, true);
        return;
    }
    case 2: saveImageToAlbum(posterImage(), true); return;
    case 3: {
        auto* sheet = new kit::ShareSheet({QStringLiteral("Brisvale"), posterImage()});
        sheet->completion = logShareCompletion;
        present(sheet, true);
        return;
    }
    default: return;
    }
}

#include "moc_BVInviteRewardsShareViewControllerV2.cpp"
