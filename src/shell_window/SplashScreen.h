#pragma once

#include <QWidget>

// The splash shown while the program starts: borderless, on top, centred,
// 626 x 338, one picture. A click hides it.
class SplashScreen final : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 626;
    static constexpr int Height = 338;

    explicit SplashScreen(QWidget* parent = nullptr);

    // Shows the splash at once and paints it before start-up goes on.
    void showNow();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
