/*
 * A bare root controller: the constructor sets the title first, because loadView() reads it to
 * build the page.
 */
#include "shell/ui/BVTabPlaceholderViewController.h"

#include "shell/ui/BVTabPlaceholderPage.h"

BVTabPlaceholderViewController::BVTabPlaceholderViewController(const QString& title, QObject* parent)
    : kit::ViewController(parent) {
    setTitle(title);
}

void BVTabPlaceholderViewController::loadView() { setView(new BVTabPlaceholderPage(title())); }

#include "moc_BVTabPlaceholderViewController.cpp"
