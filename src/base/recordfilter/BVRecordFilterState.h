#pragma once

#include "kit/View.h"

#include <QString>
#include <functional>
#include <optional>

// A drop-down filter panel under a record list's filter bar: its content slides down from above
// over a dimmed backdrop and back up. The list tells its panels apart by `name` and keeps at most
// one open. Every show calls willShow() as the panel appears; a tap on the backdrop calls backdropTapped(); every
// hide of an open panel calls hideBegan() once its slide has started and ends in didHide() (after its
// animation when animated).
class BVRecordFilterState : public kit::View {
    Q_OBJECT
public:
    BVRecordFilterState(const QString& name, double contentHeight, QWidget* parent = nullptr);

    QString name() const { return m_name; }
    kit::View* contentView() const { return m_contentView; }
    double contentHeight() const { return m_contentHeight; }
    void setContentHeight(double height);
    // How far above the panel's top the content waits while closed: its own height unless set.
    void setHiddenOffset(double offset);
    bool isOpen() const { return m_open; }

    void show(bool animated);
    void hide(bool animated);

    void layoutSubviews() override;

protected:
    virtual void willShow() {}
    virtual void backdropTapped() {}
    virtual void hideBegan() {}
    virtual void didHide() {}

private:
    void applyOpen(bool open);
    QString m_name;
    double m_contentHeight;
    std::optional<double> m_hiddenOffset;
    bool m_open = false;
    kit::View* m_contentView;
    kit::View* m_disView;
};
