#include "trade/indicators/BVLScreenSetView.h"

#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "chart/model/PixelCeil.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "kit/list/TableView.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "trade/indicators/BVIndicatorLandscapeParts.h"
#include "trade/indicators/BVIndicatorRowCells.h"
#include "trade/palette/TradePalette.h"

namespace {

// Design lengths of an indicator's settings view, scaled to the screen width where used.
struct LandscapeSetStyle {
    double lineRowEdge = 16;         // line rows' controls from the table's sides (the portrait row's)
    double rowEdge = 14;             // number and switch rows' controls from the table's sides
    double tableInset = 120;         // one table from the view's sides
    double tableTop = 64;            // a table at its own height, and the two panels
    double longTableTop = 27;        // a line list that fills the height
    double longTableBottom = 14;
    double panelInset = 36;          // the two panels from the view's sides
    double centreGap = 8;            // each panel from the centre
    double panelTitleFontSize = 13;
    double panelTitleInset = 14;
    double panelTitleTop = 12;
    double panelTitleGap = 12;       // under the line panel's title
};
constexpr LandscapeSetStyle kLandscapeSet;

// Unscaled: the plates' corners and the line panel title's opacity.
constexpr double kLandscapeSetPlateRadius = 14;
constexpr double kLinePanelTitleAlpha = 0.6;

} // namespace

BVLScreenSetView::BVLScreenSetView(BVIndicatorParameterEditor& editor, QWidget* parent) : kit::View(parent), m_editor(editor) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    const BVIndicatorSetKind kind = editor.info().setKind;
    if (kind == BVIndicatorSetKind::twoPanel)
        for (const BVIndicatorRow& r : editor.rows())
            if (r.kind == BVIndicatorRow::Kind::number) ++m_numberCount;
    // Line rows keep the portrait row's edge from the sides; number and switch rows a narrower one.
    const double edge = kind == BVIndicatorSetKind::lines ? kLandscapeSet.lineRowEdge : kLandscapeSet.rowEdge;
    const auto plate = [](kit::View* v) {
        v->setCornerRadius(kLandscapeSetPlateRadius);
        v->setClipsToBounds(true);
        kit::themeBackgroundColor(v, GlobalPicker::themeFillIndicatorPlate());
    };
    m_numbers = BVIndicatorLandscape::plainTable(this, this);
    plate(m_numbers);
    if (kind == BVIndicatorSetKind::twoPanel) m_numbers->setShowsVerticalScrollIndicator(false);
    addSubview(m_numbers);
    QList<kit::TableView*> tables{m_numbers};
    if (kind == BVIndicatorSetKind::twoPanel) {
        m_linePanel = new kit::View;
        plate(m_linePanel);
        m_linePanelTitle = new kit::Label(sys::localized(QStringLiteral("指标线")));
        kit::themeTextColor(m_linePanelTitle, GlobalPicker::themeTextPrimary());
        m_linePanelTitle->setAlpha(kLinePanelTitleAlpha);
        m_lines = BVIndicatorLandscape::plainTable(this, this);
        m_linePanel->addSubview(m_linePanelTitle);
        m_linePanel->addSubview(m_lines);
        addSubview(m_linePanel);
        tables << m_lines;
    }
    for (kit::TableView* t : tables) {
        t->registerCell(QStringLiteral("Number"), [edge] { return new BVBOLLTableViewCell(QStringLiteral("Number"), edge); });
        t->registerCell(QStringLiteral("Line"), [edge] { return new BVMATableViewCell(QStringLiteral("Line"), edge); });
        t->registerCell(QStringLiteral("Switch"), [edge] { return new BVBOLLColorTableViewCell(QStringLiteral("Switch"), edge); });
    }
}

BVLScreenSetView::~BVLScreenSetView() {
    detachTable(m_numbers);
    detachTable(m_lines);
}

kit::TableView* BVLScreenSetView::tableForRow(int index) const { return m_lines && index >= m_numberCount ? m_lines : m_numbers; }

void BVLScreenSetView::reload() {
    m_numbers->reloadData();
    if (m_lines) m_lines->reloadData();
}

int BVLScreenSetView::firstRow(kit::TableView* table) const { return table == m_lines ? m_numberCount : 0; }

int BVLScreenSetView::numberOfRows(kit::TableView* table, int) {
    const int rows = int(m_editor.rows().size());
    if (!m_lines) return rows;
    return table == m_lines ? rows - m_numberCount : m_numberCount;
}

kit::TableViewCell* BVLScreenSetView::cellForRow(kit::TableView* table, kit::IndexPath path) {
    const int index = firstRow(table) + path.row;
    const BVIndicatorRow& row = m_editor.rows()[index];
    const QString id = row.kind == BVIndicatorRow::Kind::number ? QStringLiteral("Number")
                       : row.kind == BVIndicatorRow::Kind::line ? QStringLiteral("Line")
                                                                : QStringLiteral("Switch");
    auto* cell = static_cast<BVIndicatorRowCell*>(table->dequeueReusableCell(id, path));
    BVIndicatorParameterEditor* editor = &m_editor;
    cell->valueDidChange = [editor](int i, const QString& v) { editor->setValue(i, v); };
    cell->lineSwitchDidChange = [editor](int i, bool on) { editor->setOpen(i, on); };
    cell->configure(row, index);
    cell->lineView()->setHidden(path.row == numberOfRows(table, 0) - 1);
    return cell;
}

std::optional<double> BVLScreenSetView::heightForRow(kit::TableView* table, kit::IndexPath) {
    const BVLandscapeSetSizes& sizes = m_editor.info().landscape;
    return scaledToWidth(table == m_lines ? sizes.lineRowHeight : sizes.rowHeight);
}

void BVLScreenSetView::layoutSubviews() {
    kit::View::layoutSubviews();
    const LandscapeSetStyle& st = kLandscapeSet;
    const QRectF b = bounds();
    const BVLandscapeSetSizes& sizes = m_editor.info().landscape;
    if (!m_linePanel) {
        // One table in from both sides: the long line lists fill the height, the short tables
        // sit lower at their own height.
        const QRectF table = sizes.height > 0 ? QRectF(scaledToWidth(st.tableInset), scaledToWidth(st.tableTop), b.width() - scaledToWidth(2 * st.tableInset), scaledToWidth(sizes.height))
                                              : QRectF(scaledToWidth(st.tableInset), scaledToWidth(st.longTableTop), b.width() - scaledToWidth(2 * st.tableInset),
                                                       b.height() - scaledToWidth(st.longTableTop) - scaledToWidth(st.longTableBottom));
        m_numbers->setFrame(table);
        return;
    }
    // The numbers left of the centre, the line switches right of it, each a gap from it and in from the sides.
    const double centre = b.width() / 2;
    m_numbers->setFrame(QRectF(scaledToWidth(st.panelInset), scaledToWidth(st.tableTop), centre - scaledToWidth(st.centreGap) - scaledToWidth(st.panelInset), scaledToWidth(sizes.height)));
    m_linePanel->setFrame(QRectF(centre + scaledToWidth(st.centreGap), scaledToWidth(st.tableTop), b.width() - scaledToWidth(st.panelInset) - centre - scaledToWidth(st.centreGap), scaledToWidth(sizes.lineHeight)));
    m_linePanelTitle->setFont(appFont(scaledToWidth(st.panelTitleFontSize)));
    const QSizeF title = m_linePanelTitle->intrinsicContentSize();
    m_linePanelTitle->setFrame(QRectF(scaledToWidth(st.panelTitleInset), scaledToWidth(st.panelTitleTop), title.width(), title.height()));
    const double tableTop = scaledToWidth(st.panelTitleTop) + title.height() + scaledToWidth(st.panelTitleGap);
    m_lines->setFrame(QRectF(0, tableTop, m_linePanel->bounds().width(), m_linePanel->bounds().height() - tableTop));
    if (isInterfaceRightToLeft()) {
        mirrorSubviews(this, b.width());
        mirrorSubviews(m_linePanel, m_linePanel->bounds().width());
    }
}

#include "moc_BVLScreenSetView.cpp"
