#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>
#include <vector>

namespace kit {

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
