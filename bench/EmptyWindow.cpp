// The yardstick for the app's start-up and memory: a Qt Quick window of its size with nothing in it.

#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char** argv) {
    const QGuiApplication qt(argc, argv);
    QQuickWindow window;
    window.resize(640, 1136);
    QObject::connect(&window, &QQuickWindow::frameSwapped, [] { std::fputs("frame drawn\n", stderr); });
    window.show();
    return QGuiApplication::exec();
}
