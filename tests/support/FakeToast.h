#pragma once

#include "base/alert/BVToastService.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace bvtest {

// The toasts a test's code showed, in order, with their styles.
class FakeToast final : public BVToastService {
public:
    QList<std::pair<unsigned, QString>> shown;
    QStringList held;  // held toasts not yet released

    void show(unsigned style, const QString& text) override { shown.append({style, text}); }
    void hold(unsigned style, const QString& text) override {
        shown.append({style, text});
        held.append(text);
    }
    void release(const QString& text) override { held.removeOne(text); }
    QStringList texts() const {
        QStringList out;
        for (const auto& toast : shown) out.append(toast.second);
        return out;
    }
};

} // namespace bvtest
