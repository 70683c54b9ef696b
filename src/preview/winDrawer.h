#pragma once

#include <QWidget>

// A preview window of one file; a new one is made for each previewed file. For now an empty
// window titled with the file's name.
class winDrawer : public QWidget {
    Q_OBJECT
  public:
    explicit winDrawer(const QString& title = QString());
};
