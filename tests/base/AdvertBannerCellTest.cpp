#include "base/advert/BVHomeBannerCell.h"
#include "kit/image/ImageLoader.h"
#include "kit/image/ImageView.h"
#include "support/PictureBytes.h"
#include "support/TestSupport.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

// Serves a picture per path at once, but holds the answer for "/first.png" until released.
class HeldFirstServer {
public:
    int answered = 0;

    HeldFirstServer() {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QString path = QString::fromLatin1(socket->readAll().split(' ').value(1));
                    if (path == QLatin1String("/first.png") && !m_released) m_held = socket;
                    else answer(socket, path);
                });
            }
        });
    }
    QString address(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path); }
    bool holds() const { return m_held; }
    void release() {
        m_released = true;
        if (m_held) answer(m_held, QStringLiteral("/first.png"));
        m_held = nullptr;
    }

private:
    void answer(QTcpSocket* socket, const QString& path) {
        const QByteArray body = bvtest::pngBytes(path == QLatin1String("/first.png") ? QSize(30, 10) : QSize(20, 20), Qt::darkCyan);
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size())
                      + "\r\n\r\n" + body);
        socket->disconnectFromHost();
        ++answered;
    }

    QTcpServer m_server;
    QPointer<QTcpSocket> m_held;
    bool m_released = false;
};

} // namespace

// A carousel's cell handed another advert before the picture of the one it showed has come (a
// reload, a slide to the next page) shows the new advert's picture once both have come, not the
// one that arrived last.
TEST(AdvertBannerCell, AReusedCellShowsItsNewAdvertsPictureWhicheverArrivesLast) {
    HeldFirstServer server;
    BVHomeBannerCell cell(QStringLiteral("cell"));
    cell.setImageURL(server.address(QStringLiteral("/first.png")));
    const kit::Image placeholder = cell.imageView()->image();
    cell.setImageURL(server.address(QStringLiteral("/second.png")));
    EXPECT_EQ(cell.imageView()->image(), placeholder) << "the placeholder shows until the picture comes";
    ASSERT_TRUE(bvtest::waitUntil([&] { return cell.imageView()->image().size() == QSizeF(20, 20); }, 10000));
    // The picture of the advert the cell showed before comes now.
    ASSERT_TRUE(bvtest::waitUntil([&] { return server.holds(); }, 10000));
    server.release();
    ASSERT_TRUE(bvtest::waitUntil([&] { return server.answered == 2 && kit::ImageLoader::shared().downloadsInFlight() == 0; }, 10000));
    EXPECT_EQ(cell.imageView()->image().size(), QSizeF(20, 20));
}
