#pragma once

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

// What the test server answers to one path.
struct CannedResponse
{
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    qint64 announcedLength = -1; // Content-Length to claim; -1: the body's own size
    bool sendsLength = true; // without Content-Length the body ends when the server closes
    bool silentAfterBody = false; // send what there is, then keep the connection open and quiet
    qsizetype chunkSize = 0; // a slow transfer: the body in pieces this big...
    int chunkDelayMs = 0; // ...this far apart
};

// A small HTTP/1.1 server on 127.0.0.1, run by the test's own event loop (and so by the
// nested loop the download runs). Unknown paths get 404.
class TestHttpServer
{
public:
    TestHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { acceptAll(); });
    }

    QString urlFor(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

    void serve(const QByteArray &path, const CannedResponse &response)
    {
        m_routes.insert(path, response);
    }

    QList<QByteArray> requestedPaths() const { return m_requested; }

    // Connections the client has not closed yet.
    int openConnections() const
    {
        int open = 0;
        for (const QPointer<QTcpSocket> &socket : m_sockets)
            open += socket && socket->state() == QAbstractSocket::ConnectedState;
        return open;
    }

    // Forgets the routes and drops every connection still open.
    void reset()
    {
        m_routes.clear();
        m_requested.clear();
        for (const QPointer<QTcpSocket> &socket : std::as_const(m_sockets)) {
            if (socket)
                socket->abort();
        }
        m_sockets.clear();
    }

    // The address of a port nobody listens on.
    static QString refusingUrl()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        const quint16 port = probe.serverPort();
        probe.close();
        return QStringLiteral("http://127.0.0.1:%1/dosyalar/xox.zip").arg(port);
    }

private:
    void acceptAll()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            m_sockets << socket;
            auto request = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                const bool waiting = !request->contains("\r\n\r\n");
                *request += socket->readAll();
                if (waiting && request->contains("\r\n\r\n"))
                    answerRequest(socket, request->split(' ').value(1));
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void answerRequest(QTcpSocket *socket, const QByteArray &path)
    {
        m_requested << path;
        const CannedResponse response
            = m_routes.value(path, CannedResponse { 404, "<h1>yok</h1>" });
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Canned\r\n";
        const qint64 length
            = response.announcedLength >= 0 ? response.announcedLength : response.body.size();
        if (response.sendsLength)
            head += "Content-Length: " + QByteArray::number(length) + "\r\n";
        for (const auto &[name, value] : response.headers)
            head += name + ": " + value + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        sendBody(socket, response, 0);
    }

    void sendBody(QTcpSocket *socket, const CannedResponse &response, qsizetype from)
    {
        const qsizetype size = response.chunkSize > 0 ? response.chunkSize : response.body.size();
        socket->write(response.body.mid(from, size));
        if (from + size < response.body.size()) {
            QTimer::singleShot(response.chunkDelayMs, socket,
                [=, this] { sendBody(socket, response, from + size); });
        } else if (!response.silentAfterBody) {
            socket->disconnectFromHost();
        }
    }

    QTcpServer m_server;
    QHash<QByteArray, CannedResponse> m_routes;
    QList<QByteArray> m_requested;
    QList<QPointer<QTcpSocket>> m_sockets;
};
