# Run at install time: writes the desktop entry with the working directory under the prefix of
# this install and installs it. Expects QUADREL_APP_ID, quadrel_datadir, quadrel_template and
# quadrel_stage.
if(IS_ABSOLUTE "${quadrel_datadir}")
    set(quadrel_full_datadir "${quadrel_datadir}")
else()
    set(quadrel_full_datadir "${CMAKE_INSTALL_PREFIX}/${quadrel_datadir}")
endif()
set(QUADREL_FIGURES_DIR "${quadrel_full_datadir}/quadrel")
configure_file("${quadrel_template}" "${quadrel_stage}/${QUADREL_APP_ID}.desktop" @ONLY)
file(INSTALL "${quadrel_stage}/${QUADREL_APP_ID}.desktop"
     DESTINATION "${quadrel_full_datadir}/applications"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
