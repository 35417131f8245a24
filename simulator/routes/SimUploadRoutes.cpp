// Image upload: one multipart part named "file", a PNG or JPEG picture labelled as what it is; the
// simulator keeps the image for the signed-in user and answers its address on its own origin,
// where only a session of that user can fetch it.
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"

#include <QRegularExpression>

namespace {

struct FilePart {
    QByteArray contentType;
    QByteArray data;
};

// Finds the part named "file" of a multipart/form-data body; nothing when the body is malformed.
std::optional<FilePart> filePart(const QByteArray& contentType, const QByteArray& body) {
    static const QRegularExpression boundaryPattern(QStringLiteral("boundary=\"?([^\";]+)\"?"));
    const auto match = boundaryPattern.match(QString::fromLatin1(contentType));
    if (!match.hasMatch()) return std::nullopt;
    const QByteArray delimiter = "--" + match.captured(1).toLatin1();
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        const qsizetype headStart = pos + delimiter.size() + 2;  // past the CRLF
        const qsizetype headEnd = body.indexOf("\r\n\r\n", headStart);
        if (headEnd < 0) return std::nullopt;
        // The data starts after the blank line, so the next delimiter is searched from there: one
        // right after the head's last line has no blank line before it and ends no part.
        const qsizetype dataStart = headEnd + 4;
        const qsizetype next = body.indexOf("\r\n" + delimiter, dataStart);
        if (next < 0) return std::nullopt;
        const QByteArray head = body.mid(headStart, headEnd - headStart);
        if (head.contains("name=\"file\"")) {
            FilePart part;
            for (const QByteArray& line : head.split('\n'))
                if (line.trimmed().toLower().startsWith("content-type:")) part.contentType = line.mid(line.indexOf(':') + 1).trimmed();
            part.data = body.sliced(dataStart, next - dataStart);
            return part;
        }
        pos = next + 2;
    }
    return std::nullopt;
}

struct Picture {
    QByteArray contentType;
    QString extension;
};

// An upload declares a picture type (the app labels every picture as PNG); what is kept, and served
// later, is the type its bytes are: a PNG or a JPEG by its signature. Anything else is refused.
std::optional<Picture> pictureOf(const QByteArray& declaredType, const QByteArray& data) {
    if (declaredType != "image/png" && declaredType != "image/jpeg") return std::nullopt;
    if (data.startsWith("\x89PNG\r\n\x1a\n")) return Picture{"image/png", QStringLiteral(".png")};
    if (data.startsWith("\xff\xd8\xff")) return Picture{"image/jpeg", QStringLiteral(".jpg")};
    return std::nullopt;
}

} // namespace

void addUploadRoutes(SimRouter& router) {
    router.add(QStringLiteral("common/upload"), {"POST", true, {}, [](SimCall& call) {
                   const QByteArray type = call.request.header("content-type");
                   if (!type.startsWith("multipart/form-data"))
                       return SimReply::fail(400, QStringLiteral("Expected a multipart/form-data upload"));
                   const auto part = filePart(type, call.request.body);
                   if (!part || part->data.isEmpty()) return SimReply::fail(400, QStringLiteral("Missing field: file"));
                   const QByteArray declared = part->contentType.toLower();
                   const auto picture = pictureOf(declared, part->data);
                   if (!picture) return SimReply::fail(415, QStringLiteral("The file is not a PNG or JPEG picture"));
                   const QString url = call.state.addUpload(*call.userId, picture->contentType, part->data, picture->extension);
                   return SimReply::ok(QJsonObject{
                       {QStringLiteral("url"), url},
                       {QStringLiteral("size"), QString::number(part->data.size())},
                       {QStringLiteral("type"), QString::fromLatin1(part->contentType)},
                   });
               }});
}

SimReply simUploadedFile(const SimRequest& request, const SimState& state) {
    if (request.method != "GET") return SimReply::methodNotAllowed("GET", QStringLiteral("Method not allowed"));
    const auto userId = state.userIdForToken(QString::fromUtf8(request.header("token")));
    if (!userId) return SimReply::fail(401, QStringLiteral("Sign in to see this file"));
    // Another user's file is not told apart from a missing one.
    const auto file = state.upload(request.path);
    if (!file || file->userId != *userId) return SimReply::fail(404, QStringLiteral("Unknown path: %1").arg(request.path));
    return SimReply::raw(200, file->data, file->contentType);
}
