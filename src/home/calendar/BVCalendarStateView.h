#pragma once

#include "kit/View.h"

namespace kit {
class Image;
class Label;
} // namespace kit

// The effect tag of a published release: "up" in the rising colour, "slight" in grey, any other
// word in the falling colour, with the currency in its text (calendarEffectText).
class BVCalendarStateView : public kit::View {
    Q_OBJECT
public:
    explicit BVCalendarStateView(QWidget* parent = nullptr);
    void configure(const QString& direction, const QString& name);
    kit::Label* titleLabel() const { return m_titleLabel; }
    QSizeF intrinsicContentSize() const override;

private:
    kit::Label* m_titleLabel;
};

// The "待公布" pill of a release not yet published.
class BVCalendUnannouncedView : public kit::View {
    Q_OBJECT
public:
    explicit BVCalendUnannouncedView(QWidget* parent = nullptr);
    kit::Label* titleLabel() const { return m_titleLabel; }
    QSizeF intrinsicContentSize() const override;

private:
    kit::Label* m_titleLabel;
};

// The flag of an economy code of the calendar ("EMU" the euro area, "UK" Britain); the empty code
// shows the default flag ("AD").
kit::Image calendarFlag(const QString& countryCode);
