#pragma once

#include <string>
#include <string_view>

/// The web pages that stand in for a payment operator. The app tells the outcome from a word in the address.
namespace server {

inline constexpr char PAYMENT_PATH[] = "/pl/transferuj";
inline constexpr char PAID_PATH[] = "/pl/transferuj/success";
inline constexpr char CANCELLED_PATH[] = "/pl/transferuj/fail";

std::string paymentPage(std::string_view amount, std::string_view description);
std::string paidPage();
std::string cancelledPage();

} // namespace server
