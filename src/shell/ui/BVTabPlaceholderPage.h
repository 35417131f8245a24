#pragma once

#include "kit/View.h"

namespace kit { class Label; }

// A tab whose screen this build does not have yet: the themed page with the tab's title.
class BVTabPlaceholderPage : public kit::View {
    Q_OBJECT
public:
    explicit BVTabPlaceholderPage(const QString& title, QWidget* parent = nullptr);

protected:
    void layoutSubviews() override;

private:
    kit::View* m_bar;
    kit::Label* m_title;
};
