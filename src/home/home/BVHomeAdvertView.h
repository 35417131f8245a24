#pragma once

#include "foundation/models/home/BVAdvertModel.h"
#include "kit/View.h"

#include <QList>
#include <functional>
#include <memory>

namespace kit { class Button; }

// The home page's advert carousel: the adverts that may still show on this device (each counted
// once per list it arrives in, under "HomeAdvert" and its id), a tap opens its page, and a close
// button asks the header to take it away.
class BVHomeAdvertView : public kit::View {
    Q_OBJECT
public:
    explicit BVHomeAdvertView(QWidget* parent = nullptr);
    ~BVHomeAdvertView() override;
    // Replaces the list with the adverts of `adverts` that may still show.
    void configure(const QList<BVAdvertModel>& adverts);
    const QList<BVAdvertModel>& advertList() const;
    void tapItem(int index);
    std::function<void()> onClose;
    kit::Button* closeButton() const;
    void layoutSubviews() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
