#include "kit/text/AttributedText.h"

namespace kit {

void TextAttributes::mergeFrom(const TextAttributes& o) {
    if (o.font) font = o.font;
    if (o.color) color = o.color;
    if (o.backgroundColor) backgroundColor = o.backgroundColor;
    if (o.underline) underline = o.underline;
    if (o.strikethrough) strikethrough = o.strikethrough;
    if (o.baselineOffset) baselineOffset = o.baselineOffset;
    if (o.paragraph) paragraph = o.paragraph;
    if (!o.link.isEmpty()) link = o.link;
    if (o.attachment) attachment = o.attachment;
}

AttributedText::AttributedText(const QString& text, const TextAttributes& attributes) { append(text, attributes); }

AttributedText& AttributedText::append(const QString& text, const TextAttributes& attributes) {
    m_runs.push_back({int(m_text.size()), int(text.size()), attributes});
    m_text += text;
    return *this;
}

AttributedText& AttributedText::append(const AttributedText& other) {
    const int offset = int(m_text.size());
    m_text += other.m_text;
    for (Run r : other.m_runs) {
        r.start += offset;
        m_runs.push_back(r);
    }
    return *this;
}

AttributedText& AttributedText::appendAttachment(const TextAttachment& attachment, const TextAttributes& attributes) {
    TextAttributes a = attributes;
    a.attachment = std::make_shared<const TextAttachment>(attachment);
    return append(QString(attachmentCharacter), a);
}

TextAttributes AttributedText::attributesAt(int index) const {
    TextAttributes a;
    for (const Run& r : m_runs)
        if (index >= r.start && index < r.start + r.length) a.mergeFrom(r.attributes);
    return a;
}

std::optional<ParagraphStyle> AttributedText::paragraph() const {
    for (const Run& r : m_runs)
        if (r.attributes.paragraph) return r.attributes.paragraph;
    return std::nullopt;
}

} // namespace kit
