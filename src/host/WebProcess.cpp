#include "host/WebProcess.h"

#include "base/Log.h"
#include "base/Url.h"
#include "host/QuickWindow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>

namespace host {
namespace {

/// An address is far shorter; a line that never ends is not the program's.
constexpr qint64 MAX_LINE = 1 << 20;
/// How long a program that was asked to end may take before it is made to.
constexpr int PATIENCE_MS = 3000;

QString programPath() {
    return QCoreApplication::applicationDirPath() + "/zok-web";
}

} // namespace

std::unique_ptr<WebProcess> WebProcess::start(QuickWindow& window) {
    if (QGuiApplication::platformName() != "xcb" || !QFileInfo(programPath()).isExecutable())
        return nullptr;
    auto process = std::make_unique<QProcess>();
    process->start(programPath(), {"--into", QString::number(window.quickWindow().winId())});
    return std::make_unique<WebProcess>(window, std::move(process));
}

WebProcess::WebProcess(QuickWindow& window, std::unique_ptr<QProcess> process)
    : _window(window), _process(std::move(process)) {
    QObject::connect(_process.get(), &QProcess::readyReadStandardOutput, [this] { readLines(); });
    QObject::connect(_process.get(), &QProcess::readyReadStandardError, [this] { readMessages(); });
    QObject::connect(_process.get(), &QProcess::errorOccurred, [](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart || error == QProcess::Crashed)
            base::log("The web page's program failed: ",
                      error == QProcess::Crashed ? "it crashed" : "it cannot start");
    });
    window.canvasFitted.connect({_lifetime, [this] { followCanvas(); }});
}

WebProcess::~WebProcess() {
    // It hides its window at once and ends in its own time, or is made to end.
    QProcess* process = _process.release();
    QObject::disconnect(process, nullptr, nullptr, nullptr);
    if (process->state() == QProcess::NotRunning) {
        delete process;
        return;
    }
    process->closeWriteChannel();
    QObject::connect(process, &QProcess::readyReadStandardOutput,
                     [process] { process->readAllStandardOutput(); });
    QObject::connect(process, &QProcess::readyReadStandardError,
                     [process] { process->readAllStandardError(); });
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QTimer::singleShot(PATIENCE_MS, process, &QProcess::kill);
    process->setParent(QCoreApplication::instance());
}

void WebProcess::setViewport(const base::Rect& area) {
    _area = {area.x, area.y, area.width, area.height};
    followCanvas();
}

void WebProcess::load(const std::string& url) {
    if (base::isWebAddress(url) && url.find_first_of(" \r\n") == std::string::npos)
        send("load " + QByteArray::fromStdString(url));
}

void WebProcess::followCanvas() {
    const QRect placed = _window.canvas().mapRectToScene(_area).toRect();
    if (std::exchange(_placed, placed) == placed)
        return;
    send(QStringLiteral("place %1 %2 %3 %4")
             .arg(placed.x())
             .arg(placed.y())
             .arg(placed.width())
             .arg(placed.height())
             .toUtf8());
}

void WebProcess::send(const QByteArray& line) {
    _process->write(line + '\n');
}

/// The engine's own messages join the app's log, each line escaped there as any text from elsewhere.
void WebProcess::readMessages() {
    _process->setReadChannel(QProcess::StandardError);
    while (_process->canReadLine())
        base::log("web page: ", _process->readLine(MAX_LINE).trimmed().toStdString());
    if (_process->bytesAvailable() > MAX_LINE)
        _process->readAll();
    _process->setReadChannel(QProcess::StandardOutput);
}

void WebProcess::readLines() {
    // A listener may destroy this object.
    const std::weak_ptr<bool> alive = _alive;
    while (!alive.expired() && _process->canReadLine()) {
        const QByteArray line = _process->readLine(MAX_LINE).trimmed();
        const auto word = line.left(line.indexOf(' '));
        const std::string rest = line.mid(word.size() + 1).toStdString();
        if (word == "changing")
            locationChanging.emit(rest);
        else if (word == "changed") {
            // Not where: the address holds the donor's words.
            base::log("web page arrived");
            locationChanged.emit(rest);
        } else if (word == "key")
            _window.pressKey(std::atoi(rest.c_str()));
    }
    if (!alive.expired() && _process->bytesAvailable() > MAX_LINE)
        _process->readAll();
}

} // namespace host
