#pragma once

#include "quillaby/framework/model/Chain.h"

namespace quillaby {

/// Every chain that each layer was asked to show, oldest first.
class ViewStateHistory {
public:
    static constexpr std::string_view MAIN_VIEW = "s";

    /// Null before the layer's first address.
    [[nodiscard]] const std::vector<Chain>* getHistory(std::string_view viewId = MAIN_VIEW) const;
    void setHistory(std::vector<Chain> chains, std::string_view viewId = MAIN_VIEW);
    /// An empty chain only starts the layer's list.
    void record(const Chain& chain, std::string_view viewId);

    /// The chain before the latest; the layer's current one when there is none before it.
    [[nodiscard]] Chain lastView(std::string_view viewId = MAIN_VIEW) const;
    [[nodiscard]] std::optional<std::string> lastAddress(std::string_view viewId = MAIN_VIEW) const;
    [[nodiscard]] Entry lastData(std::string_view viewId = MAIN_VIEW) const {
        return lastView(viewId).last();
    }
    void back(std::string_view viewId = MAIN_VIEW) const;

    void traceHistory() const;
    [[nodiscard]] std::string toString() const;

private:
    std::map<std::string, std::vector<Chain>, std::less<>> _chains;
};

} // namespace quillaby
