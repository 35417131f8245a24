#pragma once

#include "kit/View.h"
#include "rx/BehaviorRelay.h"

#include <QStringList>
#include <memory>
#include <optional>

namespace kit {
class Label;
class ScrollView;
class Stepper;
class TextField;
}
class BVTradeNumbersViewModel;
class BVTradeTipView;

class BVTradeSelectCollectionViewCell;

// The lots input: a field cleaned as typed, a stepper in steps of the minimum volume, a strip of
// presets, and the allowed range in a bubble while the field is edited. Publishes the volume.
class BVTradeNumbersView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeNumbersView(QWidget* parent = nullptr);
    ~BVTradeNumbersView() override;

    rx::BehaviorRelay<QString> finalNumberValue{QString()};
    rx::BehaviorRelay<QStringList> defaultList{QStringList()};
    rx::BehaviorRelay<QString> minValue{QString()};
    rx::BehaviorRelay<QString> maxValue{QString()};
    rx::BehaviorRelay<QString> manuaValue{QStringLiteral("0.01")};
    rx::BehaviorRelay<QString> selectInput{QString()};
    rx::BehaviorRelay<int> selectIndex{100};

    // Setters of the screen.
    void lotValue(const QString& value);
    void unitText(const QString& unit);
    void unitNumText(const QString& text);
    void minAndMax(const QString& minimum, const QString& maximum);
    void quickPickList(const QStringList& presets);

    kit::TextField* editTextField() const { return m_field; }
    kit::Stepper* stepper() const { return m_stepper; }
    BVTradeTipView* tipView() const { return m_tip; }
    double stepUnit() const { return m_stepUnit; }
    kit::ScrollView* quickPickStrip() const { return m_strip; }
    kit::View* quickPickCell(int index) const;

    // The field's and the strip's events as the user causes them.
    void textChanged();
    void beginEditing();
    void finishEditing();
    void pickPreset(int index);

protected:
    void layoutSubviews() override;

private:
    void reloadStrip();
    void placeQuickPicks();

    std::shared_ptr<BVTradeNumbersViewModel> m_viewModel;
    kit::Label* m_title = nullptr;
    kit::Label* m_unitNum = nullptr;
    kit::TextField* m_field = nullptr;
    kit::Stepper* m_stepper = nullptr;
    kit::ScrollView* m_strip = nullptr;
    BVTradeTipView* m_tip = nullptr;
    std::vector<BVTradeSelectCollectionViewCell*> m_cells;
    bool m_acceptsSeparator = false;
    int m_places = 0;
    double m_stepUnit = 0.01;
    int m_stepPlaces = 2;
    double m_presetScreenWidth = 0;  // the screen width the presets were sized for
};
