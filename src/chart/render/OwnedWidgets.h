#pragma once

#include <QPointer>
#include <QWidget>
#include <initializer_list>
#include <vector>

// The views a renderer owns: they live in the chart view while the renderer is set up, and are
// deleted with the renderer unless the chart view (their parent) deleted them first.
class OwnedWidgets {
public:
    OwnedWidgets() = default;
    void own(std::initializer_list<QWidget*> widgets) {
        for (QWidget* w : widgets) m_widgets.emplace_back(w);
    }
    ~OwnedWidgets() {
        for (auto& w : m_widgets) delete w.data();
    }
    OwnedWidgets(const OwnedWidgets&) = delete;
    OwnedWidgets& operator=(const OwnedWidgets&) = delete;

private:
    std::vector<QPointer<QWidget>> m_widgets;
};
