#pragma once

#include "kit/Geometry.h"
#include "kit/image/Image.h"

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kit {

// A picture that flows with the text as one character of it: `size` points, centred on the middle
// of the capitals of `alignFont` (the run's font when unset). It wraps with the text before it (it
// never starts a line alone) and follows the text's direction. With an action it can be tapped,
// within its frame grown by `tapOutsets` (points on each side).
struct TextAttachment {
    Image image;
    QSizeF size;
    std::optional<QFont> alignFont;
    Insets tapOutsets;
    std::function<void()> action;
};

enum class TextAlignment { Natural, Left, Center, Right, Justified };
enum class LineBreakMode { WordWrap, CharWrap, Clip, TruncateHead, TruncateTail, TruncateMiddle };

struct ParagraphStyle {
    TextAlignment alignment = TextAlignment::Natural;
    double lineSpacing = 0; // extra points between lines
    LineBreakMode lineBreakMode = LineBreakMode::WordWrap;
};

// Attributes of a run of text; unset ones fall back to the label's own.
struct TextAttributes {
    std::optional<QFont> font;
    std::optional<QColor> color;
    std::optional<QColor> backgroundColor;
    std::optional<bool> underline;
    std::optional<bool> strikethrough;
    std::optional<double> baselineOffset; // points, upwards
    std::optional<ParagraphStyle> paragraph; // taken from the first run that has one
    QString link;                            // tappable: reported with this value
    std::shared_ptr<const TextAttachment> attachment; // the run's one character is this picture

    void mergeFrom(const TextAttributes& other);
};

// Text with runs of attributes, the way rich labels are fed.
class AttributedText {
public:
    struct Run {
        int start = 0;
        int length = 0;
        TextAttributes attributes;
    };

    AttributedText() = default;
    AttributedText(const QString& text, const TextAttributes& attributes = {});

    AttributedText& append(const QString& text, const TextAttributes& attributes = {});
    AttributedText& append(const AttributedText& other);
    // Appends `attachment` as one character (a no-break space the picture is drawn over).
    AttributedText& appendAttachment(const TextAttachment& attachment, const TextAttributes& attributes = {});
    static constexpr QChar attachmentCharacter = QChar(0x00A0);

    const QString& string() const { return m_text; }
    int length() const { return int(m_text.size()); }
    bool isEmpty() const { return m_text.isEmpty(); }
    const std::vector<Run>& runs() const { return m_runs; }
    TextAttributes attributesAt(int index) const;
    std::optional<ParagraphStyle> paragraph() const;

private:
    QString m_text;
    std::vector<Run> m_runs;
};

} // namespace kit
