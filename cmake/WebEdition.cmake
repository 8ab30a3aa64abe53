# The web edition: web/ is a project of its own, configured with emcmake and built with em++ in
# build/web/; its script quadrel.js is copied beside the page into build/docs/ and installed
# with it. Emscripten's compiler runs under node and finds its JavaScript modules (acorn) in
# Debian's folder of node modules, which a node from elsewhere does not search by itself.
include(ExternalProject)

set(QUADREL_NODE_PATH /usr/share/nodejs)
set(QUADREL_WEB_DIR ${CMAKE_BINARY_DIR}/web)
set(QUADREL_WEB_SCRIPT ${CMAKE_BINARY_DIR}/docs/quadrel.js)
# The sub-build runs serially: make's job server does not reach through `cmake --build`.
set(web_env ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS NODE_PATH=${QUADREL_NODE_PATH})

ExternalProject_Add(quadrel_web_edition
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/web
    BINARY_DIR ${QUADREL_WEB_DIR}
    CONFIGURE_COMMAND ${web_env} ${QUADREL_EMCMAKE} ${CMAKE_COMMAND} -S <SOURCE_DIR>
                      -B <BINARY_DIR> -DCMAKE_BUILD_TYPE=MinSizeRel
                      -DQUADREL_WEB_TESTS=${QUADREL_BUILD_TESTS}
    BUILD_COMMAND ${web_env} ${CMAKE_COMMAND} --build <BINARY_DIR>
    INSTALL_COMMAND ${CMAKE_COMMAND} -E copy_if_different <BINARY_DIR>/quadrel.js
                    ${QUADREL_WEB_SCRIPT}
    # The sub-build's own dependencies decide what is out of date there.
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${QUADREL_WEB_DIR}/quadrel.js ${QUADREL_WEB_SCRIPT}
)

install(FILES ${QUADREL_WEB_SCRIPT} DESTINATION ${CMAKE_INSTALL_DATADIR}/quadrel/docs)
