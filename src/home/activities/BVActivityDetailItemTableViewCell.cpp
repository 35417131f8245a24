#include "home/activities/BVActivityDetailItemTableViewCell.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/badge/BVActivityTagViews.h"
#include "base/collection/BVTagCollectionView.h"
#include "home/palette/HomePalette.h"
#include "foundation/formatting/NumberText.h"
#include "kit/text/Label.h"
#include "kit/control/ProgressView.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/FeatureColors.h"
#include "foundation/palette/TextColors.h"

#include <QFontMetricsF>
#include <cmath>

namespace {
double itemScaledUp(double v) { return std::ceil(scaledToWidth(v)); }
constexpr unsigned kItemBottomCorners = 4 | 8;

// Design lengths of a task row, scaled to the screen width where used (rounded up where marked).
struct TaskRowStyle {
    double cardSide = 20;        // the card from the list's sides
    double panelSide = 16;       // the tag panel, the title, the value and the bar from the card's sides
    double panelPadding = 10;    // above and under the tags (rounded up)
    double stripSide = 10;       // the tags from the panel's leading edge
    double arrowSide = 20;
    double arrowGap = 8;         // between the tags and the arrow
    double arrowEnd = 3;         // the arrow from the panel's trailing edge
    double tagFont = Design::captionFont;
    double tagHeight = 22;
    double tagPadding = 12;      // added to a tag's text width
    double tagSpacing = 6;
    double titleFont = 13;
    double valueFont = Design::captionFont;
    double titleGap = 12;        // under the panel (rounded up)
    double valueGap = 16;        // the least room between the title and the value
    double checkSide = 12;
    double checkGap = 2;         // after the title
    double barGap = 10;          // under the title (rounded up)
    double barHeight = 4;        // rounded up
    double barRadius = 2;
    double bottomGap = 24;       // under the bar (rounded up)
};
constexpr TaskRowStyle kTaskRow{};

// Unscaled: the condition tag's extra width, the panel's and the last card's corners, the card's
// overlap with the section header above it and the panel's top in the card.
constexpr double kTaskConditionTagExtra = 4;
constexpr double kTaskPanelRadius = 8;
constexpr double kLastTaskCardRadius = 20;
constexpr double kTaskCardOverlap = 1;
constexpr double kTaskPanelTop = 1;
const QString kDepositRoute = QStringLiteral("bv://account/deposit");

QString taskAmountText(const QString& value) {
    if (!strictDouble(value)) return QString();
    const int digits = std::min(trimmingTrailingZeros(value).second, 2);
    return formattedDecimal(value, digits);
}

std::optional<float> taskFloat(const QString& text) {
    // Leading blanks make a text unreadable; trailing ones are allowed by the float reader.
    if (text.isEmpty() || text.at(0).isSpace()) return std::nullopt;
    bool ok = false;
    const float value = text.trimmed().toFloat(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

struct TaskTag {
    QString text;
    enum Kind { Condition, Plain, Hint } kind;
};

QList<TaskTag> taskTags(const BVActivityRule& rule, int productCount) {
    QList<TaskTag> tags{{sys::localized(QStringLiteral("条件")), TaskTag::Condition}};
    if (rule.id == QLatin1String("3"))
        tags.append({sys::localized(QStringLiteral("商品")) + QStringLiteral(" ") + QString::number(productCount), TaskTag::Plain});
    else
        tags.append({rule.name, TaskTag::Plain});
    if (!rule.tips.isEmpty()) tags.append({rule.tips, TaskTag::Hint});
    return tags;
}

QSizeF taskTagSize(const TaskTag& tag) {
    const QFontMetricsF metrics(appFont(scaledToWidth(kTaskRow.tagFont)));
    const double text = std::ceil(metrics.horizontalAdvance(tag.text));
    const double padded = text + scaledToWidth(kTaskRow.tagPadding);
    return {tag.kind == TaskTag::Hint ? padded : padded + kTaskConditionTagExtra, scaledToWidth(kTaskRow.tagHeight)};
}

// The tags' rows within `width`, as the tag collection places them.
double taskTagsHeight(const QList<TaskTag>& tags, double width) {
    BVTagCollectionView strip;
    QList<QSizeF> sizes;
    QList<kit::View*> views;
    for (const TaskTag& tag : tags) {
        sizes.append(taskTagSize(tag));
        views.append(new kit::View(&strip));
    }
    strip.horizontalSpacing = strip.verticalSpacing = scaledToWidth(kTaskRow.tagSpacing);
    strip.tags = [views] { return views; };
    strip.tagSize = [sizes](int i) { return sizes.value(i); };
    strip.reloadData();
    return strip.contentHeight(width);
}

} // namespace

QString activityTaskValueText(const BVActivityRule& rule) {
    const QString reached = taskAmountText(rule.perform);
    const QString target = taskAmountText(rule.price);
    if (rule.pageUrl == kDepositRoute) return QStringLiteral("$ ") + reached + QStringLiteral("/") + QStringLiteral("$ ") + target;
    return reached + QStringLiteral("/") + target;
}

BVActivityTaskProgress activityTaskProgress(const BVActivityRule& rule) {
    const std::optional<float> reached = taskFloat(rule.perform);
    const std::optional<float> target = taskFloat(rule.price);
    if (!reached || !target || *target == 0) return {};
    return {std::clamp(double(*reached / *target), 0.0, 1.0), *reached >= *target};
}

BVActivityDetailItemTableViewCell::BVActivityDetailItemTableViewCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::TableViewCell(reuseIdentifier, parent) {
    setSelectionStyle(kit::CellSelectionStyle::None);
    setBackgroundColor(Qt::transparent);
    contentView()->setBackgroundColor(Qt::transparent);
    m_boxView = new kit::View;
    kit::themeBackgroundColor(m_boxView, GlobalPicker::themeActivityCard());
    m_boxView->setMaskedCorners(kItemBottomCorners);
    m_boxView->setClipsToBounds(true);
    m_bgView = new kit::View;
    kit::themeBackgroundColor(m_bgView, GlobalPicker::themeActivityTagPanel());
    m_bgView->setCornerRadius(kTaskPanelRadius);
    m_bgView->setClipsToBounds(true);
    m_arrowImageView = new kit::ImageView;
    // The arrow points along the reading direction.
    kit::Theme::bind(m_arrowImageView, QStringLiteral("image"), [view = m_arrowImageView](int index) {
        const kit::Image arrow = kit::Image::named(index == 0 ? QStringLiteral("activity_right_lt") : QStringLiteral("activity_right"));
        view->setImage(isInterfaceRightToLeft() ? arrow.horizontallyFlipped() : arrow);
    });
    m_arrowImageView->setUserInteractionEnabled(false);
    m_tagCollectionView = new BVPassThroughTagCollectionView;
    QPointer<BVActivityDetailItemTableViewCell> weak(this);
    m_tagCollectionView->tags = [weak] { return weak ? weak->m_tagViews : QList<kit::View*>(); };
    m_tagCollectionView->tagSize = [weak](int i) { return weak ? weak->m_itemSize.value(i) : QSizeF(); };
    m_tagCollectionView->tagViewsProvider = [weak] { return weak ? weak->m_tagViews : QList<kit::View*>(); };
    m_tagCollectionView->didSelectTag = [weak](int i) {
        if (weak) weak->didSelectTag(i);
    };
    m_titleLabel = new kit::Label;
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_checkImageView = new kit::ImageView(kit::Image::named(QStringLiteral("activity_check")));
    m_checkImageView->setHidden(true);
    m_valueLabel = new kit::Label;
    kit::themeTextColor(m_valueLabel, GlobalPicker::themeTextFaded());
    m_planValueSlider = new kit::ProgressView;
    m_planValueSlider->setProgressTintColor(GlobalPicker::themeBlueColor());
    m_planValueSlider->setTrackTintColor(GlobalPicker::themeActivityProgressTrack().current());
    m_planValueSlider->setUserInteractionEnabled(false);
    m_planValueSlider->setClipsToBounds(true);
    contentView()->addSubview(m_boxView);
    m_boxView->addSubview(m_bgView);
    m_bgView->addSubview(m_arrowImageView);
    m_bgView->addSubview(m_tagCollectionView);
    for (kit::View* v : std::initializer_list<kit::View*>{m_titleLabel, m_checkImageView, m_valueLabel, m_planValueSlider}) m_boxView->addSubview(v);
}

BVActivityDetailItemTableViewCell::~BVActivityDetailItemTableViewCell() { qDeleteAll(m_tagViews); }

void BVActivityDetailItemTableViewCell::setDelegate(QObject* owner, BVActivityDetailItemDelegate* delegate) {
    m_owner = owner;
    m_delegate = delegate;
}

void BVActivityDetailItemTableViewCell::configure(const BVActivityRule& model, bool isLast) {
    m_isLast = isLast;
    m_boxView->setCornerRadius(isLast ? kLastTaskCardRadius : 0);
    // The row lets go of the old tags before they go.
    const QList<kit::View*> old = m_tagViews;
    m_tagViews.clear();
    m_itemSize.clear();
    m_tagCollectionView->reloadData();
    qDeleteAll(old);
    m_titleLabel->setText(model.name);
    m_valueLabel->setText(activityTaskValueText(model));
    const BVActivityTaskProgress progress = activityTaskProgress(model);
    m_planValueSlider->setProgress(progress.fraction);
    m_checkImageView->setHidden(!progress.checked);
    m_isShop = model.id == QLatin1String("3");
    for (const TaskTag& tag : taskTags(model, int(products.size()))) {
        kit::View* view = nullptr;
        if (tag.kind == TaskTag::Hint) {
            auto* hint = new BVActivityValueView;
            hint->titleLabel()->setText(tag.text);
            view = hint;
        } else {
            auto* condition = new BVActivityIndicateView;
            condition->termLabel()->setText(tag.text);
            condition->termLabel()->setFont(appFont(scaledToWidth(kTaskRow.tagFont)));
            const bool filled = tag.kind == TaskTag::Condition;
            condition->color = filled ? GlobalPicker::themeBlueColor() : GlobalPicker::textOnAccent();
            condition->termLabel()->setTextColor(filled ? GlobalPicker::textOnAccent() : GlobalPicker::themeBlueColor());
            view = condition;
        }
        m_tagViews.append(view);
        m_itemSize.append(taskTagSize(tag));
    }
    m_tagCollectionView->reloadData();
    m_tagCollectionView->tappableIndices = m_isShop ? QSet<int>{1} : QSet<int>{};
    setNeedsLayout();
}

void BVActivityDetailItemTableViewCell::didSelectTag(int index) {
    if (!m_isShop || index != 1) return;
    QStringList names;
    for (const BVActivityProductModel& product : products) names.append(product.name);
    BVLimitedOfferViewController::present(owningViewController(this), names, this, this);
}

void BVActivityDetailItemTableViewCell::didSelectLimitedOffer(int index) {
    if (!m_owner || !m_delegate || index < 0 || index >= products.size()) return;
    m_delegate->didSelectProduct(products.at(index).id);
}

double BVActivityDetailItemTableViewCell::tagWidth(double tableWidth) const {
    const TaskRowStyle& st = kTaskRow;
    return std::max(0.0, tableWidth - scaledToWidth(2 * st.cardSide) - scaledToWidth(2 * st.panelSide) - scaledToWidth(st.stripSide) - scaledToWidth(st.arrowGap) -
                             scaledToWidth(st.arrowSide) - scaledToWidth(st.arrowEnd));
}

double BVActivityDetailItemTableViewCell::heightFor(const BVActivityRule& rule, int productCount, double tableWidth) {
    BVActivityDetailItemTableViewCell measure;
    const double tags = taskTagsHeight(taskTags(rule, productCount), measure.tagWidth(tableWidth));
    const TaskRowStyle& st = kTaskRow;
    const QFontMetricsF title(appFont(scaledToWidth(st.titleFont)));
    const double panel = itemScaledUp(st.panelPadding) + tags + itemScaledUp(st.panelPadding);
    return std::ceil(panel + itemScaledUp(st.titleGap) + title.height() + itemScaledUp(st.barGap) + itemScaledUp(st.barHeight) +
                     itemScaledUp(st.bottomGap));
}

void BVActivityDetailItemTableViewCell::layoutSubviews() {
    kit::TableViewCell::layoutSubviews();
    const TaskRowStyle& st = kTaskRow;
    const QRectF b = contentView()->bounds();
    const bool rtl = isInterfaceRightToLeft();
    const double boxWidth = std::max(0.0, b.width() - scaledToWidth(2 * st.cardSide));
    m_boxView->setFrame({scaledToWidth(st.cardSide), -kTaskCardOverlap, boxWidth, b.height() + kTaskCardOverlap});
    const kit::LeadingPlacer place{boxWidth, rtl};
    m_titleLabel->setFont(appFont(scaledToWidth(st.titleFont)));
    m_valueLabel->setFont(appFont(scaledToWidth(st.valueFont)));
    m_tagCollectionView->horizontalSpacing = m_tagCollectionView->verticalSpacing = scaledToWidth(st.tagSpacing);
    const double stripWidth = tagWidth(b.width());
    const double tags = m_tagCollectionView->contentHeight(stripWidth);
    const double panelWidth = std::max(0.0, boxWidth - scaledToWidth(2 * st.panelSide));
    const double panelHeight = itemScaledUp(st.panelPadding) + tags + itemScaledUp(st.panelPadding);
    place(m_bgView, {scaledToWidth(st.panelSide), kTaskPanelTop, panelWidth, panelHeight});
    const double arrow = scaledToWidth(st.arrowSide);
    const QRectF arrowFrame(panelWidth - scaledToWidth(st.arrowEnd) - arrow, (panelHeight - arrow) / 2, arrow, arrow);
    const QRectF stripFrame(scaledToWidth(st.stripSide), itemScaledUp(st.panelPadding), stripWidth, tags);
    m_arrowImageView->setFrame(rtl ? QRectF(panelWidth - arrowFrame.right(), arrowFrame.top(), arrow, arrow) : arrowFrame);
    m_tagCollectionView->setFrame(rtl ? QRectF(panelWidth - stripFrame.right(), stripFrame.top(), stripWidth, tags) : stripFrame);
    m_tagCollectionView->layoutSubviews();
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    const QSizeF value = m_valueLabel->intrinsicContentSize();
    const double titleTop = kTaskPanelTop + panelHeight + itemScaledUp(st.titleGap);
    const double valueWidth = std::ceil(value.width());
    const double titleWidth =
        std::min(std::ceil(title.width()), std::max(0.0, boxWidth - scaledToWidth(2 * st.panelSide) - valueWidth - scaledToWidth(st.valueGap)));
    place(m_titleLabel, {scaledToWidth(st.panelSide), titleTop, titleWidth, std::ceil(title.height())});
    const double check = scaledToWidth(st.checkSide);
    place(m_checkImageView, {scaledToWidth(st.panelSide) + titleWidth + scaledToWidth(st.checkGap), titleTop + (title.height() - check) / 2, check, check});
    place(m_valueLabel, {boxWidth - scaledToWidth(st.panelSide) - valueWidth, titleTop + (title.height() - value.height()) / 2, valueWidth,
                         std::ceil(value.height())});
    m_planValueSlider->setCornerRadius(scaledToWidth(st.barRadius));
    place(m_planValueSlider, {scaledToWidth(st.panelSide), titleTop + std::ceil(title.height()) + itemScaledUp(st.barGap),
                              std::max(0.0, boxWidth - scaledToWidth(2 * st.panelSide)), itemScaledUp(st.barHeight)});
}

#include "moc_BVActivityDetailItemTableViewCell.cpp"
