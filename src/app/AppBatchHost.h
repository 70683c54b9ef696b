#pragma once

#include "batch/BatchHost.h"

class App;

// The application object as the batch run's host: its file list, its tag reader, its run state and
// its message dialog.
class AppBatchHost : public batch::BatchHost {
  public:
    explicit AppBatchHost(App& app) : m_app(app) {}

    QStringList& files() override;
    void clearFileList() override;
    void showFileList() override;
    QStringList readTags(platform::Shell* shell, qsizetype index, const QString& tagName) override;
    const QStringList& lastTagDump() const override;
    const QStringList& dateTagOrder() const override;
    void setFixedShift(qint64 seconds) override;
    void setProcessing(bool processing) override;
    void showMessage(const QString& text, MessageKind kind) override;
    void showProgressNote() override;
    void closeProgressNote() override;
    void letEventsThrough(int milliseconds) override;

  private:
    App& m_app;
};
