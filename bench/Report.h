#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

/// How many times a timing is taken for its median.
inline constexpr int RUNS = 5;

struct Unit {
    std::string_view name;
    int decimals = 0;
};
inline constexpr Unit SECONDS{"s", 2};
inline constexpr Unit MILLISECONDS{"ms", 3};
inline constexpr Unit MEGABYTES{"MB", 1};
inline constexpr Unit PERCENT{"%", 2};
inline constexpr Unit COUNT;

/// The figures beside their bounds, as a Markdown table that also reads well in a terminal.
class Report {
public:
    /// A figure without a bound is the yardstick of others.
    void add(std::string_view what, double value, Unit unit, std::optional<double> most = std::nullopt);

    void print() const;
    [[nodiscard]] bool keepsEveryBound() const { return _keepsEveryBound; }

private:
    std::string _rows;
    bool _keepsEveryBound = true;
};

[[nodiscard]] double median(std::vector<double> values);

template <typename Measure>
[[nodiscard]] double medianOfRuns(Measure measure) {
    std::vector<double> values;
    for (int run = 0; run < RUNS; ++run)
        values.push_back(measure());
    return median(std::move(values));
}

template <typename Work>
[[nodiscard]] double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Ends the benchmark, because a figure of something that did not happen would mislead.
void require(bool holds, std::string_view otherwise);

} // namespace bench
