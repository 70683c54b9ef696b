// The footprint benchmark's yardstick: a minimal Qt Widgets program, one window with a label.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("A minimal Qt Widgets window"));
    window.resize(640, 480);
    window.show();
    return application.exec();
}
