#!/usr/bin/env bash
# From the first start to the second: the welcome flow, the campaign, a donation and both gifts.
source "$(dirname "$0")/robot.sh"
source "$(dirname "$0")/places.sh"

readonly NAME='Anna Nowak' EMAIL=anowak@example.org PHONE=600100200 TOWN=Jastarnia TOKEN=token-of-this-phone

pass_the_welcome() {
    tap $WELCOME_LOWER_BUTTON Welcome_Name
    fill_in $WELCOME_NAME "$NAME"
    tap $WELCOME_UPPER_BUTTON Welcome_Email
    fill_in $WELCOME_CONTACT $EMAIL
    tap $WELCOME_CONSENT
    tap $WELCOME_UPPER_BUTTON Welcome_Phone
    fill_in $WELCOME_CONTACT $PHONE
    tap $WELCOME_CONSENT
    tap $WELCOME_UPPER_BUTTON MainPage
    await_call savePerson
}

# Not by the home page's counter, which is only there until the campaign's day.
join_the_campaign() {
    tap $BOTTOM_RIGHT DayInfo
    tap $DAY_CAMPAIGN Lunvar
    tap $CAMPAIGN_JOIN LunvarForm
    fill_in $JOIN_TOWN $TOWN
    tap $JOIN_FIRST_CONSENT
    tap $JOIN_SECOND_CONSENT
    tap $JOIN_SEND Lunvar # Only a form that the server has accepted leads back.
    await_call joinForLunvar
    go_back_to MainPage
}

# A web page may be painted before it takes input.
confirm_payment() {
    read_past '^track me /ThankYou' || { tap $PAYMENT_CONFIRM && false; }
}

# The web engine runs in a program of its own, which holds its memory until the payment page ends it.
web_program_runs() { pgrep -P "$app" -x zok-web >/dev/null; }

donate() {
    open_the_payment
    wait_until has_colour $PAYMENT_CONFIRM $GREEN
    check web_program_runs
    wait_until confirm_payment
    await_page ThankYou
    wait_until eval '! web_program_runs'
    go_back_to MainPage
}

save_a_wallpaper() {
    tap $HOME_BONUS ThankYou
    tap $THANKS_WALLPAPERS Gifts
    tap $FIRST_WALLPAPER GiftsWallpaper
    tap $WALLPAPER_SAVE MainPage
    check test "$(identify -regard-warnings -format '%wx%h' "$data"/gallery/*)" = 1440x2556
}

play_and_save_a_ringtone() {
    tap $HOME_HELP HelpingZOK # The button is back in this place because the bonus is spent.
    tap $HELP_GIFTS Gifts
    tap $BOTTOM_RIGHT GiftsRingtones
    tap $FIRST_RINGTONE
    await_log '^sound (ended|failed)'
    check grep -qx 'sound ended' "$log"
    tap $FIRST_RINGTONE_SAVE MainPage
    local saved=("$data"/documents/Ringtones/zok/*)
    check cmp "${saved[@]}" "$share/server/files/ringtones/${saved##*/}"
}

start_screen_and_server
start_app Welcome_0 --push-token $TOKEN
pass_the_welcome
join_the_campaign
donate
save_a_wallpaper
play_and_save_a_ringtone
quit_by_double_back

start_app MainPage --push-token $TOKEN
quit_by_double_back
check test "$(grep -c '^call .*savePerson' "$server_log")" = 1
check test "$(stat --format %a "$data"/store/*)" = 600
for kept in "$NAME" $EMAIL $PHONE $TOKEN; do
    check grep -qF "$kept" "$data"/store/*
done

check_logs_lack '^warning' '^refused' "${NAME#* }" "${EMAIL%@*}" $PHONE $TOWN $TOKEN
