#pragma once

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <gtest/gtest.h>

namespace test {

/// Qt's GUI on no screen: the offscreen platform and the software renderer, whose textures need no GPU.
class GuiFixture : public testing::Test {
protected:
    static void SetUpTestSuite() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    /// Runs the event loop until `holds` gives true, or the patience is over.
    template <typename Condition>
    static bool waitUntil(Condition holds, int patienceMs = 10'000) {
        QElapsedTimer clock;
        clock.start();
        while (!holds() && clock.elapsed() < patienceMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return holds();
    }

private:
    int _argumentCount = 0;
    QGuiApplication _qt{_argumentCount, nullptr};
};

} // namespace test
