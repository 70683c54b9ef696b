#pragma once

#include <QHash>
#include <QTcpServer>

// A tiny HTTP server on 127.0.0.1 for tests. It answers each path it knows with its body and
// leaves unknown paths without an answer (to test deadlines); a query after the path plays no part
// in finding the body. It runs in the test's thread, so it answers while the code under test waits
// in a local event loop.
class LoopbackHttpServer : public QTcpServer {
  public:
    LoopbackHttpServer();
    void setBody(const QString& path, const QByteArray& body, const QByteArray& contentType = "text/plain") {
        m_bodies[path] = {body, contentType};
    }
    QString baseUrl() const;
    QStringList requests() const { return m_requests; }

  private:
    void answer(QTcpSocket* socket);
    QHash<QString, std::pair<QByteArray, QByteArray>> m_bodies; // body and content type
    QStringList m_requests;
};
