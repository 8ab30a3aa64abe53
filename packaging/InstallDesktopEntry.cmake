# Run at install time: writes the desktop entry with the working directory under the prefix of
# this install and installs it. Expects QUADREL_APP_ID, quadrel_datadir, quadrel_template,
# quadrel_stage and quadrel_desktop_texts (the file of the entry's lines of texts).
if(IS_ABSOLUTE "${quadrel_datadir}")
    set(quadrel_full_datadir "${quadrel_datadir}")
else()
    set(quadrel_full_datadir "${CMAKE_INSTALL_PREFIX}/${quadrel_datadir}")
endif()
file(READ "${quadrel_desktop_texts}" QUADREL_DESKTOP_TEXTS)
set(QUADREL_FIGURES_DIR "${quadrel_full_datadir}/quadrel")
# A folder of its own for each destination, so that installs made at once do not mix.
string(MD5 destination "$ENV{DESTDIR}|${quadrel_full_datadir}")
set(entry "${quadrel_stage}/${destination}/${QUADREL_APP_ID}.desktop")
configure_file("${quadrel_template}" "${entry}" @ONLY)
file(INSTALL "${entry}"
     DESTINATION "${quadrel_full_datadir}/applications"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
