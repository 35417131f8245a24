/*
 * Paints a seed's avatar pixel by pixel into an RGBA buffer and packs that into a PNG by hand,
 * with no image library. The plate colour comes from the seed's hash and the rest from `size`
 * alone, so equal arguments give the same picture. The helpers add what PNG wants around each
 * block of data: its length, its type and a checksum.
 */
#include "simulator/books/SimAvatarPicture.h"

#include <QtEndian>
#include <QCryptographicHash>
#include <array>
#include <cmath>

namespace {

// CRC-32 as PNG chunks use it: the register starts with all bits set and is inverted at the end.
// The table is filled once, on the first call.
quint32 avatarCrc(const QByteArray& bytes) {
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (char byte : bytes) c = table[(c ^ quint8(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

QByteArray avatarBigEndian(quint32 value) {
    QByteArray out(4, '\0');
    qToBigEndian(value, out.data());
    return out;
}

// The length counts `data` alone while the checksum also covers the type, so the empty IEND chunk
// still carries a checksum of its four type bytes.
QByteArray avatarChunk(const char* type, const QByteArray& data) {
    const QByteArray body = QByteArray(type, 4) + data;
    return avatarBigEndian(quint32(data.size())) + body + avatarBigEndian(avatarCrc(body));
}

} // namespace

QByteArray simAvatarPng(const QString& seed, int size) {
    const QByteArray hash = QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Md5);
    // A plate colour from the seed, kept mid-bright so that the light figure shows on it.
    const int plate[3] = {70 + quint8(hash[0]) % 120, 70 + quint8(hash[1]) % 120, 70 + quint8(hash[2]) % 120};
    const int figure[3] = {240, 242, 246};
    QByteArray raw;
    // Each row takes one filter byte and four bytes a pixel: 96 × 385 = 36,960 bytes at the
    // default size.
    raw.reserve(size * (size * 4 + 1));
    const double c = size / 2.0, radius = size / 2.0;
    for (int y = 0; y < size; ++y) {
        raw.append('\0'); // no filter
        for (int x = 0; x < size; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const bool inPlate = std::hypot(px - c, py - c) <= radius;
            const bool head = std::hypot(px - c, py - size * 0.40) <= size * 0.17;
            const bool shoulders = py >= size * 0.62 && std::hypot((px - c) / 1.15, py - size * 0.98) <= size * 0.36;
            // The plate clips the shoulders, whose ellipse reaches below the picture's edge.
            const bool onFigure = inPlate && (head || shoulders);
            const int* colour = onFigure ? figure : plate;
            raw.append(char(colour[0]));
            raw.append(char(colour[1]));
            raw.append(char(colour[2]));
            raw.append(char(inPlate ? 255 : 0));
        }
    }
    // qCompress writes zlib data after a four-byte length of its own.
    const QByteArray zlib = qCompress(raw, 9).mid(4);
    QByteArray header = avatarBigEndian(quint32(size)) + avatarBigEndian(quint32(size));
    header.append(char(8));  // bit depth
    header.append(char(6));  // RGBA
    header.append(char(0));  // deflate
    header.append(char(0));  // adaptive filters
    header.append(char(0));  // no interlace
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += avatarChunk("IHDR", header);
    png += avatarChunk("IDAT", zlib);
    png += avatarChunk("IEND", {});
    return png;
}
