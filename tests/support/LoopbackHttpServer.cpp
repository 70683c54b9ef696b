/*
 * Reads each request up to the end of its header, notes it, and writes the stored body for its
 * path. Everything runs through signals, so an event loop must be running in this thread.
 */
#include "support/LoopbackHttpServer.h"

#include <QTcpSocket>

LoopbackHttpServer::LoopbackHttpServer() {
    // Port 0 lets the system pick a free port, which baseUrl() reads back.
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        }
    });
}

QString LoopbackHttpServer::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(serverPort());
}

void LoopbackHttpServer::answer(QTcpSocket* socket) {
    // A request may come in pieces: answer once its header is complete.
    const QByteArray request = socket->property("partialRequest").toByteArray() + socket->readAll();
    if (!request.contains("\r\n\r\n")) {
        socket->setProperty("partialRequest", request);
        return;
    }
    socket->setProperty("partialRequest", QByteArray());
    const QList<QByteArray> firstLine = request.left(request.indexOf("\r\n")).split(' ');
    if (firstLine.size() < 2)
        return;
    const QString path = QString::fromUtf8(firstLine[1]);
    // Noted before the lookup, so requests() also holds requests that get no answer.
    m_requests << QString::fromUtf8(firstLine[0]) + u' ' + path;
    // "/tile?x=1" is looked up as "/tile".
    const QString known = path.section(u'?', 0, 0);
    if (!m_bodies.contains(known))
        return; // no answer at all
    const auto& [body, contentType] = m_bodies[known];
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + contentType +
                  "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
                  body);
    // Qt closes the connection only after the waiting bytes are written, so the body is not cut
    // short.
    socket->disconnectFromHost();
}
