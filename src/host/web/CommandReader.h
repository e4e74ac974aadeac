#pragma once

#include <QRect>
#include <QUrl>

#include <functional>
#include <string>
#include <string_view>

namespace host::web {

/// The web page's program's side of its input: the app's lines, read in whatever pieces they come, each whole
/// one carried out when it is a command the program knows and its values are sound.
class CommandReader {
public:
    /// An address is far shorter; a line that never ends is not the app's, and none of it is carried out.
    static constexpr std::size_t MAX_LINE = 1 << 20;

    struct Commands {
        /// "place X Y WIDTH HEIGHT": where the page's window lies, in the pixels of the window it is laid
        /// into.
        std::function<void(const QRect& area)> place;
        /// "load ADDRESS": a web address, percent-encoded; nothing else is given on.
        std::function<void(const QUrl& address)> load;
    };

    explicit CommandReader(Commands commands);

    void read(std::string_view bytes);

private:
    void carryOut(std::string_view line) const;

    const Commands _commands;
    std::string _line;
    /// Past the bound, until the line ends.
    bool _skipping = false;
};

} // namespace host::web
