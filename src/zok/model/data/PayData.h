#pragma once

#include <string>

namespace zok {

/// The donation that the user is putting together.
struct PayData {
    PayData();

    /// The address of the payment page for this donation.
    [[nodiscard]] std::string getURL() const;

    double amount = 100;
    std::string comment;
    std::string language = "pl";
    std::string type = "regular";
    /// The content server's host name.
    std::string domain;
    std::string payUrl;
};

} // namespace zok
