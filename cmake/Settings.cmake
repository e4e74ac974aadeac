# The accounts and addresses that differ from one publisher of the app to another.

set(ZOK_ANDROID_API_KEY 938054670285 CACHE STRING "The push service's sender number, for Android")
set(ZOK_ANALYTICS_ID UA-9486417-56 CACHE STRING "The tracking id of the web analytics account")
set(ZOK_FACEBOOK_APP_ID 597481302265879 CACHE STRING "The app's id at Facebook")
set(ZOK_CAMPAIGN_SITE https://lunvar.example CACHE STRING "The address of the campaign's web site")

# The address goes into XML attributes as it stands.
if(NOT ZOK_CAMPAIGN_SITE MATCHES "^https?://([^/:?#&<>\"]+)[^&<>\"]*$")
    message(FATAL_ERROR "ZOK_CAMPAIGN_SITE must be an http or https address without &, <, > or quotes.")
endif()
string(TOUPPER ${CMAKE_MATCH_1} ZOK_CAMPAIGN_SITE_NAME)

set(ZOK_GENERATED_FOLDER ${PROJECT_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/src/zok/BuildSettings.h.in ${ZOK_GENERATED_FOLDER}/zok/BuildSettings.h @ONLY)
