#pragma once

#include <QSize>
#include <QString>

class QDialog;
class QMenuBar;
class QWidget;

// The frame of a dialog that keeps its size: the shared menu bar on top and below it a content area
// of the designed size, in which the controls are placed by their coordinates.
struct FixedDialogFrame {
    QMenuBar* menuBar = nullptr;
    QWidget* content = nullptr;
};

FixedDialogFrame makeFixedDialogFrame(QDialog* dialog, const QString& contentName, QSize designedSize);
