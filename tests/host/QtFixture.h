#pragma once

#include "base/Callback.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace test {

/// Qt's event loop without a window, and a folder that is thrown away afterwards.
class QtFixture : public testing::Test, public base::Owner {
protected:
    static constexpr std::chrono::seconds PATIENCE{30};

    /// Hands `ask` a callback and waits for the answer, which must come as a later event.
    template <typename Result, typename Ask>
    Result answerTo(Ask ask) {
        QEventLoop loop;
        const base::Scope waiting;
        std::optional<Result> answer;
        ask(base::Callback<Result>(waiting, [&](Result result) {
            answer.emplace(std::move(result));
            loop.quit();
        }));
        EXPECT_FALSE(answer.has_value()) << "answered inside the call";
        QTimer::singleShot(PATIENCE, &loop, &QEventLoop::quit);
        loop.exec();
        return std::move(answer).value();
    }

    /// Runs the event loop until `holds` gives true, or the patience is over.
    template <typename Condition>
    bool waitUntil(Condition holds, std::chrono::milliseconds patience = PATIENCE) {
        QEventLoop loop;
        QTimer look;
        look.callOnTimeout([&] {
            if (holds())
                loop.quit();
        });
        look.start(std::chrono::milliseconds(10));
        QTimer::singleShot(patience, &loop, &QEventLoop::quit);
        if (!holds())
            loop.exec();
        return holds();
    }

    [[nodiscard]] QString path(const QString& relative) const { return _folder.filePath(relative); }

private:
    int _argumentCount = 0;
    QCoreApplication _qt{_argumentCount, nullptr};
    QTemporaryDir _folder;
};

} // namespace test
