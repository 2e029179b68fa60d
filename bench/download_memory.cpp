// How much memory a download costs: serves a large body from 127.0.0.1, generated as it is
// sent, downloads it with downloadUrlToFile into a temporary folder and prints how far the
// resident memory rose above what it was just before. The file is deleted afterwards.
// Usage: quorvel_download_memory [MiB, default 1024]
#include "platform/download.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kPieceSize = 64 * 1024;
constexpr qint64 kMostQueued = 1 * kMiB; // what the server lets wait in its socket

// A value in KiB from /proc/self/status ("VmRSS", "VmHWM"), or -1.
qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Makes VmHWM start again from the present resident size, so that it reads the peak of the
// download alone. False where the kernel does not offer it.
bool resetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

// Answers every request with `size` bytes of a repeated pattern, written as the socket drains,
// so the server holds one piece and a bounded queue however large the body is.
class GeneratingServer : public QTcpServer
{
public:
    explicit GeneratingServer(qint64 size) : m_size(size), m_piece(kPieceSize, '\0')
    {
        for (qsizetype i = 0; i < m_piece.size(); ++i)
            m_piece[i] = char(i * 7 + i / 251);
        connect(this, &QTcpServer::newConnection, this, [this] { accept(); });
    }

private:
    void accept()
    {
        while (QTcpSocket *socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                m_request += socket->readAll();
                if (!m_request.contains("\r\n\r\n") || socket->property("sent").isValid())
                    return;
                socket->setProperty("sent", qint64(0));
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                              "Content-Length: "
                    + QByteArray::number(m_size) + "\r\nConnection: close\r\n\r\n");
                fill(socket);
            });
            connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] { fill(socket); });
        }
    }

    void fill(QTcpSocket *socket)
    {
        qint64 sent = socket->property("sent").toLongLong();
        while (sent < m_size && socket->bytesToWrite() < kMostQueued) {
            const qint64 piece = std::min(kPieceSize, m_size - sent);
            socket->write(m_piece.constData(), piece);
            sent += piece;
        }
        socket->setProperty("sent", sent);
        if (sent == m_size && socket->bytesToWrite() == 0)
            socket->disconnectFromHost();
    }

    const qint64 m_size;
    QByteArray m_piece;
    QByteArray m_request;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // the progress box needs no screen to be seen
    QApplication app(argc, argv);
    const qint64 mebibytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1024;
    if (mebibytes <= 0) {
        std::fprintf(stderr, "usage: %s [MiB]\n", argv[0]);
        return 2;
    }
    const qint64 size = mebibytes * kMiB;

    // The server runs in a thread of its own, so it feeds the download as fast as the
    // download takes it, as a fast network would.
    QThread serverThread;
    serverThread.start();
    QObject serverSide;
    serverSide.moveToThread(&serverThread);
    GeneratingServer *server = nullptr;
    QMetaObject::invokeMethod(
        &serverSide,
        [&] {
            server = new GeneratingServer(size);
            server->listen(QHostAddress::LocalHost);
        },
        Qt::BlockingQueuedConnection);
    const quint16 port = server->serverPort();
    const QString address = QStringLiteral("http://127.0.0.1:%1/big.bin").arg(port);

    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const QString fileName = folder.filePath(QStringLiteral("big.bin"));

    qint64 sampledPeak = 0;
    QTimer sampler;
    sampler.setInterval(10);
    QObject::connect(&sampler, &QTimer::timeout,
        [&] { sampledPeak = std::max(sampledPeak, statusKiB("VmRSS")); });

    const qint64 before = statusKiB("VmRSS");
    const bool peakReset = resetPeak();
    sampledPeak = before;
    sampler.start();
    QElapsedTimer clock;
    clock.start();
    const DownloadResult result = downloadUrlToFile(address, fileName);
    const qint64 elapsed = std::max<qint64>(clock.elapsed(), 1);
    sampler.stop();
    const qint64 after = statusKiB("VmRSS");
    const qint64 peak = peakReset ? std::max(statusKiB("VmHWM"), sampledPeak) : sampledPeak;
    const qint64 stored = QFileInfo(fileName).size();
    QFile::remove(fileName);

    QMetaObject::invokeMethod(
        server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();

    std::printf("body:            %lld MiB\n", mebibytes);
    std::printf("result:          %s, %lld bytes stored\n",
        result == DownloadResult::Ok ? "Ok" : "FAILED", stored);
    std::printf("time:            %.1f s (%.0f MiB/s)\n", elapsed / 1000.0,
        double(size) / kMiB / (elapsed / 1000.0));
    std::printf("resident before: %.1f MiB\n", before / 1024.0);
    std::printf("resident peak:   %.1f MiB (%s)\n", peak / 1024.0,
        peakReset ? "VmHWM, reset before the download" : "VmRSS sampled every 10 ms");
    std::printf("resident after:  %.1f MiB\n", after / 1024.0);
    std::printf("peak growth:     %.1f MiB\n", (peak - before) / 1024.0);
    return result == DownloadResult::Ok && stored == size ? 0 : 1;
}
