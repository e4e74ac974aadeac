/*
 * Checks both ends of the line protocol between the app and the separate program that shows a web
 * page. WebProgram runs the app's end, WebProcess, against shell scripts that write lines, record
 * what they are sent or refuse to end. WebPageProgram feeds bytes to the page's end,
 * CommandReader, and key events to AppKeys. On both ends overlong lines must neither be kept in
 * memory nor stop the lines after them, and only web addresses get through.
 */
#include "host/WebProcess.h"
#include "host/GuiFixture.h"
#include "host/QuickWindow.h"
#include "host/web/AppKeys.h"
#include "host/web/CommandReader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#ifdef __SANITIZE_ADDRESS__
// Declared by hand and used only in a build with the address sanitizer, whose allocator then
// stands in for the one that mallinfo2() reports on.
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
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(process->waitForStarted());
        return process;
    }

    // Outlives the WebProcess of each test, which is a local of the test's body and holds on to
    // this window.
    host::QuickWindow _window{QSize(64, 64)};
    QTemporaryDir _folder;
};

// The script writes two million characters as one line, then three proper lines, and then copies
// its input to a file until that input ends. The file shows afterwards exactly what the app sent.
TEST_F(WebProgram, SpeaksInLinesBothWaysAndSendsOnlyWebAddresses) {
    const QString heard = _folder.filePath("heard");
    // A line far too long comes first; what follows it must still be read.
    auto process = started("head -c 2000000 /dev/zero | tr '\\0' x; echo; "
                           "printf 'changing http://pay.example/a\\nchanged http://pay.example/a?success\\n"
                           "key 16777216\\n'; cat > '" +
                           heard + "'");
    // Read before the process is handed over, as the pointer is empty after the move.
    const qint64 pid = process->processId();
    std::vector<std::string> changing, changed;
    std::vector<int> keys;
    auto web = std::make_unique<host::WebProcess>(_window, std::move(process));
    // Declared after the lists and after web, so it is destroyed first and the callbacks never
    // write to lists that are gone.
    const base::Owner listener;
    web->locationChanging.connect({listener, [&](const std::string& at) { changing.push_back(at); }});
    web->locationChanged.connect({listener, [&](const std::string& at) { changed.push_back(at); }});
    _window.keyPressed.connect({listener, [&](platform::KeyPress& key) { keys.push_back(key.code); }});

    web->setViewport({0, 0, 32, 16});
    // Only the first address may be sent. The others have another scheme, a space, and a line
    // break, which would make the rest of the address a command of its own.
    for (const char* address : {"https://pay.example/b?x=1", "javascript:alert(1)", "https://pay.example/a b",
                                "https://pay.example/c\nplace 0 0 1 1"})
        web->load(address);
    // The script writes the key line last, so once a key has come, "changing" has been read too.
    ASSERT_TRUE(waitUntil([&] { return !changed.empty() && !keys.empty(); }));
    EXPECT_EQ(changing, std::vector<std::string>{"http://pay.example/a"});
    EXPECT_EQ(changed, std::vector<std::string>{"http://pay.example/a?success"});
    EXPECT_EQ(keys, std::vector<int>{platform::KeyPress::BACK});

    // Once its page has gone, the program's input ends, and so does it.
    web.reset();
    // Signal 0 sends nothing and only asks whether the process exists. An ended one still counts
    // until it is collected, so this waits for both. The shell outlives its cat, so the file is
    // complete by then.
    ASSERT_TRUE(waitUntil([&] { return ::kill(static_cast<pid_t>(pid), 0) != 0; }));
    QFile file(heard);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray lines = file.readAll();
    EXPECT_TRUE(lines.startsWith("place ")) << lines.toStdString();
    // The accepted address was loaded first, so a line for one of the refused ones would stand
    // after it and break this.
    EXPECT_TRUE(lines.endsWith("\nload https://pay.example/b?x=1\n")) << lines.toStdString();
}

/// What the heap holds for its callers, in megabytes; not what a sanitizer keeps back after it is freed.
double heldMegabytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1 << 20);
#else
    // Large blocks are mapped apart from the heap and counted in hblkhd alone, so both numbers are
    // needed to see a big buffer.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
#endif
}

TEST_F(WebProgram, ALineThatNeverEndsIsNotKept) {
    // Both of its outputs, as fast as they are read, for a second: tens of megabytes if they were kept.
    auto process = started("tr -d '\\n' < /dev/zero >&2 & exec tr -d '\\n' < /dev/zero");
    auto web = std::make_unique<host::WebProcess>(_window, std::move(process));
    // Measured once the WebProcess exists, so that its own set-up does not count as growth.
    const double before = heldMegabytes();
    QElapsedTimer clock;
    clock.start();
    double most = before;
    while (clock.elapsed() < 1000) {
        // The output is read only while events run. Measuring after each short turn finds the
        // peak, even if the memory is freed again later.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        most = std::max(most, heldMegabytes());
    }
    EXPECT_LT(most - before, 8) << "MB";
}

TEST_F(WebProgram, AProgramThatDoesNotEndWithItsInputIsMadeTo) {
    // sleep never reads its input, so closing that does not end it. A signal ignored by the shell
    // stays ignored after exec, so a polite request to terminate does nothing either.
    auto process = started("trap '' TERM; exec sleep 60");
    const qint64 pid = process->processId();
    // Destroyed as soon as it is made; the ending has to go on without the object, while the loop
    // below runs events.
    std::make_unique<host::WebProcess>(_window, std::move(process)).reset();
    ASSERT_TRUE(waitUntil([&] { return ::kill(static_cast<pid_t>(pid), 0) != 0; }));
}

/// The program's own side: what it does with the app's lines and with the keys that its page is given.
class WebPageProgram : public test::GuiFixture {
protected:
    /// Each command carried out, as the line that would ask for it.
    std::vector<std::string> done;
    // The callbacks write each command back in the protocol's own form, so a test can compare what
    // was carried out with the lines it sent.
    host::web::CommandReader reader{{
        .place =
            [this](const QRect& area) {
                done.push_back(QStringLiteral("place %1 %2 %3 %4")
                                   .arg(area.x())
                                   .arg(area.y())
                                   .arg(area.width())
                                   .arg(area.height())
                                   .toStdString());
            },
        .load = [this](const QUrl& address) { done.push_back("load " + address.toEncoded().toStdString()); },
    }};

    /// In pieces as a pipe gives them.
    void read(const std::string& bytes) {
        // substr() stops at the end of the string, so the last piece may be shorter. A line of
        // more than 4096 bytes reaches the reader in several calls.
        for (std::size_t at = 0; at < bytes.size(); at += 4096)
            reader.read(std::string_view(bytes).substr(at, 4096));
    }
};

TEST_F(WebPageProgram, CarriesOutWholeLinesThatAreCommandsAndLoadsOnlyWebAddresses) {
    read("place 10 20 ");
    EXPECT_TRUE(done.empty()) << "carried out before its line ended";
    // The first bytes finish the line begun above. Then come lines to be passed over: other
    // schemes, a space, no address, a percent sign without two hex digits, three numbers instead
    // of four, an unknown word and an empty line. The last load shows that none of them stops the
    // reader.
    read("300 400\nload https://pay.example/a?x=%20y\n"
         "load javascript:alert(1)\nload file:///etc/passwd\nload https://pay.example/a b\nload\n"
         "load https://pay.example/%zz\nplace 1 2 3\nunknown 1\n\nload http://pay.example/b\n");
    EXPECT_EQ(done, (std::vector<std::string>{"place 10 20 300 400", "load https://pay.example/a?x=%20y",
                                              "load http://pay.example/b"}));
}

TEST_F(WebPageProgram, CarriesOutNoPartOfALineLongerThanTheBoundAndReadsOnAfterIt) {
    const std::size_t bound = host::web::CommandReader::MAX_LINE;
    // The text before the filler has 25 characters, so the line is 25 + bound - 30 = bound - 5
    // long, just short enough.
    const std::string within = "load https://pay.example/" + std::string(bound - 30, 'a');
    ASSERT_LE(within.size(), bound);
    // Past the bound, whatever follows in the line; and a whole line that begins where the bound is passed.
    const std::string beyond = "load https://pay.example/" + std::string(bound, 'a');
    // The tail would be a proper command if the reader took up again in the middle of the line. It
    // has to skip everything up to the line break.
    const std::string endingInACommand = std::string(bound + 4096, 'x') + "load https://pay.example/c";
    for (const std::string& line : {beyond, endingInACommand}) {
        done.clear();
        read(line + "\nload https://pay.example/after\n");
        // Only the next line is carried out: no shortened address from the first case, no tail
        // from the second.
        EXPECT_EQ(done, std::vector<std::string>{"load https://pay.example/after"}) << line.substr(0, 30);
    }
    done.clear();
    // The counterpart: a line just under the bound, which also arrives in pieces, is carried out
    // whole.
    read(within + "\n");
    EXPECT_EQ(done, std::vector<std::string>{within});
}

TEST_F(WebPageProgram, KeepsNoMoreOfALineThatNeverEndsThanTheBound) {
    const double before = heldMegabytes();
    // Made before the loop and passed again and again, so the test itself allocates nothing that
    // grows.
    const std::string piece(4096, 'x');
    double most = before;
    for (int count = 0; count < 8 * 1024; ++count) {
        reader.read(piece);
        // 256 pieces of 4096 bytes are 1 MB, so the heap is measured once for each megabyte read,
        // 32 times in all.
        if (count % 256 == 0)
            most = std::max(most, heldMegabytes());
    }
    EXPECT_LT(most - before, 4) << "MB, where 32 MB were read";
}

/// Where the keys go that the filter leaves alone.
class Page final : public QObject {
public:
    std::vector<std::pair<QEvent::Type, int>> keys;

    // An event filter sees an event before its receiver does, so a key that the filter takes never
    // gets here. The cast is valid because the type was checked first.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            keys.emplace_back(event->type(), static_cast<QKeyEvent*>(event)->key());
        return QObject::event(event);
    }
};

TEST_F(WebPageProgram, HandsTheAppItsKeysAndThePageEveryOtherLettersToo) {
    std::vector<int> told;
    host::web::AppKeys appKeys([&](int key) { told.push_back(key); });
    Page page;
    page.installEventFilter(&appKeys);
    // A press and its release, delivered before sendEvent() returns, so the event can live on the
    // stack. repeated marks both as coming from a key that is held down.
    const auto press = [&](int key, bool repeated = false) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, QString(), repeated);
            QCoreApplication::sendEvent(&page, &event);
        }
    };
    const std::vector<int> theApps = {Qt::Key_Escape, Qt::Key_Back, Qt::Key_Menu, Qt::Key_F5, Qt::Key_F6};
    for (const int key : theApps) {
        // Pressed once and then repeated as if held: the app is to be told of the first press
        // alone.
        press(key);
        press(key, true);
    }
    for (const int key : {Qt::Key_B, Qt::Key_M, Qt::Key_Return, Qt::Key_Backspace})
        press(key);

    EXPECT_EQ(told, theApps) << "each once, and not again while it is held";
    using Key = std::pair<QEvent::Type, int>;
    // Four letters and editing keys with two events each, in order. None of the app's five keys is
    // among them, not even a release or a repeat.
    EXPECT_EQ(page.keys, (std::vector<Key>{{QEvent::KeyPress, Qt::Key_B},
                                           {QEvent::KeyRelease, Qt::Key_B},
                                           {QEvent::KeyPress, Qt::Key_M},
                                           {QEvent::KeyRelease, Qt::Key_M},
                                           {QEvent::KeyPress, Qt::Key_Return},
                                           {QEvent::KeyRelease, Qt::Key_Return},
                                           {QEvent::KeyPress, Qt::Key_Backspace},
                                           {QEvent::KeyRelease, Qt::Key_Backspace}}));
}

} // namespace
