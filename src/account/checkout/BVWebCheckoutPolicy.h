#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

// The decisions of the web checkout, as pure functions of what the page asks.
namespace BVWebCheckoutPolicy {

enum class Decision {
    allow,          // the page goes there
    download,       // the answer is kept as a download
    saveDataImage,  // a "data:image" address: its picture goes to the album, the page stays
    openRoute,      // a "bv" link: opened as the app's route when one is registered
    openOutside,    // another app's scheme: handed to the outside-app opener, the page stays
    refuse,         // nowhere: file, plain http off the simulator's machine, a malformed address
};

// A navigation to `url`; `asksDownload` when the page asked for a download. https goes anywhere,
// http only to this machine (the simulator's loopback origin), "about" and "blob" stay inside.
Decision decideNavigation(const QUrl& url, bool asksDownload);
// Whether the address is a web address the page may load (the rule above for http and https).
bool isAllowedWebAddress(const QUrl& url);
// The padlock shows for https only.
bool showsPadlock(const QUrl& url);
// The browser outside the app takes only https.
bool mayOpenInBrowser(const QUrl& url);

// The bytes of a "data:image…," address: Base64 when the header says so (characters outside the
// alphabet ignored), else percent-decoded text; none without a comma or the "data:image" prefix.
std::optional<QByteArray> dataImageBytes(const QString& address);
// The lower-cased extension of a suggested download name; "png" when it has none or one longer
// than 5 characters.
QString downloadExtension(const QString& suggestedName);
// A response the page cannot show becomes a download.
Decision decideResponse(bool canShowMimeType);
// An address as the console may show it: without its query, fragment and user info (where
// tokens travel).
QString loggedAddress(const QUrl& url);
// What the console line of a server's answer says: its status and address ("404 - https://…").
QString loggedResponse(int status, const QUrl& url);
// Only pictures of at most this size are saved to the album.
inline constexpr qint64 maxAlbumImageBytes = 20 * 1024 * 1024;

} // namespace BVWebCheckoutPolicy
