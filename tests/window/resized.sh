#!/usr/bin/env bash
# In a window of another shape the stage is scaled and centred, and the editor and the web view go with it.
source "$(dirname "$0")/robot.sh"
source "$(dirname "$0")/places.sh"

# resize WIDTH HEIGHT LEFT TOP PERCENT: the last three tell where the stage must then lie.
resize() {
    xdotool windowsize --sync "$window" "$1" "$2"
    left=$3 top=$4 percent=$5
}

# web_page_fills_the_stage PLACE_JUST_OUTSIDE
web_page_fills_the_stage() {
    has_colour 4,1130 $BEIGE && has_colour 636,1130 $BEIGE && has_colour "$1" $BLACK
}

start_screen_and_server
start_app Welcome_0
# The page is at rest, so only the resize itself can have the stage drawn at its new place and size. The
# larger window reaches below the screen.
readonly WELCOME_SKY=320,100 WELCOME_TREES=60,500
sky=$(colour_at $WELCOME_SKY) trees=$(colour_at $WELCOME_TREES)
check test "$sky" != $BLACK -a "$trees" != $BLACK
looks_as_before() { has_colour $WELCOME_SKY "$sky" && has_colour $WELCOME_TREES "$trees"; }
resize 1280 2272 0 0 200
wait_until looks_as_before
resize 640 1136 0 0 100
wait_until looks_as_before
tap $WELCOME_LOWER_BUTTON Welcome_Name
fill_in $WELCOME_NAME Nowak
resize 1200 852 360 0 75
fill_in $WELCOME_NAME_START 'Anna '
tap $WELCOME_UPPER_BUTTON Welcome_Email
tap $WELCOME_LOWER_BUTTON Welcome_Phone
tap $WELCOME_LOWER_BUTTON MainPage
check grep -q 'Anna Nowak' "$data"/store/*

open_the_payment
wait_until web_page_fills_the_stage 644,1130
resize 1000 1136 180 0 100
wait_until web_page_fills_the_stage 644,1130
resize 320 1000 0 216 50
wait_until web_page_fills_the_stage 320,1144

# The back key leads back from inside the web page too, whose window belongs to another program.
tap 320,900
go_back_to PayOnce

quit_by_double_back
check_logs_lack '^warning'
