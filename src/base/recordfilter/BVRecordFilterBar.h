#pragma once

#include "kit/View.h"

#include <QList>

namespace kit { class Button; }

// A record list's row of drop-down filter buttons. A selected button's panel is open; taps pass
// at most once per 500 ms (the first at once, the latest when the period ends). A tap on the
// selected button closes its panel (animated); a tap on another button while one is open switches
// panels (not animated) and the bar stays open; a tap on a closed bar opens (animated). What to
// open is the subclass's: it hears each passed tap in filterButtonTapped().
class BVRecordFilterBar : public kit::View {
    Q_OBJECT
public:
    // `followsTheme` false keeps the buttons' normal look of the theme at creation.
    explicit BVRecordFilterBar(bool followsTheme = true, QWidget* parent = nullptr);

    bool isOpen = false;
    const QList<kit::Button*>& filterButtons() const { return m_buttons; }
    // What a tap that passed the throttle does to `button`.
    void tapped(kit::Button* button);
    // Every button deselected; no panel open.
    void closeAll();
    // A panel closed itself: its button shows `title` when there is one and the bar closes.
    void panelClosed(kit::Button* button, const QString& title);

protected:
    // Adds a button titled with the source text `title`: regular 13, accent when selected, the
    // arrow right of the title in every language or, with `m_arrowFollowsReading`, after the title
    // in the reading direction of the interface language at creation (left of it right to left).
    kit::Button* addFilterButton(const QString& title);
    virtual void filterButtonTapped(int index, bool animated) = 0;
    bool m_arrowFollowsReading = false;
    // The layout of the record bars: `leading` 24 in from the leading edge, its content at the start,
    // `centred` in the middle and, when given, `trailing` 24 in from the trailing edge, its content at
    // the end; each a third of the screen less 48 wide (design lengths).
    void layoutLeadingAndCentred(kit::Button* leading, kit::Button* centred, kit::Button* trailing = nullptr);
    // Puts a button's content at one end of its frame: the room it does not need goes to the other side.
    static void alignButtonContent(kit::Button* button, bool toLeft);

private:
    void applyNormalLook(int themeIndex);
    QList<kit::Button*> m_buttons;
    bool m_followsTheme;
};
