# Assembles the application folder and the server's folder.

add_custom_target(content ALL)
