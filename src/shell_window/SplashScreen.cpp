/*
 * A fixed-size splash widget that is frameless and stays on top. It paints the splash artwork over
 * its whole area, centres itself on the primary screen's available area and hides when clicked.
 */
#include "shell_window/SplashScreen.h"

#include "shell_window/ProgramArtwork.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>

SplashScreen::SplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("LOADING"));
    setAccessibleName(QStringLiteral("Solvane for VFDs is starting"));
    setFixedSize(Width, Height);
}

void SplashScreen::showNow() {
    // Without a primary screen, the splash stays wherever the window system places it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    // repaint paints at once and processEvents handles the pending show and paint events, so the
    // splash is on screen before the caller's next step.
    show();
    repaint();
    QApplication::processEvents();
}

void SplashScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintArtworkFilling(painter, Artwork::Splash, rect());
}

void SplashScreen::mousePressEvent(QMouseEvent*) {
    hide();
}
