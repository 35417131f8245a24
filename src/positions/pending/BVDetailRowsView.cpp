#include "positions/pending/BVDetailRowsView.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "base/palette/Opacities.h"
#include "base/progress/BVProgressHUD.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/formatting/NumberText.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "positions/pending/BVOrderCardStyle.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// Design lengths of the detail rows, scaled to the screen width where used.
struct DetailRowsStyle {
    double rowHeight = 40;
    double font = 12;          // the titles' and the values'
    double sideInset = Design::sideInset; // the title from the leading side, the value from the trailing one
    double textCentre = 20;    // the texts' centre, down from the row's top
    double textHeight = 18;
    double copySide = 12;
    double copyTop = 14;
    double copyRoom = 16;      // what the copy button takes from the value's end, with its gap
    double copyHitVertical = 6;  // the copy button's touch area beyond its top and bottom
    double copyHitSide = 16;     // and beyond its sides
};
constexpr DetailRowsStyle kDetailRows{};

// A margin row carries "voucher&margin": the margin, and the voucher's part of it when there is one.
QString shownValue(const QString& value) {
    const qsizetype split = value.indexOf(QLatin1Char('&'));
    if (split < 0) return value;
    const QString voucher = value.left(split);
    QString shown = QStringLiteral("$") + formattedDecimal(value.mid(split + 1), 2, true);
    if (strictDouble(voucher).value_or(0) != 0)
        shown += QStringLiteral(" (") + sys::localized(QStringLiteral("抵金券")) + QStringLiteral(" $") + formattedDecimal(voucher, 2, true) + QLatin1Char(')');
    return shown;
}
} // namespace

BVDetailRowsView::BVDetailRowsView(QWidget* parent) : kit::View(parent) { setBackgroundColor(Qt::transparent); }

void BVDetailRowsView::setRows(const QList<BVTradeSuccessModel>& rows) {
    m_rows = rows;
    for (kit::View* cell : std::as_const(m_cells)) cell->deleteLater();
    m_cells.clear();
    const QString unset = sys::localized(QStringLiteral("未设置"));
    const QString orderId = sys::localized(QStringLiteral("订单ID")) + QLatin1Char(':');
    for (const BVTradeSuccessModel& row : rows) {
        auto* cell = new kit::View;
        auto* title = BVOrderCardStyle::label(kDetailRows.font, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
        title->setText(row.title);
        auto* value = BVOrderCardStyle::label(kDetailRows.font, kit::FontWeight::Regular, row.value == unset ? GlobalPicker::themePositionsHint() : GlobalPicker::themeTextPrimary());
        value->setText(shownValue(row.value));
        value->setObjectName(QStringLiteral("value"));
        cell->addSubview(title);
        cell->addSubview(value);
        if (row.title == orderId) {
            auto* copy = new kit::Button;
            copy->setObjectName(QStringLiteral("copy"));
            copy->setBackgroundImage(kit::Image::named(QStringLiteral("trade_copy")).withRenderingMode(kit::Image::RenderingMode::Template));
            kit::Theme::bind(copy, QStringLiteral("tintColor"), [copy](int theme) { copy->setTintColor(GlobalPicker::themeTextPrimary().at(theme)); });
            copy->setAlpha(Opacity::fadedIcon);
            copy->setHitAreaInsets({-scaledToWidth(kDetailRows.copyHitVertical), -scaledToWidth(kDetailRows.copyHitSide), -scaledToWidth(kDetailRows.copyHitVertical), -scaledToWidth(kDetailRows.copyHitSide)});
            const QString number = row.value;
            copy->addAction(kit::ControlEvent::TouchUpInside, [number] {
                QGuiApplication::clipboard()->setText(number);
                BVProgressHUD::show(3, sys::localized(QStringLiteral("复制成功")));
            });
            cell->addSubview(copy);
        }
        addSubview(cell);
        m_cells.append(cell);
    }
    setNeedsLayout();
}

kit::Label* BVDetailRowsView::valueLabel(int row) const {
    if (row < 0 || row >= m_cells.size()) return nullptr;
    return m_cells.at(row)->findChild<kit::Label*>(QStringLiteral("value"));
}

double BVDetailRowsView::contentHeight() const { return scaledToWidth(kDetailRows.rowHeight) * m_cells.size(); }

void BVDetailRowsView::layoutSubviews() {
    const DetailRowsStyle& k = kDetailRows;
    const double width = bounds().width();
    for (int i = 0; i < m_cells.size(); ++i) {
        kit::View* cell = m_cells.at(i);
        cell->setFrame({0, i * scaledToWidth(k.rowHeight), width, scaledToWidth(k.rowHeight)});
        const BVOrderCardStyle::Placer inCell(width);
        const auto labels = cell->findChildren<kit::Label*>(QString(), Qt::FindDirectChildrenOnly);
        auto* copy = cell->findChild<kit::Button*>(QStringLiteral("copy"));
        double right = width - scaledToWidth(k.sideInset);
        if (copy) {
            inCell(copy, right - scaledToWidth(k.copySide), scaledToWidth(k.copyTop), scaledToWidth(k.copySide), scaledToWidth(k.copySide));
            right -= scaledToWidth(k.copyRoom);
        }
        for (kit::Label* label : labels) {
            if (label->objectName() == QLatin1String("value")) inCell.fitEnding(label, right, scaledToWidth(k.textCentre), scaledToWidth(k.textHeight));
            else inCell.fit(label, scaledToWidth(k.sideInset), scaledToWidth(k.textCentre), scaledToWidth(k.textHeight));
        }
    }
}

#include "moc_BVDetailRowsView.cpp"
