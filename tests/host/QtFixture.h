#pragma once

#include "base/Callback.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

namespace test {

/// Qt's event loop without a window, and a folder that is thrown away afterwards.
class QtFixture : public testing::Test, public base::Owner {
protected:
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
        QTimer::singleShot(std::chrono::seconds(30), &loop, &QEventLoop::quit);
        loop.exec();
        return std::move(answer).value();
    }

    [[nodiscard]] QString path(const QString& relative) const { return _folder.filePath(relative); }

private:
    int _argumentCount = 0;
    QCoreApplication _qt{_argumentCount, nullptr};
    QTemporaryDir _folder;
};

} // namespace test
