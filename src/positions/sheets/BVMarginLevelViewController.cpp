/*
 * Builds the sheet that explains forced liquidation: a table of titled paragraphs under a header,
 * with two buttons below it. The constructor prepares the texts, `viewDidLoad` creates the views
 * and wires the buttons, and `viewDidLayoutSubviews` places them from the bottom upwards. The
 * table gets its content from `Rows`, which reads the sheet's two text lists. A tap on the adjust
 * button goes through the view model, which answers on one of two outputs; both end in `finish`,
 * so the sheet closes before the caller's completion runs.
 */
#include "positions/sheets/BVMarginLevelViewController.h"
#include "positions/sheets/BVMarginLevelViewModel.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/formatting/FormatPercent.h"
#include "positions/palette/PositionsPalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewDataSource.h"
#include "positions/sheets/BVMarginLevelViews.h"
#include "sys/LocalizedOr.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Design lengths of the sheet, scaled to the screen width where used.
struct MarginLevelStyle {
    double sheetHeight = 632;
    double buttonFont = Design::bodyFont;
    double buttonPadding = 60;   // a button's title from its sides
    double buttonHeight = Design::buttonHeight;
    double paragraphFont = Design::bodyFont;
    double paragraphLineSpacing = 10;
    double sectionHeight = 36;   // a section's title row
};
constexpr MarginLevelStyle kMarginLevel;
// Not scaled.
constexpr double kMarginButtonCorner = 12;
constexpr double kMarginTableGap = 10;        // between the table and the buttons
// Next to nothing, so that one section follows the other without a visible gap.
constexpr double kMarginSectionFooter = 0.01;

const QString kMarginLevelCellId = QStringLiteral("BVMarginLevelTableViewCell");

// The constructor fills the threshold into the text with this function and `marginLevelParagraph`
// searches for it with the same one, so the two spellings match in whichever form the language
// uses.
QString percentText(double value) { return formatPercent(0, value); }

} // namespace

// One section per question: its title as the section's header, its paragraph as its one row.
class BVMarginLevelViewController::Rows final : public kit::TableViewDataSource, public kit::TableViewDelegate {
public:
    // `Rows` keeps a plain pointer to the sheet, which owns it through `m_rows` and so outlives
    // it.
    explicit Rows(BVMarginLevelViewController* sheet) : m_sheet(sheet) {}
    // Titles and paragraphs are paired by section index, so both lists need the same length and
    // order. `value` gives an empty text, not a crash, for an index past the end.
    int numberOfSections(kit::TableView*) override { return int(m_sheet->m_sectionData.size()); }
    int numberOfRows(kit::TableView*, int) override { return 1; }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override {
        // The cast relies on `viewDidLoad` registering this cell class under the same identifier.
        auto* cell = static_cast<BVMarginLevelTableViewCell*>(table->dequeueReusableCell(kMarginLevelCellId, path));
        cell->configure(m_sheet->m_data.value(path.section));
        return cell;
    }
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath path) override {
        // Measured from the text alone, so a row's height is known without a cell for it.
        return BVMarginLevelTableViewCell::rowHeight(m_sheet->m_data.value(path.section));
    }
    std::optional<double> heightForHeader(kit::TableView*, int) override { return scaledToWidth(kMarginLevel.sectionHeight); }
    std::optional<double> heightForFooter(kit::TableView*, int) override { return kMarginSectionFooter; }
    kit::View* viewForHeader(kit::TableView*, int section) override {
        auto* header = new BVMarginLevelSectionView;
        header->titleLabel()->setText(m_sheet->m_sectionData.value(section));
        return header;
    }
    kit::View* viewForFooter(kit::TableView*, int) override { return new kit::View; }

private:
    BVMarginLevelViewController* m_sheet;
};

// Finds the terms first, then walks the text once and cuts it into plain and marked pieces. For
// "当保证金水平<50%时", with the terms written like that, the pieces are "当" plain, "保证金水平" medium, "<"
// plain, "50%" red and "时" plain. The theme is a parameter because the colours are fixed into the
// result: after a theme switch the text has to be built again.
kit::AttributedText marginLevelParagraph(const QString& text, int themeIndex) {
    const QColor base = GlobalPicker::themePositionsHint().at(themeIndex);
    const QColor strong = GlobalPicker::themeTextPrimary().at(themeIndex);
    kit::ParagraphStyle paragraph;
    paragraph.lineSpacing = scaledToWidth(kMarginLevel.paragraphLineSpacing);
    kit::TextAttributes plain;
    plain.font = appFont(scaledToWidth(kMarginLevel.paragraphFont));
    plain.color = base;
    plain.paragraph = paragraph;
    kit::TextAttributes medium = plain;
    medium.font = appFont(scaledToWidth(kMarginLevel.paragraphFont), kit::FontWeight::Medium);
    medium.color = strong;
    kit::TextAttributes red = medium;
    red.color = GlobalPicker::badgeRed();
    // Ranges by start; a later term that overlaps an earlier one is left plain.
    std::map<int, std::pair<int, kit::TextAttributes>> marks;
    const auto mark = [&](const QString& term, const kit::TextAttributes& look) {
        // An empty term would be found at 0 with no length, and its entry would keep out a real
        // term that starts there.
        if (term.isEmpty()) return;
        // Case is ignored because a translated term may be capitalised differently within a
        // sentence. The output copies the paragraph's own letters, not the term's.
        const int at = int(text.indexOf(term, 0, Qt::CaseInsensitive));
        if (at >= 0) marks.emplace(at, std::pair<int, kit::TextAttributes>(int(term.size()), look));
    };
    mark(sys::localized(QStringLiteral("维持保证金")), medium);
    mark(sys::localized(QStringLiteral("保证金水平")), medium);
    mark(percentText(0.5), red);
    kit::AttributedText out;
    int position = 0;
    for (const auto& [start, run] : marks) {
        // In "维持保证金水平" the first term covers 0 to 5 and the second starts at 2, so the second is
        // skipped; otherwise the shared letters would be output twice.
        if (start < position) continue;
        if (start > position) out.append(text.mid(position, start - position), plain);
        out.append(text.mid(start, run.first), run.second);
        position = start + run.first;
    }
    // Adds the text after the last mark. An empty paragraph still gets one empty piece in the
    // plain style.
    if (position < text.size() || out.isEmpty()) out.append(text.mid(position), plain);
    return out;
}

BVMarginLevelViewController::BVMarginLevelViewController(QObject* parent)
    : BVMarginLevelViewController(BVMarginLevelViewModel::Services::live(), parent) {}

// Takes the stores from outside, so the sheet can run on others than the app's own. The texts are
// set here, before any view exists.
BVMarginLevelViewController::BVMarginLevelViewController(BVMarginLevelViewModel::Services services, QObject* parent)
    : kit::ViewController(parent), m_viewModel(std::make_unique<BVMarginLevelViewModel>(services)) {
    m_sectionData = {sys::localized(QStringLiteral("何时会强制平仓?")), sys::localized(QStringLiteral("强制平仓规则")),
                     sys::localized(QStringLiteral("如何降低强制平仓的风险?"))};
    // Without an entry the key comes back (compared as text, not as Latin-1 bytes): the rule itself.
    QString first = sys::localizedOr("何时会强制平仓描述", "当账户净值≤维持保证金，或保证金水平<50%时，系统会进行部分或全部强制平仓。");
    // A text that writes the percentage out, as the fallback does, has no place for an argument,
    // and Qt warns when `arg` finds none.
    if (first.contains(QLatin1String("%1"))) first = first.arg(percentText(0.5));
    m_data = {first, sys::localized(QStringLiteral("强制平仓规则描述")), sys::localized(QStringLiteral("如何降低强制平仓的风险描述"))};
}

BVPanModalFormHeight BVMarginLevelViewController::longForm() const { return BVPanModalFormHeight::content(scaledToWidth(kMarginLevel.sheetHeight)); }

// Null until `viewDidLoad` has created the table.
kit::ScrollView* BVMarginLevelViewController::trackedScrollView() const { return m_tableView; }

void BVMarginLevelViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    const QColor blue = GlobalPicker::themeBlueColor();
    m_dissButton = new kit::Button(sys::localized(QStringLiteral("知道了")));
    m_dissButton->setCornerRadius(kMarginButtonCorner);
    m_dissButton->setClipsToBounds(true);
    m_dissButton->setTitleColor(blue);
    m_dissButton->titleLabel()->setFont(appFont(scaledToWidth(kMarginLevel.buttonFont)));
    m_adjustButton = new kit::Button(sys::localized(QStringLiteral("调整资产")));
    m_adjustButton->setBackgroundColor(blue);
    m_adjustButton->setCornerRadius(kMarginButtonCorner);
    m_adjustButton->setClipsToBounds(true);
    m_adjustButton->setTitleColor(GlobalPicker::textOnAccent());
    m_adjustButton->titleLabel()->setFont(appFont(scaledToWidth(kMarginLevel.buttonFont), kit::FontWeight::Medium));
    // Each button is as wide as its title and 60 on either side, centred.
    for (kit::Button* button : {m_dissButton, m_adjustButton}) button->setContentEdgeInsets({0, scaledToWidth(kMarginLevel.buttonPadding), 0, scaledToWidth(kMarginLevel.buttonPadding)});
    m_rows = std::make_unique<Rows>(this);
    m_tableView = new kit::TableView(kit::TableStyle::Plain);
    m_tableView->setBackgroundColor(Qt::transparent);
    m_tableView->setSeparatorsVisible(false);
    // The sheet stands clear of the status bar: its table starts at the sheet's top edge.
    m_tableView->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    m_tableView->registerCell<BVMarginLevelTableViewCell>(kMarginLevelCellId);
    auto* header = new BVMarginLevelHeaderView;
    // The header gets its measured height before the table takes it; `viewDidLayoutSubviews`
    // measures it again with the same width.
    header->setFrame({0, 0, screenWidth(), header->sizeThatFits({screenWidth(), 0}).height()});
    // The header fills the sheet's top edge: its fill keeps the sheet's rounded corners.
    header->setCornerRadius(topCornerRadius());
    header->setMaskedCorners(kit::TopCorners);
    m_tableView->setTableHeaderView(header);
    m_tableView->setDataSource(m_rows.get());
    m_tableView->setTableDelegate(m_rows.get());
    view()->addSubview(m_dissButton);
    view()->addSubview(m_adjustButton);
    view()->addSubview(m_tableView);

    // The adjust button must exist by now, since its taps are the view model's input.
    BVMarginLevelViewModel::LevelInput input{m_adjustButton->tap()};
    const auto output = m_viewModel->transform(input);
    // The handlers can outlast the sheet, so they hold a guarded pointer, which turns null when
    // the sheet is deleted.
    QPointer<BVMarginLevelViewController> weak(this);
    // Closing this way runs neither completion.
    m_dissButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) dismissPanModal(weak, true);
    });
    output.pushAdjust.subscribe([weak](const rx::Unit&) {
        if (weak) weak->finish(weak->demoCompletion);
    }).disposed(m_viewModel->disposeBag());
    output.pushDeposit.subscribe([weak](const QString& state) {
        if (!weak) return;
        // Copied out first: the callback runs after the dismissal, when the sheet and its
        // `completion` member may be gone.
        const auto completion = weak->completion;
        weak->finish([completion, state] {
            if (completion) completion(state);
        });
    }).disposed(m_viewModel->disposeBag());
}

// Stacks the views up from the safe area's top edge. If that edge is at 600 and a button is 48
// high, the dismiss button starts at 552, the adjust button at 504, and the table ends at 494.
void BVMarginLevelViewController::viewDidLayoutSubviews() {
    const MarginLevelStyle& s = kMarginLevel;
    const QRectF b = view()->bounds();
    const double bottom = b.height() - bottomSafeAreaInset();
    const auto place = [&b, &s](kit::Button* button, double top) {
        // Rounded up so that a fraction of a point does not cut the title, and limited to the
        // sheet's width for long translations.
        const double width = std::min(b.width(), std::ceil(button->intrinsicContentSize().width()));
        button->setFrame({(b.width() - width) / 2, top, width, scaledToWidth(s.buttonHeight)});
    };
    place(m_dissButton, bottom - scaledToWidth(s.buttonHeight));
    place(m_adjustButton, bottom - scaledToWidth(2 * s.buttonHeight));
    m_tableView->setFrame({0, 0, b.width(), std::max(0.0, bottom - scaledToWidth(2 * s.buttonHeight) - kMarginTableGap)});
    // The header keeps 204 unless a language's longer texts need more: then it grows, and covers none.
    kit::View* header = m_tableView->tableHeaderView();
    const double height = header->sizeThatFits({screenWidth(), 0}).height();
    // Comparing first means an unchanged header is not handed to the table again on every layout
    // pass.
    if (header->frame().height() != height) {
        header->setFrame({0, 0, screenWidth(), height});
        m_tableView->setTableHeaderView(header);
    }
}

// The table holds plain pointers to `m_rows`, which is destroyed with the members right after this
// body. Clearing them here keeps a table that lives longer from calling into freed rows. Without a
// loaded view there is no table to detach.
BVMarginLevelViewController::~BVMarginLevelViewController() {
    if (!m_tableView) return;
    m_tableView->setDataSource(nullptr);
    m_tableView->setTableDelegate(nullptr);
}

// Closes the sheet, then runs `then`.
void BVMarginLevelViewController::finish(const std::function<void()>& then) {
    // `then` is captured by value because the reference may be dead by the time the dismissal
    // ends. It may also be empty, when the caller has set no completion.
    dismissPanModal(this, true, [then] {
        if (then) then();
    });
}

#include "moc_BVMarginLevelViewController.cpp"
