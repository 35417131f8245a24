#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// The rules of every whole-number parameter field: only the digits 0 to 9 are typed, each accepted
// keystroke is brought within [min, max] at once, deletions go through untouched until editing
// ends, and the end of editing trims the text, drops leading zeros and clamps it again (an empty
// text becomes min). Plus and minus step by one and check only the limit they move towards.
// A digit run too long for 64 bits counts as above max.
struct BVWholeNumberField {
    qint64 min = 1;
    qint64 max = 500;

    // "1~500": what an empty field shows.
    QString placeholder() const;

    // What a keystroke or paste replacing `length` characters from `start` of `text` with
    // `replacement` does.
    struct Typing {
        enum class Kind {
            letThrough, // a deletion: the field applies it itself; nobody is told
            refused,    // a character other than a digit, or a range outside the text
            replaced,   // the field shows `text` and the owner hears of it
        };
        Kind kind;
        QString text;
    };
    Typing typed(const QString& text, int start, int length, const QString& replacement) const;

    QString plus(const QString& text) const;
    QString minus(const QString& text) const;
    QString endEditing(const QString& text) const;

    // The text as a signed 64-bit decimal ("+" or "-" first allowed), or nothing.
    static std::optional<qint64> read(const QString& text);
};
