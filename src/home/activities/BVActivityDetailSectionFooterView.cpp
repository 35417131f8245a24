#include "home/activities/BVActivityDetailSectionFooterView.h"

#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/popup/BVRewardDescriptionView.h"
#include "foundation/GlobalPicker.h"
#include "home/palette/HomePalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace {
double footerScaled(double v) { return scaledToWidth(v); }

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

constexpr double kFooterCardTop = 12;
constexpr double kFooterTextTop = 57;
} // namespace

kit::AttributedText activityRulesText(const QString& content) {
    kit::ParagraphStyle paragraph;
    paragraph.lineSpacing = footerScaled(2);
    kit::TextAttributes base;
    base.font = appFont(footerScaled(13));
    base.paragraph = paragraph;
    kit::TextAttributes bullet = base;
    bullet.font = appFont(footerScaled(20), kit::FontWeight::Medium);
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
    m_bgView->setCornerRadius(20);
    m_bgView->setClipsToBounds(true);
    m_tagView = new BVActivityDetailTagView;
    m_tagLabel = new kit::Label(sys::localized(QStringLiteral("活动规则")));
    kit::themeTextColor(m_tagLabel, GlobalPicker::themeTextPrimary());
    m_tagView->addSubview(m_tagLabel);
    m_tipLabel = new kit::Label;
    m_tipLabel->setNumberOfLines(0);
    m_tipLabel->setAlpha(0.8);
    kit::themeTextColor(m_tipLabel, GlobalPicker::themeTextPrimary());
    m_seeButton = new kit::Button;
    m_seeButton->setBackgroundColor(Qt::transparent);
    m_seeButton->setTitle(sys::localized(QStringLiteral("查阅通用法律声明")));
    m_seeButton->setTitleColor(GlobalPicker::themeBlueColor());
    setHitAreaInsets(m_seeButton, kit::Insets::all(15));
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
    const double textWidth = std::max(1.0, tableWidth - footerScaled(40) - footerScaled(32));
    const double text = content.isEmpty() ? 0 : label.sizeThatFits({textWidth, 1e6}).height();
    kit::Label link(sys::localized(QStringLiteral("查阅通用法律声明")));
    link.setFont(appFont(footerScaled(13)));
    const double linkHeight = std::ceil(link.intrinsicContentSize().height()) + 8;
    return std::ceil(footerScaled(kFooterCardTop) + footerScaled(kFooterTextTop) + text + footerScaled(16) + linkHeight + footerScaled(16) +
                     bottomSafeAreaInset() + footerScaled(12));
}

void BVActivityDetailSectionFooterView::layoutSubviews() {
    kit::TableViewHeaderFooterView::layoutSubviews();
    const QRectF b = contentView()->bounds();
    const bool rtl = isInterfaceRightToLeft();
    const double cardWidth = std::max(0.0, b.width() - footerScaled(40));
    const double cardBottom = b.height() - (bottomSafeAreaInset() + footerScaled(12));
    m_bgView->setFrame({footerScaled(20), footerScaled(kFooterCardTop), cardWidth, std::max(0.0, cardBottom - footerScaled(kFooterCardTop))});
    m_tagLabel->setFont(appFont(footerScaled(16), kit::FontWeight::Medium));
    const QSizeF tag = m_tagLabel->intrinsicContentSize();
    const double chipWidth = std::ceil(tag.width()) + footerScaled(82);
    const double chipHeight = std::ceil(tag.height()) + footerScaled(8);
    m_tagView->setFrame({rtl ? cardWidth - chipWidth : 0, footerScaled(18), chipWidth, chipHeight});
    m_tagLabel->setFrame({rtl ? footerScaled(66) : footerScaled(16), footerScaled(4), std::ceil(tag.width()), std::ceil(tag.height())});
    m_tipLabel->setAttributedText(activityRulesText(m_tipLabel->text()));
    m_tipLabel->setTextAlignment(rtl ? kit::TextAlignment::Right : kit::TextAlignment::Left);
    const double textWidth = std::max(0.0, cardWidth - footerScaled(32));
    const double textHeight = m_tipLabel->text().isEmpty() ? 0 : std::ceil(m_tipLabel->sizeThatFits({textWidth, 1e6}).height());
    m_tipLabel->setFrame({footerScaled(16), footerScaled(kFooterTextTop), textWidth, textHeight});
    QFont link = appFont(footerScaled(13));
    link.setUnderline(true);
    m_seeButton->titleLabel()->setFont(link);
    const QSizeF button = m_seeButton->intrinsicContentSize();
    m_seeButton->setFrame({(cardWidth - button.width()) / 2, footerScaled(kFooterTextTop) + textHeight + footerScaled(16), button.width(),
                           button.height()});
}

#include "moc_BVActivityDetailSectionFooterView.cpp"
