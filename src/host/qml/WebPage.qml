import QtQuick
import QtWebView

WebView {
    signal locationChanging(url location)
    signal locationChanged(url location)

    onUrlChanged: locationChanging(url)
    onLoadingChanged: request => {
        if (request.status === WebView.LoadSucceededStatus)
            locationChanged(request.url)
    }
}
