#pragma once

#include "kit/View.h"

namespace kit {
class Image;
class ImageView;
class Label;
} // namespace kit

// The effect tag of a published release, a capsule with a label and a hint icon: "up" in the
// user's rising colour, "slight" in grey, any other word in the user's falling colour, with the
// currency in its text (calendarEffectText). The colours are read at each configure. A tap opens
// the calendar's disclaimer over the tag's screen.
class BVCalendarStateView : public kit::View {
    Q_OBJECT
public:
    explicit BVCalendarStateView(QWidget* parent = nullptr);
    void configure(const QString& direction, const QString& name);
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::ImageView* iconView() const { return m_icon; }
    QSizeF intrinsicContentSize() const override;
    void statementAction();

protected:
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
    kit::ImageView* m_icon;
};

// The "待公布" pill of a release not yet published: a thin border and the text in the theme's text
// colour.
class BVCalendUnannouncedView : public kit::View {
    Q_OBJECT
public:
    explicit BVCalendUnannouncedView(QWidget* parent = nullptr);
    kit::Label* titleLabel() const { return m_titleLabel; }
    QSizeF intrinsicContentSize() const override;

private:
    kit::Label* m_titleLabel;
};

// The flag of an economy code of the calendar ("EMU" the euro area, "UK" Britain); an empty or
// unknown code has no flag, so a reused row never keeps the previous row's.
kit::Image calendarFlag(const QString& countryCode);
// The flag a row shows until it is configured ("AD").
kit::Image calendarPlaceholderFlag();
