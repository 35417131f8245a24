#pragma once

#include "kit/Font.h"
#include "kit/View.h"
#include "kit/scroll/NestedScrollParent.h"

#include <QColor>

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BVSegmentedIndicatorLineView;
class BVSegmentedListContainerView;
namespace rx {
class DisposeBag;
}
namespace kit {
class Button;
class Label;
class ScrollView;
} // namespace kit

// A row of titles with a line under the selected one. A tap selects a title and reports it.
class BVPagingTitleBar : public kit::View {
    Q_OBJECT
public:
    explicit BVPagingTitleBar(QWidget* parent = nullptr);
    ~BVPagingTitleBar() override;

    void setTitles(const QStringList& titles);
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    // Scaled design sizes of the titles (regular and selected medium) and the gap between them.
    void setTitleFontSize(double size);
    void setItemSpacing(double spacing);
    // The design room before the first title and after the last (16 unless set).
    void setSideInset(double inset);
    // The titles share the bar's width in equal parts, each centred and wrapped on up to
    // `maximumLines` lines clear of its part's sides, all at one size (0: each as wide as its one
    // line, the default).
    void setEqualItemLines(int maximumLines);
    // A count badge after each title: a pill in the accent colour when its title is selected, grey
    // otherwise; -1 (or no entry) shows none, 0 shows "0".
    void setNumbers(const std::vector<int>& numbers);
    const std::vector<int>& numbers() const { return m_numbers; }
    kit::Label* badge(int index) const;
    // The badge's text for a count; without one, the count in decimal digits.
    void setNumberFormatter(std::function<QString(int number)> formatter);
    // Zoomed titles: each drawn from the title font at `selectedScale` times its size, scaled down
    // to the others' size, so that the selected one stands `selectedScale` times larger (part way
    // between two titles while the pages are swiped). Off by default; titles in equal parts keep
    // their size.
    void setTitleZoom(bool enabled, double selectedScale);
    // The scale a title is drawn at: 1 without zoom.
    double titleScale(int index) const;
    // Mask mode: every title in the normal colour, and the part of each title that lies over the
    // selection mark in the selected colour (a copy of the title clipped to the mark's span). Off
    // by default.
    void setTitleMask(bool enabled);
    kit::Label* maskTitleLabel(int index) const;
    kit::Button* titleButton(int index) const { return index >= 0 && index < int(m_buttons.size()) ? m_buttons[size_t(index)] : nullptr; }
    // The selected title's colour and weight; without a colour it keeps the others' colour, fully
    // opaque.
    void setSelectedStyle(const QColor& color, kit::FontWeight weight);
    // How far the bar's own line stands above the bar's bottom, in points, when the titles are not
    // in equal parts; without it the line sits 12 below the bar's middle.
    void setLineBottomOffset(double offset);
    std::function<void(int index)> onSelect;
    // Puts `line` (its width, colour and swipe style its own) under the selected title in place of
    // the bar's own line; it follows the pages' swipes (followSwipe).
    void setLineIndicator(BVSegmentedIndicatorLineView* line);
    BVSegmentedIndicatorLineView* lineIndicator() const { return m_line; }
    // Where the pages are, in pages from the first (1.5: half way from the second to the third).
    void followSwipe(double position);
    // On: the titles keep their gap and insets and scroll sideways when they are wider than the
    // bar (the selected one scrolled into view); narrower, the spare width widens the gaps
    // between them. Off (the default): too wide, gaps and insets close up.
    void setScrollsTitles(bool on);
    // Scrolling, a row narrower than the bar keeps its gaps and starts at the leading inset
    // instead of spreading over the width (the default spreads).
    void setSpreadsTitles(bool on);
    kit::ScrollView* titleScrollView() const { return m_strip; }
    // The titles not selected, in place of the bar's own; during a swipe the two titles it moves
    // between blend from one colour to the other.
    void setNormalColor(const QColor& color);

    void layoutSubviews() override;
    // As wide as the titles with their insets.
    QSizeF intrinsicContentSize() const override;

private:
    void restyle();
    // A length the bar's size depends on: set, then measured and laid out again.
    void setMeasure(double& field, double value);
    bool zooms() const;
    void applyZoom();
    void placeMasks();
    // How far title `index` is selected: 1 for the selected title, 0 for the others, and the share
    // of the way while the pages move between it and its neighbour.
    double selectedness(int index) const;
    // What the titles, badges and lines sit in: the scrolling strip, or the bar itself.
    kit::View* host();
    void revealSelected();
    void blendTitles();
    kit::ScrollView* m_strip = nullptr;
    bool m_revealPending = true;
    bool m_spreads = true;
    QColor m_normalColor;
    std::vector<kit::Button*> m_buttons;
    std::function<QString(int)> m_numberFormatter;
    bool m_zoom = false;
    double m_zoomScale = 1;
    bool m_mask = false;
    std::vector<kit::View*> m_maskClips;  // each holds its title's mask label
    std::vector<kit::Label*> m_maskLabels;
    std::vector<kit::Label*> m_badges;
    std::vector<int> m_numbers;
    kit::View* m_indicator;
    BVSegmentedIndicatorLineView* m_line = nullptr;
    double m_swipe = 0;
    void placeLine();
    std::unique_ptr<rx::DisposeBag> m_taps;
    int m_selected = 0;
    double m_fontSize = 16;
    double m_spacing = 16;
    double m_sideInset = 16;
    int m_equalLines = 0;
    double m_styledScale = 0;  // the scale the fonts were last set at
    QColor m_selectedColor;
    kit::FontWeight m_selectedWeight = kit::FontWeight::Medium;
    std::optional<double> m_lineBottom;
};

// One side of a drag the paging list is asked to share: the view the gesture belongs to, and
// whether it is a drag (a pan) rather than a tap or a press.
struct BVPagingGesture {
    const QObject* view = nullptr;
    bool isPan = true;
};

// The paging list container: a header on top, a title bar, and beneath it the pages side by
// side, each a vertical list of its own. Tapping a title pages there; paging selects the title.
// Screens that list by category (the market page, the watchlist, the add screen) share it.
// The header scrolls away: a drag up in any page's list first moves header and titles up until
// the titles reach the top, where they stay; a drag down brings the header back once the list is
// at its start, and only then does the list itself pull past its start (its own refresh). A
// paging list inside another one's page shares the drags with the outer one's header too.
class BVPagingListView : public kit::View, public kit::NestedScrollParent {
    Q_OBJECT
public:
    explicit BVPagingListView(QWidget* parent = nullptr);
    ~BVPagingListView() override;

    // A view above the titles, `height` points high (0 removes it).
    void setHeaderView(kit::View* header, double height);
    // The titles; another view may take them in (titleBarHeight 0 then), and places them itself.
    BVPagingTitleBar* titleBar() const { return m_titleBar; }
    // The titles and their pages, in order; the first is selected.
    void setPages(const QStringList& titles, const std::vector<kit::View*>& pages);
    int selectedIndex() const;
    void selectIndex(int index, bool animated);
    kit::ScrollView* pageScrollView() const;
    // What holds the pages side by side, under the titles.
    kit::View* pagesView() const;
    // How far the header has scrolled away, 0 to its height.
    double headerOffset() const { return m_headerOffset; }
    void setHeaderOffset(double offset);
    // Told whenever the header moves, with how far it has scrolled away.
    std::function<void(double offset)> onHeaderOffset;
    // Told each time another page becomes the selected one, as the change starts.
    std::function<void(int index)> onSelect;
    // Told when a page comes into view, also part way through a swipe.
    std::function<void(int index)> onPageAppear;
    double titleBarHeight = 44;
    // Whether a title tap slides the pages over to its page or shows it at once.
    bool animatesTitleTaps = true;
    // Off: the header holds still and the lists scroll alone.
    bool headerScrollEnabled = true;
    // On: the pages out of view stay hidden while the pages rest and show as a swipe or a slide
    // brings them in, so that showing or hiding the list goes through the widgets of the page on
    // screen alone rather than of every page. Off (the default): every page stays shown.
    void setHidesPagesOutOfView(bool on);
    // Asked before the drag of a scroller inside moves the header: whether the header's vertical
    // scrolling (`main`, this view's) may go along with that drag (`other`). Refused, the scroller
    // keeps the whole move. Unset: every drag inside is shared.
    std::function<bool(const BVPagingGesture& main, const BVPagingGesture& other)> shouldRecognizeSimultaneously;

    void layoutSubviews() override;
    double nestedPreScroll(kit::ScrollView* list, double delta, double pastStart) override;

private:
    struct Events;
    double ownPreScroll(double delta, double pastStart);
    void pageSettled();
    void pagesScrolled();
    // Shows the pages in view; `resting`, hides the others (with hidesPagesOutOfView).
    void showPagesInView(bool resting);
    void report(int index);
    kit::View* m_header = nullptr;
    double m_headerHeight = 0;
    double m_headerOffset = 0;
    int m_reported = -1;
    bool m_hidesPagesOutOfView = false;
    BVPagingTitleBar* m_titleBar;
    BVSegmentedListContainerView* m_container;
    std::unique_ptr<Events> m_events;
};
