#pragma once

#include "base/Callback.h"

#include <QObject>
#include <QThreadPool>

#include <utility>

namespace host {

/// Does slow work on other threads and answers on the app's own. Its end waits for the work given so far.
class Workers {
public:
    explicit Workers(int threads) { _pool.setMaxThreadCount(threads); }

    template <typename Work, typename Result>
    void run(Work work, base::Callback<Result> done) {
        _pool.start([this, work = std::move(work), done = std::move(done)]() mutable {
            // The callback is moved on, so that what it captured is also destroyed on the app's thread.
            auto answer = [result = work(), done = std::move(done)]() mutable { done(std::move(result)); };
            QMetaObject::invokeMethod(&_appThread, std::move(answer), Qt::QueuedConnection);
        });
    }

private:
    QObject _appThread;
    QThreadPool _pool;
};

} // namespace host
