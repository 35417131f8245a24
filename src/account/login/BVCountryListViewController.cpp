/*
 * Builds a country picker sheet: a top bar with a search field, and below it two tables filling
 * the same area, one for the sectioned list and one for search results. Typed text goes into the
 * view model's transform, whose outputs return as sections, index titles, found countries and a
 * flag that hides the search table. Each table reads its rows from a BVCountryRows object held in
 * Lists, so new data is stored there first and the table reloaded after. A tap in either table
 * runs one shared handler that publishes the country and then dismisses the sheet.
 */
#include "account/login/BVCountryListViewController.h"

#include "account/login/BVCountryIndexBar.h"
#include "account/login/BVCountryViewModel.h"
#include "account/login/BVLoginForm.h"
#include "account/login/BVLoginPhoneNumberView.h"
#include "account/palette/AccountPalette.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "base/button/BVSheetButton.h"
#include "foundation/formatting/CountryFlag.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the country sheet, scaled where they are used.
struct CountryListStyle {
    // A country row
    double rowHeight = 50;
    double rowFont = Design::bodyFont;
    double flagSide = 16;
    double flagLeading = 16;
    double textGap = 8;       // after the flag and after the name
    double lineInset = 16;    // the separator from the row's leading edge
    // Twice lineInset, which gives the separator equal margins at both ends; change the two values
    // together.
    double lineInsets = 32;   // the separator from both edges together
    // A section header
    double headerHeight = 40;
    double headerFont = Design::subtitleFont;
    double headerLeading = 19;
    // The top bar
    double topHeight = 98;
    double titleFont = Design::subtitleFont;
    double titleTop = 16;
    double closeInset = 16;
    double closeSide = 24;
    double searchInset = 16;
    // The heights add up inside topHeight: 16 above the title, 20 below it and 36 for the search
    // box make 72, which leaves 26 of the 98 for the title's own height and the space under the
    // box.
    double searchTop = 20;    // under the title
    double searchHeight = 36;
    double queryFont = Design::bodyFont;
    double iconLeading = 10;
    double iconSide = 16;
    double queryGap = 10;     // between the icon and the field
    double queryTrailing = 12;
    // The index bar: its width, and a letter's height
    double indexWidth = 30;
    double indexHeight = 16;
};
constexpr CountryListStyle kCountryList{};
// Lengths that are not scaled.
constexpr double kCloseCornerRadius = 12;
constexpr double kSearchCornerRadius = 10;

// One country: flag, name and dialling code; accent blue when it is the caller's.
class BVCountryTableViewCell : public kit::TableViewCell {
public:
    BVCountryTableViewCell() : m_flag(new kit::ImageView), m_name(new kit::Label), m_number(new kit::Label), m_line(new kit::View) {
        setSelectionStyle(kit::CellSelectionStyle::None);
        kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
        for (kit::View* v : std::initializer_list<kit::View*>{m_flag, m_name, m_number, m_line}) contentView()->addSubview(v);
        kit::themeBackgroundColor(m_line, GlobalPicker::themeRowSeparator());
        // restyle() copies plain colour values into the labels, and those do not follow a theme
        // change by themselves, so the binding runs it again.
        kit::Theme::bind(this, QStringLiteral("rowColour"), [this](int) { restyle(); });
    }
    // Cells are reused for other countries, so every field that depends on the model, the mark
    // included, is set on each call. Leaving one out would show the value of the row that used the
    // cell before.
    void configure(const BVCountryModel& model, const QString& selectCode) {
        m_flag->setImage(countryFlag(model.countryCode));
        m_name->setText(model.countryName);
        m_number->setText(model.dialingCode);
        // An empty selectCode marks no row, not even one whose own code is empty. Otherwise the
        // codes must match exactly, including case: "FR" marks the row with "FR" but not one with
        // "fr".
        m_marked = !selectCode.isEmpty() && selectCode == model.countryCode;
        restyle();
    }
    // The caller's country in the accent colour, any other in the theme's text colour.
    void restyle() {
        const QColor colour = m_marked ? GlobalPicker::themeBlueColor() : GlobalPicker::themeTextPrimary().current();
        m_name->setTextColor(colour);
        m_number->setTextColor(colour);
    }
    void layoutSubviews() override {
        kit::TableViewCell::layoutSubviews();
        const double h = bounds().height();
        const auto& st = kCountryList;
        const double flag = scaledToWidth(st.flagSide);
        const QFont font = appFont(scaledToWidth(st.rowFont));
        // The fonts come before the measuring below, because the labels' intrinsic sizes depend on
        // them.
        m_name->setFont(font);
        m_number->setFont(font);
        // Flag, name and number from the leading edge: mirrored in a right-to-left language.
        const kit::LeadingPlacer place{bounds().width(), isInterfaceRightToLeft()};
        const double flagX = scaledToWidth(st.flagLeading);
        // With a scale of 1 and a row 50 high, the flag sits at x 16 and y (50 - 16) / 2 = 17. The
        // name then starts at 16 + 16 + 8 = 40, and the number 8 after the name's end.
        place(m_flag, {flagX, (h - flag) / 2, flag, flag});
        const QSizeF name = m_name->intrinsicContentSize();
        const double nameX = flagX + flag + scaledToWidth(st.textGap);
        place(m_name, {nameX, (h - name.height()) / 2, name.width(), name.height()});
        const QSizeF number = m_number->intrinsicContentSize();
        place(m_number, {nameX + name.width() + scaledToWidth(st.textGap), (h - number.height()) / 2, number.width(), number.height()});
        const double hairline = hairlineWidth();
        // Set without the placer: the margins are equal on both sides, so the frame is the same in
        // either reading direction. A row 375 wide at a scale of 1 gets a line from 16 to 359.
        m_line->setFrame({scaledToWidth(st.lineInset), h - hairline, bounds().width() - scaledToWidth(st.lineInsets), hairline});
    }

private:
    kit::ImageView* m_flag;
    kit::Label* m_name;
    kit::Label* m_number;
    kit::View* m_line;
    // Remembered from configure() so that a theme change can recolour the row without its model.
    bool m_marked = false;
};

// The rows of one of the two lists: sections, or the search results in one section.
class BVCountryRows : public kit::TableViewDataSource, public kit::TableViewDelegate {
public:
    // The table reads this list through the callbacks below, so replacing it must be followed by
    // reloadData(). Until then the table's index paths still belong to the old list, and at()
    // needs them in range.
    QList<BVCountrySection> sections;
    QString selectCode;
    // May be left empty, in which case a tap does nothing.
    std::function<void(const BVCountryModel&)> onSelect;
    bool showsHeaders = true;

    int numberOfSections(kit::TableView*) override { return int(sections.size()); }
    int numberOfRows(kit::TableView*, int section) override { return int(sections.at(section).items.size()); }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override {
        // The cast relies on makeCountryTable() registering this cell class under the same "cell"
        // identifier. Another class under that name would make it undefined behaviour.
        auto* cell = static_cast<BVCountryTableViewCell*>(table->dequeueReusableCell(QStringLiteral("cell"), path));
        cell->configure(sections.at(path.section).items.at(path.row), selectCode);
        return cell;
    }
    // The explicit zero goes with the null view from viewForHeader(), so the search results start
    // directly under the top bar.
    std::optional<double> heightForHeader(kit::TableView*, int) override {
        return showsHeaders ? std::optional<double>(scaledToWidth(kCountryList.headerHeight)) : std::optional<double>(0.0);
    }
    kit::View* viewForHeader(kit::TableView*, int section) override {
        if (!showsHeaders) return nullptr;
        auto* header = new kit::View;
        kit::themeBackgroundColor(header, GlobalPicker::themeBackgroundBase());
        auto* title = new kit::Label(sections.at(section).header);
        title->setFont(appFont(scaledToWidth(kCountryList.headerFont), kit::FontWeight::Medium));
        title->setTextColor(GlobalPicker::themeBlueColor());
        header->addSubview(title);
        title->makeConstraints([](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(kCountryList.headerLeading));
            make.centerY().equalToSuperview();
        });
        return header;
    }
    void didSelectRow(kit::TableView*, kit::IndexPath path) override {
        if (onSelect) onSelect(sections.at(path.section).items.at(path.row));
    }
};

// The table only borrows `rows`, as both data source and delegate. The caller keeps the object
// alive for as long as the table may call it, or detaches it first, as the controller's destructor
// does.
kit::TableView* makeCountryTable(BVCountryRows* rows) {
    auto* table = new kit::TableView;
    table->registerCell(QStringLiteral("cell"), [] { return new BVCountryTableViewCell; });
    table->setRowHeight(scaledToWidth(kCountryList.rowHeight));
    table->setSeparatorsVisible(false);
    kit::themeBackgroundColor(table, GlobalPicker::themeBackgroundBase());
    table->setDataSource(rows);
    table->setTableDelegate(rows);
    // The last rows clear the home indicator.
    auto* footer = new kit::View;
    footer->setFrame({0, 0, screenWidth(), bottomSafeAreaInset()});
    table->setTableFooterView(footer);
    return table;
}

} // namespace

// Defined here because BVCountryRows is local to this file; the header only declares the name. The
// unique_ptr to it therefore needs the controller's destructor in this file too, where the type is
// complete.
struct BVCountryListViewController::Lists {
    BVCountryRows main;
    BVCountryRows search;
};

// The row sources are created before either table exists and keep one heap address for the
// controller's life, so the plain pointers given to the tables stay valid.
BVCountryListViewController::BVCountryListViewController(QObject* parent)
    : BVBaseViewController<BVCountryViewModel>(parent), m_lists(std::make_unique<Lists>()) {}

// m_lists is destroyed right after this body, while the tables may live on in the view tree.
// Clearing both pointers first keeps a table from calling into freed row sources. A table that is
// already gone, or was never made because the view did not load, reads as null and is skipped.
BVCountryListViewController::~BVCountryListViewController() {
    for (kit::TableView* table : {m_table.data(), m_search.data()}) {
        if (!table) continue;
        table->setDataSource(nullptr);
        table->setTableDelegate(nullptr);
    }
}

BVPanModalFormHeight BVCountryListViewController::longForm() const { return BVPanModalFormHeight::belowTop(statusBarHeight()); }

// countryCode must be set before this runs: it is copied into both row sources here, and a later
// change would not reach them. The views come first, then the row sources and tables, and the
// subscriptions last, since a subscription may deliver a value at once and its handler uses the
// tables and the index bar.
void BVCountryListViewController::viewDidLoad() {
    BVBaseViewController<BVCountryViewModel>::viewDidLoad();
    // The sheet draws its own title and close button in the top bar below, so the inherited bar
    // would be a second one.
    xNavBar()->setHidden(true);
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundBase());
    kit::View* root = view();

    // The top bar: title, close button and the search field.
    auto* top = new kit::View;
    m_topView = top;
    kit::themeBackgroundColor(top, GlobalPicker::themeBackgroundBase());
    root->addSubview(top);
    top->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.height().equalTo(scaledToWidth(kCountryList.topHeight));
    });
    auto* title = new kit::Label(sys::localized(QStringLiteral("选择国家/地区")));
    m_titleLabel = title;
    title->setFont(appFont(scaledToWidth(kCountryList.titleFont), kit::FontWeight::Medium));
    kit::themeTextColor(title, GlobalPicker::themeTextPrimary());
    auto* close = makeSheetCloseButton();
    close->setCornerRadius(kCloseCornerRadius);
    close->setClipsToBounds(true);
    m_closeButton = close;
    auto* searchBox = new kit::View;
    m_searchBox = searchBox;
    kit::themeBackgroundColor(searchBox, GlobalPicker::themeBackgroundInset());
    searchBox->setCornerRadius(kSearchCornerRadius);
    searchBox->setClipsToBounds(true);
    m_query = new kit::TextField;
    m_query->setFont(appFont(scaledToWidth(kCountryList.queryFont), kit::FontWeight::Medium));
    kit::themeTextColor(m_query, GlobalPicker::themeTextPrimary());
    m_query->setPlaceholder(sys::localized(QStringLiteral("搜索")));
    m_query->setPlaceholderFont(appFont(scaledToWidth(kCountryList.queryFont)));  // regular, unlike the typed search
    // The placeholder takes a plain colour, so it is set again by theme index on each change. The
    // lambda holds the field itself rather than the controller, and the binding belongs to that
    // same field.
    kit::Theme::bind(m_query, QStringLiteral("placeholderColor"),
                     [query = m_query](int index) { query->setPlaceholderColor(GlobalPicker::themeTextPlaceholder().at(index)); });
    m_query->setClearButtonMode(kit::ViewMode::WhileEditing);
    m_searchIcon = new kit::ImageView;
    kit::themeImage(m_searchIcon, kit::ImagePicker{QStringLiteral("country_search_lt"), QStringLiteral("country_search")});
    // The views join their parents before any constraint is made, because the constraints below
    // refer to the superview and to sibling anchors.
    for (kit::View* v : std::initializer_list<kit::View*>{title, close, searchBox}) top->addSubview(v);
    searchBox->addSubview(m_searchIcon);
    searchBox->addSubview(m_query);
    const auto& st = kCountryList;
    title->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(st.titleTop));
        make.centerX().equalToSuperview();
    });
    close->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.closeInset));
        make.centerY().equalTo(title);
        make.width().height().equalTo(scaledToWidth(st.closeSide));
    });
    searchBox->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(st.searchInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.searchInset));
        // Hangs from the title's bottom edge rather than from the bar, so a taller title font
        // pushes the search box down.
        make.top().equalTo(title->anchors().bottom()).offset(scaledToWidth(st.searchTop));
        make.height().equalTo(scaledToWidth(st.searchHeight));
    });
    m_searchIcon->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(st.iconLeading));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(st.iconSide));
    });
    m_query->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.leading().equalTo(m_searchIcon->anchors().trailing()).offset(scaledToWidth(st.queryGap));
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.queryTrailing));
    });

    // The handlers below are stored in views, row sources and subscriptions. They hold the
    // controller weakly, so they neither keep it alive nor touch it once it is destroyed.
    QPointer<BVCountryListViewController> weak(this);
    // Shared by both tables. The country is sent before the dismissal starts, so subscribers
    // receive it while the sheet is still up.
    const auto select = [weak](const BVCountryModel& c) {
        if (!weak) return;
        weak->countrySelectResult.onNext(c);
        dismissPanModal(weak, true);
    };
    m_lists->main.selectCode = countryCode;
    m_lists->search.selectCode = countryCode;
    // Search results form a single section with an empty header, so there is no title to show.
    m_lists->search.showsHeaders = false;
    m_lists->main.onSelect = select;
    m_lists->search.onSelect = select;
    m_table = makeCountryTable(&m_lists->main);
    m_search = makeCountryTable(&m_lists->search);
    m_indexBar = new BVCountryIndexBar;
    // The order sets the stacking: the index bar lies over the main table, and the search table
    // over both. Showing the search table is therefore enough to cover the list and its letters;
    // nothing else has to be hidden.
    for (kit::View* v : std::initializer_list<kit::View*>{m_table.data(), m_indexBar, m_search.data()}) root->addSubview(v);
    for (kit::View* list : {static_cast<kit::View*>(m_table.data()), static_cast<kit::View*>(m_search.data())})
        list->makeConstraints([&](kit::ConstraintMaker& make) {
            make.top().equalTo(top->anchors().bottom());
            make.leading().trailing().bottom().equalToSuperview();
        });
    // The height here is one letter's, a placeholder until the index titles arrive and the
    // subscription below replaces it.
    m_indexBar->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview();
        make.width().equalTo(scaledToWidth(st.indexWidth));
        make.centerY().equalToSuperview();
        make.height().equalTo(scaledToWidth(st.indexHeight));
    });
    // The bar's index is used directly as the section number. That holds because the titles are
    // taken one for one from the sections: with A, B and D present, D is index 2 and section 2.
    // Row 0 exists in each section because groupCountries() leaves empty ones out.
    m_indexBar->didSelectIndex = [weak](int index, const QString&) {
        if (weak) weak->m_table->scrollToRow({index, 0}, kit::ScrollPosition::Top, false);
    };

    rx::DisposeBag& bag = viewModel().disposeBag();
    bag.insert(close->tap().subscribe([weak](const rx::Unit&) { if (weak) dismissPanModal(weak, true); }));
    // The two selection inputs never emit, because taps go through `select` straight to this
    // controller's countrySelectResult. The output of the same name therefore stays silent here
    // and is not subscribed.
    const auto out = viewModel().transform({m_query->textValues(), rx::never<BVCountryModel>(), rx::never<BVCountryModel>()});
    // transform() starts the query with an empty string, so this delivers true on subscription and
    // the search table begins hidden. Typing shows it, and clearing the field hides it again.
    bag.insert(out.searchViewTsHidden.subscribe([weak](bool hidden) { if (weak) weak->m_search->setHidden(hidden); }));
    bag.insert(out.defaultIndexs.subscribe([weak](const QStringList& titles) {
        if (!weak) return;
        // The bar grows with its titles, so 20 titles give it 20 times sectionHeight(). Being
        // centred vertically, it expands equally up and down.
        weak->m_indexBar->updateConstraints([&](kit::ConstraintMaker& make) {
            make.height().equalTo(weak->m_indexBar->sectionHeight() * double(titles.size()));
        });
        weak->m_indexBar->setIndexes(titles);
    }));
    bag.insert(out.sectionsList.subscribe([weak](const QList<BVCountrySection>& sections) {
        if (!weak) return;
        // Stored before the reload, since reloadData() makes the table ask the row source for its
        // counts and cells.
        weak->m_lists->main.sections = sections;
        weak->m_table->reloadData();
    }));
    bag.insert(out.searchResultCountries.subscribe([weak](const QList<BVCountryModel>& found) {
        if (!weak) return;
        // The flat result is wrapped in one section because the row source only knows sections. No
        // match gives one section with no rows, which shows as an empty table.
        weak->m_lists->search.sections = {BVCountrySection{QString(), found}};
        weak->m_search->reloadData();
    }));
}

// A new width (rotation) scales the top bar, its title and its three places again.
void BVCountryListViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVCountryViewModel>::viewDidLayoutSubviews();
    // A layout pass can come before viewDidLoad() has built the top bar; there is nothing to scale
    // then.
    if (!m_topView) return;
    const double width = view()->bounds().width();
    // Changing constraints causes further layout passes. The width is compared and stored before
    // the updates, so such a pass stops here instead of starting the same work again. The stored
    // width begins at 0, so the first real width always goes through.
    if (width == m_scaledForWidth) return;
    m_scaledForWidth = width;
    const auto& st = kCountryList;
    // Each update names a constraint that viewDidLoad() already made and only changes its
    // constant. A constraint added there with a scaled length in the top bar's outer layout needs
    // its counterpart here.
    m_topView->updateConstraints([&](kit::ConstraintMaker& make) { make.height().equalTo(scaledToWidth(st.topHeight)); });
    m_titleLabel->setFont(appFont(scaledToWidth(st.titleFont), kit::FontWeight::Medium));
    m_titleLabel->updateConstraints([&](kit::ConstraintMaker& make) { make.top().equalToSuperview().offset(scaledToWidth(st.titleTop)); });
    m_closeButton->updateConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.closeInset));
        make.width().height().equalTo(scaledToWidth(st.closeSide));
    });
    m_searchBox->updateConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(st.searchInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.searchInset));
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(st.searchTop));
        make.height().equalTo(scaledToWidth(st.searchHeight));
    });
}

#include "moc_BVCountryListViewController.cpp"
