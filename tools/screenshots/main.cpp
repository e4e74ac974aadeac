// Runs the real app against the stand-in server and saves a picture after each step.
// scripts/screenshots is the way to start it.

#include "base/Log.h"
#include "display/Stage.h"
#include "display/TextField.h"
#include "host/Host.h"
#include "server/ContentServer.h"
#include "tools/EveryPage.h"
#include "zok/Application.h"
#include "zok/model/AppModel.h"
#include "zok/model/Navigation.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <QScreen>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace {

using Steps = std::vector<std::string>;
using platform::TouchPhase;
using tools::wait;

/// Waits until nothing moves, no short delay is pending and no thread works (on decoding a picture, say),
/// or some seconds at most.
void settle() {
    constexpr std::clock_t IDLE_WORK = CLOCKS_PER_SEC / 500;
    const QDeadlineTimer deadline(12'000);
    for (int quietLooks = 0; quietLooks < 6 && !deadline.hasExpired();) {
        const std::clock_t before = std::clock();
        wait(50);
        const bool idle = std::clock() - before < IDLE_WORK;
        quietLooks = idle && display::stage().juggler().timeUntilDue() > 1.05 ? quietLooks + 1 : 0;
    }
}

/// Web pages that have arrived, as the log tells.
int webPagesArrived = 0;

/// Whether the app shows a web page in a program of its own, whose window lies in the app's.
bool showsWebProgram() {
    const std::string parent = std::to_string(getpid());
    for (const auto& entry : std::filesystem::directory_iterator(
             "/proc", std::filesystem::directory_options::skip_permission_denied)) {
        std::ifstream stat(entry.path() / "stat");
        std::string pid, name, state, ppid;
        if (stat >> pid >> name >> state >> ppid && name == "(zok-web)" && ppid == parent)
            return true;
    }
    return false;
}

/// The web engine starts, loads and paints in processes of its own, long after the page has settled.
/// True when the page lies in a window of another program, which a picture of the app's window lacks.
bool awaitWebPage(const QQuickWindow& window, int arrivedBefore) {
    const auto isLoading = [&window, arrivedBefore] {
        if (showsWebProgram())
            return webPagesArrived == arrivedBefore;
        return std::ranges::any_of(window.contentItem()->childItems(), [](const QQuickItem* item) {
            const QVariant progress = item->property("loadProgress");
            return progress.isValid() && progress.toInt() < 100;
        });
    };
    if (!isLoading())
        return showsWebProgram();
    for (const QDeadlineTimer deadline(60'000); isLoading(); wait(50)) {
        if (deadline.hasExpired()) {
            base::warn("The web page did not load.");
            return false;
        }
    }
    constexpr int FIRST_PAINT_MS = 3000;
    wait(FIRST_PAINT_MS);
    return showsWebProgram();
}

/// Every page, and then what merely opening one does not show: a calendar, a panel and search results.
Steps tour() {
    const base::Point middle = display::stage().stageRect().center();
    Steps steps = tools::everyPage();
    steps.insert(steps.end(), {"FilterFruitsMainPage?item=jablko",
                               base::concat("wheel:", middle.x, ',', middle.y, ',', 4 * middle.y),
                               "o#OverMenu", "press:O ZOK", "press:Szukaj w aplikacji…", "type:woda"});
    return steps;
}

void tap(base::Point place) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
        platform::window().touched.emit({0, phase, place});
}

/// Taps the topmost field with that text; false when there is none.
bool press(const display::DisplayObject& object, std::string_view text) {
    const auto* field = dynamic_cast<const display::TextField*>(&object);
    if (field && field->text() == text) {
        tap(field->stageBounds().center());
        return true;
    }
    const auto* sprite = dynamic_cast<const display::Sprite*>(&object);
    return sprite && std::any_of(sprite->children().rbegin(), sprite->children().rend(),
                                 [text](const auto& child) { return press(*child, text); });
}

/// Into the input that has the focus, followed by the enter key.
void type(std::string_view text) {
    QKeyEvent letters(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(text));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    for (QKeyEvent* key : {&letters, &enter})
        QCoreApplication::sendEvent(QGuiApplication::topLevelWindows().front(), key);
}

void perform(const std::string& step) {
    const Steps numbers = base::split(base::afterFirst(step, ":"), ',');
    const auto number = [&](std::size_t index) { return base::toNumber(numbers.at(index)); };
    if (step.starts_with("tap:")) {
        tap({number(0), number(1)});
    } else if (step.starts_with("press:")) {
        if (!press(display::stage(), base::afterFirst(step, ":")))
            base::warn("Nothing to ", step);
    } else if (step.starts_with("wheel:")) {
        platform::window().wheelTurned.emit({number(0), number(1)}, number(2));
    } else if (step.starts_with("type:")) {
        type(base::afterFirst(step, ":"));
    } else {
        zok::openPage(step);
    }
}

} // namespace

int main(int argc, char** argv) {
    const Steps arguments(argv + 1, argv + argc);
    if (arguments.size() < 2) {
        std::cerr << "usage: zok-screenshots FOLDER WxH [ADDRESS | o#ADDRESS | tap:X,Y | wheel:X,Y,DISTANCE "
                     "| press:TEXT | type:TEXT]...\n";
        return EXIT_FAILURE;
    }

    const QTemporaryDir dataDir;
    host::Host host(
        host::Options::parse({"--size", arguments[1], "--data-dir", dataDir.path().toStdString()}));
    int warnings = 0;
    base::setLogSink([&warnings](base::LogLevel level, std::string_view line) {
        webPagesArrived += line == "web page arrived";
        if (level == base::LogLevel::Warning)
            std::cerr << "warning " << ++warnings << ": " << line << '\n';
    });
    const server::ContentServer server(
        (QCoreApplication::applicationDirPath() + "/../share/zok/server").toStdString(), 0);
    const zok::Application app({.server = server.address()});

    for (const QDeadlineTimer deadline(60'000); !zok::AppModel::viral(); wait(50)) {
        if (deadline.hasExpired()) {
            std::cerr << "The app did not reach its first page.\n";
            return EXIT_FAILURE;
        }
    }
    settle();

    const QDir folder(QString::fromStdString(arguments[0]));
    bool saved = folder.mkpath(".");
    int count = 0;
    for (const std::string& step :
         arguments.size() > 2 ? Steps(arguments.begin() + 2, arguments.end()) : tour()) {
        const int arrivedBefore = webPagesArrived;
        perform(step);
        settle();
        const bool fromTheScreen = awaitWebPage(host.window(), arrivedBefore);
        const QString name = QString::fromStdString(step).left(40).replace(QRegularExpression("\\W"), "_");
        const QImage picture = fromTheScreen
                                   ? host.window().screen()->grabWindow(host.window().winId()).toImage()
                                   : host.window().grabWindow();
        saved &= picture.save(folder.filePath(QString::asprintf("%02d-", ++count) + name + ".png"));
    }
    return saved && warnings == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
