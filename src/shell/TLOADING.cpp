/*
 * A frameless, always-on-top splash window of fixed size that paints the splash artwork over its
 * whole area and hides when clicked.
 */
#include "TLOADING.h"

#include "ProgramArtwork.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>

TLOADING::TLOADING(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("LOADING"));
    setAccessibleName(QStringLiteral("Solvane for VFDs is starting"));
    setFixedSize(Width, Height);
}

void TLOADING::showNow() {
    // It centres itself on the primary screen's free area, then repaints and processes events at
    // once, so the picture is drawn before control returns to the caller.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    repaint();
    QApplication::processEvents();
}

void TLOADING::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintArtworkFilling(painter, Artwork::Splash, rect());
}

void TLOADING::mousePressEvent(QMouseEvent*) {
    hide();
}
