#include "home/activities/BVActivityDetailSectionFooterView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/popup/BVRewardDescriptionView.h"
#include "home/palette/HomePalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/FeatureColors.h"
#include "foundation/palette/TextColors.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace {

// The "活动规则" chip: its colour fades from behind the start of the text toward the far end.
class BVActivityDetailTagView : public kit::View {
public:
    BVActivityDetailTagView() : m_rightToLeft(isInterfaceRightToLeft()) {}

protected:
    void draw(QPainter& painter, const QRectF& rect) override {
        const QRectF r = bounds();
        const int theme = kit::Theme::index();
        const double w = r.width();
        const QPointF start(m_rightToLeft ? 0.8 * w : -0.2 * w, r.center().y());
        const QPointF end(m_rightToLeft ? -0.2 * w : 0.8 * w, r.center().y());
        QLinearGradient gradient(start, end);
        gradient.setColorAt(0, GlobalPicker::themeActivityChipStart().at(theme));
        gradient.setColorAt(1, GlobalPicker::themeActivityChipEnd().at(theme));
        painter.fillRect(r, gradient);
        kit::View::draw(painter, rect);
    }

private:
    bool m_rightToLeft;
};

// Design lengths of the rules card under a voucher's tasks, scaled to the screen width where used.
struct RulesFooterStyle {
    double cardSide = 20;        // the card from the list's sides
    double cardTop = 12;
    double cardBottom = 12;      // above the safe area
    double chipTop = 18;
    double chipFont = Design::subtitleFont;
    double chipExtra = 82;       // the chip's width beyond its text
    double chipTextInset = 16;   // the text from the chip's leading end
    double chipPadding = 8;      // the chip's height beyond its text, half above
    double textTop = 57;         // the rules from the card's top
    double textSide = 16;
    double textFont = 13;
    double bulletFont = 20;
    double lineSpacing = 2;
    double linkGap = 16;         // between the rules and the link
    double linkBottom = 16;      // under the link
    double linkFont = 13;
};
constexpr RulesFooterStyle kRulesFooter{};

// Unscaled: the card's corners, the link's extra height and its hit area around it.
constexpr double kRulesCardRadius = 20;
constexpr double kRulesLinkExtra = 8;
constexpr double kRulesLinkHitInset = 15;
} // namespace

kit::AttributedText activityRulesText(const QString& content) {
    kit::ParagraphStyle paragraph;
    paragraph.lineSpacing = scaledToWidth(kRulesFooter.lineSpacing);
    kit::TextAttributes base;
    base.font = appFont(scaledToWidth(kRulesFooter.textFont));
    base.paragraph = paragraph;
    kit::TextAttributes bullet = base;
    bullet.font = appFont(scaledToWidth(kRulesFooter.bulletFont), kit::FontWeight::Medium);
    kit::AttributedText text;
    const QString mark = QStringLiteral("\u2022");
    qsizetype from = 0;
    while (from <= content.size()) {
        const qsizetype hit = content.indexOf(mark, from);
        if (hit < 0) {
            if (from < content.size()) text.append(content.mid(from), base);
            break;
        }
        if (hit > from) text.append(content.mid(from, hit - from), base);
        text.append(mark, bullet);
        from = hit + 1;
    }
    return text;
}

BVActivityDetailSectionFooterView::BVActivityDetailSectionFooterView(QWidget* parent) : kit::TableViewHeaderFooterView(QString(), parent) {
    contentView()->setBackgroundColor(Qt::transparent);
    m_bgView = new kit::View;
    kit::themeBackgroundColor(m_bgView, GlobalPicker::themeActivityCard());
    m_bgView->setCornerRadius(kRulesCardRadius);
    m_bgView->setClipsToBounds(true);
    m_tagView = new BVActivityDetailTagView;
    m_tagLabel = new kit::Label(sys::localized(QStringLiteral("活动规则")));
    kit::themeTextColor(m_tagLabel, GlobalPicker::themeTextPrimary());
    m_tagView->addSubview(m_tagLabel);
    m_tipLabel = new kit::Label;
    m_tipLabel->setNumberOfLines(0);
    kit::themeTextColor(m_tipLabel, GlobalPicker::themeTextSecondary());
    m_seeButton = new kit::Button;
    m_seeButton->setBackgroundColor(Qt::transparent);
    m_seeButton->setTitle(sys::localized(QStringLiteral("查阅通用法律声明")));
    m_seeButton->setTitleColor(GlobalPicker::themeBlueColor());
    setHitAreaInsets(m_seeButton, kit::Insets::all(kRulesLinkHitInset));
    for (kit::View* v : std::initializer_list<kit::View*>{m_tagView, m_tipLabel, m_seeButton}) m_bgView->addSubview(v);
    contentView()->addSubview(m_bgView);
    QPointer<BVActivityDetailSectionFooterView> weak(this);
    m_seeButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->seeButtonAction();
    });
}

void BVActivityDetailSectionFooterView::setContent(const QString& content) {
    m_tipLabel->setAttributedText(activityRulesText(content));
    setNeedsLayout();
}

void BVActivityDetailSectionFooterView::seeButtonAction() {
    auto* popup = new BVRewardDescriptionView;
    popup->setContent(clauseTitle.value_or(QString()), clauseContent.value_or(QString()), QString(), QString());
    kit::themeBackgroundColor(popup->bgCoverView(), GlobalPicker::themeActivityCard());
    BVAlertView::showAlert(popup);
}

double BVActivityDetailSectionFooterView::heightFor(const QString& content, double tableWidth) {
    kit::Label label;
    label.setNumberOfLines(0);
    label.setAttributedText(activityRulesText(content));
    const RulesFooterStyle& st = kRulesFooter;
    const double textWidth = std::max(1.0, tableWidth - scaledToWidth(2 * st.cardSide) - scaledToWidth(2 * st.textSide));
    const double text = content.isEmpty() ? 0 : label.sizeThatFits({textWidth, 1e6}).height();
    kit::Label link(sys::localized(QStringLiteral("查阅通用法律声明")));
    link.setFont(appFont(scaledToWidth(st.linkFont)));
    const double linkHeight = std::ceil(link.intrinsicContentSize().height()) + kRulesLinkExtra;
    return std::ceil(scaledToWidth(st.cardTop) + scaledToWidth(st.textTop) + text + scaledToWidth(st.linkGap) + linkHeight + scaledToWidth(st.linkBottom) +
                     bottomSafeAreaInset() + scaledToWidth(st.cardBottom));
}

void BVActivityDetailSectionFooterView::layoutSubviews() {
    kit::TableViewHeaderFooterView::layoutSubviews();
    const RulesFooterStyle& st = kRulesFooter;
    const QRectF b = contentView()->bounds();
    const bool rtl = isInterfaceRightToLeft();
    const double cardWidth = std::max(0.0, b.width() - scaledToWidth(2 * st.cardSide));
    const double cardBottom = b.height() - (bottomSafeAreaInset() + scaledToWidth(st.cardBottom));
    m_bgView->setFrame({scaledToWidth(st.cardSide), scaledToWidth(st.cardTop), cardWidth, std::max(0.0, cardBottom - scaledToWidth(st.cardTop))});
    m_tagLabel->setFont(appFont(scaledToWidth(st.chipFont), kit::FontWeight::Medium));
    const QSizeF tag = m_tagLabel->intrinsicContentSize();
    const double chipWidth = std::ceil(tag.width()) + scaledToWidth(st.chipExtra);
    const double chipHeight = std::ceil(tag.height()) + scaledToWidth(st.chipPadding);
    m_tagView->setFrame({rtl ? cardWidth - chipWidth : 0, scaledToWidth(st.chipTop), chipWidth, chipHeight});
    m_tagLabel->setFrame({rtl ? scaledToWidth(st.chipExtra - st.chipTextInset) : scaledToWidth(st.chipTextInset), scaledToWidth(st.chipPadding / 2),
                          std::ceil(tag.width()), std::ceil(tag.height())});
    m_tipLabel->setAttributedText(activityRulesText(m_tipLabel->text()));
    m_tipLabel->setTextAlignment(rtl ? kit::TextAlignment::Right : kit::TextAlignment::Left);
    const double textWidth = std::max(0.0, cardWidth - scaledToWidth(2 * st.textSide));
    const double textHeight = m_tipLabel->text().isEmpty() ? 0 : std::ceil(m_tipLabel->sizeThatFits({textWidth, 1e6}).height());
    m_tipLabel->setFrame({scaledToWidth(st.textSide), scaledToWidth(st.textTop), textWidth, textHeight});
    QFont link = appFont(scaledToWidth(st.linkFont));
    link.setUnderline(true);
    m_seeButton->titleLabel()->setFont(link);
    const QSizeF button = m_seeButton->intrinsicContentSize();
    m_seeButton->setFrame({(cardWidth - button.width()) / 2, scaledToWidth(st.textTop) + textHeight + scaledToWidth(st.linkGap), button.width(),
                           button.height()});
}

#include "moc_BVActivityDetailSectionFooterView.cpp"
