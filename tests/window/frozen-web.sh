#!/usr/bin/env bash
# The web page's window leaves the screen with its page, also when its program is stopped and cannot hide it.
source "$(dirname "$0")/robot.sh"
source "$(dirname "$0")/places.sh"

readonly HEADER_BACK=70,40 HEADER_MENU=600,40 MENU_HOME=500,130 MENU_GREY=4A4A4A

web_program() { pgrep -P "$app" -x zok-web; }

start_screen_and_server
start_app Welcome_0
tap $WELCOME_LOWER_BUTTON Welcome_Name
fill_in $WELCOME_NAME Nowak
tap $WELCOME_UPPER_BUTTON Welcome_Email
tap $WELCOME_LOWER_BUTTON Welcome_Phone
tap $WELCOME_LOWER_BUTTON MainPage

open_the_payment
wait_until has_colour $PAYMENT_CONFIRM $GREEN
web=$(web_program)
kill -STOP "$web"
# Not the back key: with the pointer over the web page, the stopped program would have it.
tap $HEADER_BACK PayOnce
check eval '! has_colour $PAYMENT_CONFIRM $GREEN'
tap $HEADER_MENU
await_rest
check has_colour $MENU_HOME $MENU_GREY
# It ends all the same.
wait_until eval '! kill -0 "$web" 2>/dev/null'

tap $HEADER_MENU
await_rest
quit_by_double_back
check_logs_lack '^warning'
