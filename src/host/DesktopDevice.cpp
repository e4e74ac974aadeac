/*
 * Answers a phone's device calls with what a desktop has: facts about the system from Qt, the real
 * clipboard and browser, and log lines for what it can't do.
 */
#include "host/DesktopDevice.h"

#include "base/Log.h"
#include "base/Url.h"
#include "host/Phone.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QSysInfo>
#include <QUrl>

namespace host {

// The density follows the window's height: at half of PHONE_HEIGHT it is half of PHONE_DPI. The
// language keeps two letters, so "en-US" gives "en".
platform::DeviceInfo DesktopDevice::info() const {
    return {
        .manufacturer = _kind == DeviceKind::Ios ? "iOS" : "Android",
        .language = QLocale::system().bcp47Name().left(2).toStdString(),
        .screenResolution = _window.size(),
        .screenDpi = PHONE_DPI * _window.size().height / PHONE_HEIGHT,
        .brand = QSysInfo::productType().toStdString(),
        .model = "desktop",
        .product = QSysInfo::prettyProductName().toStdString(),
        .version = QSysInfo::productVersion().toStdString(),
        .board = QSysInfo::currentCpuArchitecture().toStdString(),
        .sdk = base::concat("Qt ", qVersion()),
    };
}

void DesktopDevice::setKeepAwake(bool awake) {
    base::log("idle mode: ", awake ? "keep awake" : "normal");
}

void DesktopDevice::vibrate(int ms) {
    base::log("vibrate: ", ms, " ms");
}

bool DesktopDevice::copyToClipboard(const std::string& text) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    clipboard.setText(QString::fromStdString(text));
    // Reading the text back shows whether the clipboard took it.
    return clipboard.text().toStdString() == text;
}

void DesktopDevice::openInBrowser(const std::string& url) {
    // An address that fails the check never reaches the desktop; a failed opening is logged as
    // refused too.
    const bool opened = base::isWebAddress(url) && QDesktopServices::openUrl(QString::fromStdString(url));
    base::log(opened ? "browser: " : "browser refused: ", url);
}

void DesktopDevice::exit() {
    // Queued, so the caller returns to the event loop before the application quits.
    QMetaObject::invokeMethod(qGuiApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace host
