#pragma once

#include <QHash>
#include <QTcpServer>

// A tiny HTTP server on 127.0.0.1 for tests. It answers each path it knows with its body and
// leaves unknown paths without an answer (to test deadlines). It runs in the test's thread, so it
// answers while the code under test waits in a local event loop.
class LoopbackHttpServer : public QTcpServer {
  public:
    LoopbackHttpServer();
    void setBody(const QString& path, const QByteArray& body) { m_bodies[path] = body; }
    QString baseUrl() const;
    QStringList requests() const { return m_requests; }

  private:
    void answer(QTcpSocket* socket);
    QHash<QString, QByteArray> m_bodies;
    QStringList m_requests;
};
