/*
 * Fixes the form to tablet and leaves layout, height and buttons to the base class; the destructor
 * adds only a debug line.
 */
#include "positions/closing/BVCloseAllAffirmAlertIpadViewController.h"

#include <QDebug>

BVCloseAllAffirmAlertIpadViewController::BVCloseAllAffirmAlertIpadViewController(QObject* parent)
    : BVCloseAllAffirmAlertViewController(Form::tablet, parent) {}

BVCloseAllAffirmAlertIpadViewController::~BVCloseAllAffirmAlertIpadViewController() {
    qDebug().noquote() << "BVCloseAllAffirmAlertIpadViewController deinit";
}

#include "moc_BVCloseAllAffirmAlertIpadViewController.cpp"
