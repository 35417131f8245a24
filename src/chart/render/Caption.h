#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// One coloured text of a pane's caption row, e.g. "MA5:1.2345".
struct Caption {
    QString text;
    QFont font;
    QColor color;
    friend bool operator==(const Caption&, const Caption&) = default;
};
