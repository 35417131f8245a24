#pragma once

#include "base/sheet/BVFormulaSheetViewController.h"

#include <QList>
#include <optional>

// How a profit figure is made up: its terms under the title `titleStr`, the result coloured by its
// sign. The sheet follows its terms' height. The opener keeps it and feeds it new terms whenever
// they change.
class BVPLExplainViewController : public BVFormulaSheetViewController {
    Q_OBJECT
public:
    explicit BVPLExplainViewController(QObject* parent = nullptr);
    ~BVPLExplainViewController() override;

    std::optional<QString> titleStr;
    // From any thread: the terms are taken on the main thread.
    void reloadValues(const QList<BVPLExplainModel>& values);

protected:
    QString titleText() const override { return titleStr.value_or(QString()); }
    QColor resultColor(const QString& value) const override;
    bool titleWraps() const override { return true; }
};
