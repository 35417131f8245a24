#pragma once

#include "kit/alert/AlertController.h"

#include <QStringList>
#include <QVariant>

namespace rx {
template <class T> class Observable;
}

namespace kit {

// What one share left behind: the folder and the files written into it.
struct ShareRecord {
    QString folder;
    QStringList files;
    bool complete = false; // every item written
};

// Stands in for the system's share sheet: an action sheet listing what is shared, whose share
// action writes every item (QString texts, QImage or QPixmap pictures, QUrl links) into a new
// folder under "Shared" in the data folder and reports it, to the caller and app-wide.
class ShareSheet : public AlertController {
    Q_OBJECT
public:
    explicit ShareSheet(QVariantList items, QObject* parent = nullptr);
    ~ShareSheet() override;

    const QVariantList& items() const;
    // Once the sheet is gone: whether the items were shared (false: cancelled or not written).
    std::function<void(bool completed)> completion;

    // Writes the items now (what the share action does) and reports them.
    ShareRecord save();
    static rx::Observable<ShareRecord> saved();
    static QString folder();

private:
    QVariantList m_items;
};

} // namespace kit
