/*
 * Builds whole HTML pages as strings for a donation: one that asks for the decision and one for
 * each outcome. The public functions make only a body and leave the shared head, title and heading
 * to page(). No state is kept, so a page depends on its arguments alone.
 */
#include "server/PaymentPages.h"

#include "base/Text.h"

namespace server {
namespace {

// The style sheet and the empty "data:," icon are in the page itself, so a browser needs no second
// request for either. A dd shows at most three lines, since 4.2em divided by the line height of
// 1.4 is 3; the rest is hidden.
constexpr char HEAD[] = R"(<!DOCTYPE html>
<html lang="pl">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<link rel="icon" href="data:,">
<style>
  html { font-size: max(16px, 2.5vw); }
  body { max-width: 30rem; margin: 0 auto; padding: 1.25rem; background: #F4F3EC; color: #4A4A4A;
         font: 1rem/1.4 "Liberation Sans", sans-serif; text-align: center; overflow-wrap: anywhere; }
  h1 { margin: 0 0 1rem; color: #006262; font-size: 1.5rem; }
  dl { margin: 0; padding: 1rem; border-radius: .75rem; background: white; }
  dt { font-size: .75rem; letter-spacing: .08em; text-transform: uppercase; }
  dd { max-height: 4.2em; margin: 0; overflow: hidden; }
  .amount { margin-bottom: .5rem; color: #006262; font-size: 2.25rem; font-weight: bold; }
  .notice { padding: .75rem; border-radius: .75rem; background: #FFD800; font-size: .875rem; }
  a { display: block; margin-top: .75rem; padding: 1.1rem; border: 2px solid #006262; border-radius: .75rem;
      color: #006262; font-size: 1.25rem; font-weight: bold; text-decoration: none; }
  a.primary { background: #006262; color: white; }
  a:focus-visible { outline: 2px solid #4A4A4A; outline-offset: 2px; }
</style>
)";

constexpr char NOTICE[] = "<p class=notice>To tylko demonstracja. Żadne pieniądze nie są przekazywane.</p>\n";

// Turns each special character into its numeric reference, so "<" becomes "&#60;". Quotes are
// covered too, so the result also fits inside a quoted attribute. Bytes of Polish letters match
// none of the five and pass unchanged.
std::string escaped(std::string_view text) {
    constexpr std::string_view SPECIAL = "&<>\"'";
    std::string html;
    for (const char character : text) {
        if (SPECIAL.find(character) == std::string_view::npos)
            html += character;
        else
            html += "&#" + std::to_string(character) + ';';
    }
    return html;
}

// Puts both arguments in as they are, so text that comes from a request must go through escaped()
// first.
std::string page(std::string_view title, std::string_view body) {
    return base::concat(HEAD, "<title>", title, "</title>\n<h1>", title, "</h1>\n", body, "</html>\n");
}

} // namespace

std::string paymentPage(std::string_view amount, std::string_view description) {
    std::string body = "<dl>\n";
    body += "<dt>Kwota</dt><dd class=amount>" + escaped(amount) + " zł</dd>\n";
    body += "<dt>Opis</dt><dd>" + escaped(description) + "</dd>\n";
    body += "</dl>\n";
    body += NOTICE;
    body += base::concat("<a href=\"", PAID_PATH, "\" class=primary autofocus>Wpłacam</a>\n");
    body += base::concat("<a href=\"", CANCELLED_PATH, "\">Rezygnuję</a>\n");
    return page("Darowizna na ochronę przyrody", body);
}

std::string paidPage() {
    return page("Dziękujemy za wsparcie!", NOTICE);
}

std::string cancelledPage() {
    return page("Wpłata została anulowana", NOTICE);
}

} // namespace server
