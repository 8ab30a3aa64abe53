# The live page in Debian's Chromium, headless, driven by puppeteer-core (pinned by
# package-lock.json, installed by the first test with `npm ci`): from the build tree, from a
# `cmake --install` prefix and from the unpacked Debian package, each checked against
# quadrel-render and the page's own script.
if(NOT TARGET quadrel-render)
    return()
endif()
# npm comes with the machine's node; Debian's own nodejs has it in a package of its own.
find_program(QUADREL_NPM npm)
if(NOT QUADREL_NPM)
    set(QUADREL_NPM ${CMAKE_COMMAND} -E echo "npm not found: the browser tests need node's npm"
                    COMMAND ${CMAKE_COMMAND} -E false)
endif()

# The test's files and its node_modules live in the build tree; the sources stay clean.
set(browser_dir ${CMAKE_CURRENT_BINARY_DIR}/browser)
foreach(file package.json package-lock.json live_page_test.js device_page_test.js lab_page_test.js
             png.js checks.js browser.js serve.js workbench_page_test.js)
    configure_file(${file} ${browser_dir}/${file} COPYONLY)
endforeach()

add_test(NAME web.page_npm_ci
         COMMAND ${QUADREL_NPM} ci --no-audit --no-fund --loglevel=error
         WORKING_DIRECTORY ${browser_dir})
set_tests_properties(web.page_npm_ci PROPERTIES FIXTURES_SETUP quadrel_web_npm LABELS web
                                                TIMEOUT 300)

set(page_test ${QUADREL_NODE} ${browser_dir}/live_page_test.js
    --render $<TARGET_FILE:quadrel-render> --figures ${PROJECT_SOURCE_DIR}/Figures
    --contract ${QUADREL_PAGE_TOOLS}/contract.json)
add_test(NAME web.page_build_tree
         COMMAND ${page_test} --work ${CMAKE_CURRENT_BINARY_DIR}/page-build-tree
                 --page ${CMAKE_BINARY_DIR}/docs/index.html)
add_test(NAME web.page_installed
         COMMAND ${page_test} --work ${CMAKE_CURRENT_BINARY_DIR}/page-installed
                 --install ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
# The same page on the devices of the viewport table, by touch, mouse and keyboard alone, audited
# by axe-core, and served over http from this machine alone for the offline reload.
add_test(NAME web.page_devices
         COMMAND ${QUADREL_NODE} ${browser_dir}/device_page_test.js
                 --work ${CMAKE_CURRENT_BINARY_DIR}/page-devices
                 --page ${CMAKE_BINARY_DIR}/docs/index.html)
# The exercises docked by the viewer, on a desktop and a phone, by the keyboard alone.
add_test(NAME web.page_lab
         COMMAND ${QUADREL_NODE} ${browser_dir}/lab_page_test.js
                 --work ${CMAKE_CURRENT_BINARY_DIR}/page-lab
                 --page ${CMAKE_BINARY_DIR}/docs/index.html)
# The page as a student's workbench: the files' reading, the numbers, saving and the address.
add_test(NAME web.page_workbench
         COMMAND ${QUADREL_NODE} ${browser_dir}/workbench_page_test.js
                 --work ${CMAKE_CURRENT_BINARY_DIR}/page-workbench
                 --page ${CMAKE_BINARY_DIR}/docs/index.html
                 --render $<TARGET_FILE:quadrel-render> --figures ${PROJECT_SOURCE_DIR}/Figures
                 --contract ${QUADREL_PAGE_TOOLS}/contract.json)
set(page_tests web.page_build_tree web.page_installed web.page_devices web.page_lab
               web.page_workbench)
# The package as tests/packaging makes and unpacks it.
if(DEFINED QUADREL_APP_ID)
    add_test(NAME web.page_deb
             COMMAND ${page_test} --work ${CMAKE_CURRENT_BINARY_DIR}/page-deb
                     --page ${CMAKE_BINARY_DIR}/tests/packaging/deb/root/usr/share/quadrel/docs/index.html)
    set_tests_properties(web.page_deb PROPERTIES FIXTURES_REQUIRED "quadrel_web_npm;quadrel_deb")
    list(APPEND page_tests web.page_deb)
endif()
set_tests_properties(${page_tests} PROPERTIES LABELS web TIMEOUT 300)
set_tests_properties(web.page_build_tree web.page_installed web.page_devices web.page_lab
                     web.page_workbench
                     PROPERTIES FIXTURES_REQUIRED quadrel_web_npm)
