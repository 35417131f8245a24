#include "positions/detail/BVPLExplainViewController.h"

#include "foundation/formatting/NumberText.h"
#include "positions/detail/BVPositionDetailRowParts.h"

#include <QDebug>
#include <QMetaObject>
#include <QPointer>

BVPLExplainViewController::BVPLExplainViewController(QObject* parent) : BVFormulaSheetViewController(556, true, parent) {}

BVPLExplainViewController::~BVPLExplainViewController() { qDebug().noquote() << "BVPLExplainViewController deinit"; }

void BVPLExplainViewController::reloadValues(const QList<BVPLExplainModel>& values) {
    QPointer<BVPLExplainViewController> weak(this);
    QMetaObject::invokeMethod(
        this, [weak, values] {
            if (weak) weak->setValues(values);
        },
        Qt::QueuedConnection);
}

QColor BVPLExplainViewController::resultColor(const QString& value) const {
    QString number = value;
    number.remove(QLatin1Char('$'));
    return detailProfitColor(parsedDouble(number).value_or(0));
}

#include "moc_BVPLExplainViewController.cpp"
