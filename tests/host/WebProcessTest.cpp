#include "host/WebProcess.h"
#include "host/GuiFixture.h"
#include "host/QuickWindow.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif
#include <memory>
#include <vector>

namespace {

/// The app's side of the web page's program, against small programs of the shell that stand in for it.
class WebProgram : public test::GuiFixture {
protected:
    [[nodiscard]] static std::unique_ptr<QProcess> started(const QString& script) {
        auto process = std::make_unique<QProcess>();
        process->start("sh", {"-c", script});
        EXPECT_TRUE(process->waitForStarted());
        return process;
    }

    host::QuickWindow _window{QSize(64, 64)};
    QTemporaryDir _folder;
};

TEST_F(WebProgram, SpeaksInLinesBothWaysAndSendsOnlyWebAddresses) {
    const QString heard = _folder.filePath("heard");
    // A line far too long comes first; what follows it must still be read.
    auto process = started("head -c 2000000 /dev/zero | tr '\\0' x; echo; "
                           "printf 'changing http://pay.example/a\\nchanged http://pay.example/a?success\\n"
                           "key 16777216\\n'; cat > '" +
                           heard + "'");
    const qint64 pid = process->processId();
    std::vector<std::string> changing, changed;
    std::vector<int> keys;
    auto web = std::make_unique<host::WebProcess>(_window, std::move(process));
    const base::Owner listener;
    web->locationChanging.connect({listener, [&](const std::string& at) { changing.push_back(at); }});
    web->locationChanged.connect({listener, [&](const std::string& at) { changed.push_back(at); }});
    _window.keyPressed.connect({listener, [&](platform::KeyPress& key) { keys.push_back(key.code); }});

    web->setViewport({0, 0, 32, 16});
    for (const char* address : {"https://pay.example/b?x=1", "javascript:alert(1)", "https://pay.example/a b",
                                "https://pay.example/c\nplace 0 0 1 1"})
        web->load(address);
    ASSERT_TRUE(waitUntil([&] { return !changed.empty() && !keys.empty(); }));
    EXPECT_EQ(changing, std::vector<std::string>{"http://pay.example/a"});
    EXPECT_EQ(changed, std::vector<std::string>{"http://pay.example/a?success"});
    EXPECT_EQ(keys, std::vector<int>{platform::KeyPress::BACK});

    // Once its page has gone, the program's input ends, and so does it.
    web.reset();
    ASSERT_TRUE(waitUntil([&] { return ::kill(static_cast<pid_t>(pid), 0) != 0; }));
    QFile file(heard);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray lines = file.readAll();
    EXPECT_TRUE(lines.startsWith("place ")) << lines.toStdString();
    EXPECT_TRUE(lines.endsWith("\nload https://pay.example/b?x=1\n")) << lines.toStdString();
}

/// What the heap holds for its callers, in megabytes; not what a sanitizer keeps back after it is freed.
double heldMegabytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1 << 20);
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
#endif
}

TEST_F(WebProgram, ALineThatNeverEndsIsNotKept) {
    // Both of its outputs, as fast as they are read, for a second: tens of megabytes if they were kept.
    auto process = started("tr -d '\\n' < /dev/zero >&2 & exec tr -d '\\n' < /dev/zero");
    auto web = std::make_unique<host::WebProcess>(_window, std::move(process));
    const double before = heldMegabytes();
    QElapsedTimer clock;
    clock.start();
    double most = before;
    while (clock.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        most = std::max(most, heldMegabytes());
    }
    EXPECT_LT(most - before, 8) << "MB";
}

TEST_F(WebProgram, AProgramThatDoesNotEndWithItsInputIsMadeTo) {
    auto process = started("trap '' TERM; exec sleep 60");
    const qint64 pid = process->processId();
    std::make_unique<host::WebProcess>(_window, std::move(process)).reset();
    ASSERT_TRUE(waitUntil([&] { return ::kill(static_cast<pid_t>(pid), 0) != 0; }));
}

} // namespace
