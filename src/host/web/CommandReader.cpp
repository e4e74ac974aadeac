/*
 * Cuts incoming bytes at newlines and carries out the lines within the bound, keeping an
 * unfinished one in `_line` for the next read.
 */
#include "host/web/CommandReader.h"

#include "base/Url.h"

#include <QStringList>

namespace host::web {

CommandReader::CommandReader(Commands commands) : _commands(std::move(commands)) {}

void CommandReader::read(std::string_view bytes) {
    for (std::size_t end; (end = bytes.find('\n')) != std::string_view::npos; bytes.remove_prefix(end + 1)) {
        // This newline ends any skipping: the tail of an overlong line is dropped, and the line
        // after it counts again.
        if (!std::exchange(_skipping, false) && _line.size() + end <= MAX_LINE)
            carryOut(_line.append(bytes.substr(0, end)));
        _line.clear();
    }
    // Checked before appending, so `_line` never grows past MAX_LINE.
    if (_skipping || _line.size() + bytes.size() > MAX_LINE) {
        _skipping = true;
        _line.clear();
        return;
    }
    _line.append(bytes);
}

void CommandReader::carryOut(std::string_view line) const {
    const QStringList words =
        QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())).split(' ', Qt::SkipEmptyParts);
    if (words.size() == 5 && words[0] == "place") {
        _commands.place(QRect(words[1].toInt(), words[2].toInt(), words[3].toInt(), words[4].toInt()));
    } else if (words.size() == 2 && words[0] == "load") {
        // Strict parsing makes a badly encoded address invalid instead of repairing it.
        const QUrl address = QUrl::fromEncoded(words[1].toUtf8(), QUrl::StrictMode);
        if (address.isValid() && base::isWebAddress(address.toEncoded().toStdString()))
            _commands.load(address);
    }
}

} // namespace host::web
