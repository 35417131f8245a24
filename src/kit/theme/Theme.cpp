#include "kit/theme/Theme.h"

#include "kit/Color.h"
#include "kit/View.h"
#include "sys/NotificationCenter.h"

#include <QObject>
#include <map>

namespace kit {

namespace {

struct Registry {
    int index = 0;
    std::map<std::pair<QObject*, QString>, std::function<void(int)>> bindings;
    std::map<QObject*, QMetaObject::Connection> watched;
};

Registry& registry() {
    static Registry r;
    return r;
}

} // namespace

const QString Theme::updateNotification = QStringLiteral("ThemeUpdateNotification");

ColorPicker ColorPicker::hex(std::initializer_list<const char*> texts) {
    std::vector<QColor> colors;
    for (const char* t : texts) colors.push_back(hexColor(QString::fromLatin1(t)));
    return ColorPicker(std::move(colors));
}

QColor ColorPicker::at(int index) const {
    if (m_colors.empty()) return {};
    return m_colors[size_t(std::clamp(index, 0, int(m_colors.size()) - 1))];
}

QColor ColorPicker::current() const { return at(Theme::index()); }

ColorPicker ColorPicker::withAlpha(double alpha) const {
    std::vector<QColor> list;
    for (QColor c : m_colors) list.push_back(kit::withAlpha(c, alpha));
    return ColorPicker(std::move(list));
}

QString ImagePicker::nameAt(int index) const {
    if (m_names.empty()) return {};
    return m_names[size_t(std::clamp(index, 0, int(m_names.size()) - 1))];
}

int Theme::index() { return registry().index; }

void Theme::setIndex(int index) {
    Registry& r = registry();
    r.index = index;
    // Copies: an apply may bind or unbind.
    auto bindings = r.bindings;
    for (auto& [key, apply] : bindings)
        if (r.bindings.contains(key)) apply(index);
    sys::NotificationCenter::defaultCenter().post(updateNotification, index);
}

void Theme::bind(QObject* owner, const QString& key, std::function<void(int)> apply) {
    Registry& r = registry();
    apply(r.index);
    r.bindings[{owner, key}] = std::move(apply);
    if (!r.watched.contains(owner)) {
        r.watched[owner] = QObject::connect(owner, &QObject::destroyed, [owner] {
            Registry& reg = registry();
            std::erase_if(reg.bindings, [owner](const auto& entry) { return entry.first.first == owner; });
            reg.watched.erase(owner);
        });
    }
}

void Theme::unbind(QObject* owner, const QString& key) { registry().bindings.erase({owner, key}); }

int Theme::bindingCount() { return int(registry().bindings.size()); }

void themeBackgroundColor(View* view, const ColorPicker& picker) {
    Theme::bind(view, QStringLiteral("backgroundColor"), [view, picker](int i) { view->setBackgroundColor(picker.at(i)); });
}

void themeBorderColor(View* view, const ColorPicker& picker) {
    Theme::bind(view, QStringLiteral("borderColor"), [view, picker](int i) { view->setBorderColor(picker.at(i)); });
}

} // namespace kit
