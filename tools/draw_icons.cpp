// Draws Kestrola's picture assets at scale 1, 2 and 3 into src/app/resources.
// Build and run by hand: g++ -std=c++20 -fPIC draw_icons.cpp $(pkg-config --cflags --libs Qt6Gui) -o
// /tmp/draw_icons
//                        QT_QPA_PLATFORM=offscreen /tmp/draw_icons ../src/app/resources
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

using Draw = std::function<void(QPainter&, double)>;

// Every shape is a fraction of the side s except the disc's margin, which stays 2 pixels at any
// size, so s must exceed 4.
static void roundIcon(QPainter& p, double s) {
    p.setBrush(QColor(0x1f, 0x5f, 0x8f));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(2, 2, s - 4, s - 4));
    p.setBrush(QColor(0xf2, 0xa3, 0x3a));
    QPainterPath wing;
    wing.moveTo(s * 0.18, s * 0.58);
    wing.quadTo(s * 0.45, s * 0.22, s * 0.84, s * 0.30);
    wing.quadTo(s * 0.58, s * 0.42, s * 0.52, s * 0.70);
    wing.quadTo(s * 0.38, s * 0.56, s * 0.18, s * 0.58);
    p.drawPath(wing);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(s * 0.62, s * 0.30, s * 0.07, s * 0.07));
}

static void processIcon(QPainter& p, double s) {
    // The pen straddles the ellipse's edge: half its width, 0.04 of s, falls outside the 0.08
    // margin, leaving 0.04 clear so the ring is not clipped.
    p.setPen(QPen(QColor(0x2e, 0x7d, 0x32), s * 0.08));
    p.setBrush(QColor(0x66, 0xbb, 0x6a));
    p.drawEllipse(QRectF(s * 0.08, s * 0.08, s * 0.84, s * 0.84));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPolygonF play{QPointF(s * 0.40, s * 0.28), QPointF(s * 0.74, s * 0.50), QPointF(s * 0.40, s * 0.72)};
    p.drawPolygon(play);
}

static void reloadIcon(QPainter& p, double s) {
    QPen pen(QColor(0x15, 0x65, 0xc0), s * 0.12, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: the arc runs
    // from 60 to 340 degrees and leaves an 80 degree gap at the right. The arrowhead below covers
    // the 60 degree end, near (0.66, 0.22) of s.
    p.drawArc(QRectF(s * 0.18, s * 0.18, s * 0.64, s * 0.64), 60 * 16, 280 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x15, 0x65, 0xc0));
    QPolygonF head{QPointF(s * 0.56, s * 0.04), QPointF(s * 0.86, s * 0.20), QPointF(s * 0.58, s * 0.38)};
    p.drawPolygon(head);
}

static void save(const QString& folder, const QString& name, int base, const Draw& draw) {
    for (int scale = 1; scale <= 3; ++scale) {
        const int size = base * scale;
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, so it is cleared before painting.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, size);
        // Painting must be finished before the image is written out.
        painter.end();
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        image.save(folder + u'/' + name + suffix + QStringLiteral(".png"));
    }
}

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    save(folder, QStringLiteral("iconrond"), 128, roundIcon);
    // Same drawing at half the base, so the fixed margin weighs twice as much at equal scale.
    save(folder, QStringLiteral("iconrondklein"), 64, roundIcon);
    save(folder, QStringLiteral("build1"), 32, processIcon);
    save(folder, QStringLiteral("reload"), 32, reloadIcon);
    return 0;
}
