# Builds the program alone after its generated icons are gone (as scripts/run leaves a build),
# installs the build into a fresh prefix, checks that every file a desktop looks for is where
# it looks, and starts the installed program headless for a moment: it must still be running
# when it is stopped. The installed batch tool must run a macro from standard input.
#
# cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DICON_SIZES=16;32;... -DICON_DIR=...
#       -DAPPSTREAMCLI=... [-DICON_OUTLINE=...] -P check_install.cmake

file(REMOVE_RECURSE ${ICON_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target abacord
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "building the program alone failed: ${result}")
endif()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install into ${PREFIX} failed: ${result}")
endif()

set(expected
    bin/abacord
    bin/abacord-batch
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/abacord/ABACORD.HLP
    share/abacord/screenshot-stack.png
    share/abacord/screenshot-tape.png
    share/man/man1/abacord.1.gz
    share/man/man1/abacord-batch.1.gz
    share/doc/abacord/copyright
    share/doc/abacord/changelog.gz
    share/doc/abacord/changelog.Debian.gz)
foreach(size IN LISTS ICON_SIZES)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
if(ICON_OUTLINE)
    list(APPEND expected share/icons/hicolor/scalable/apps/${APP_ID}.svg)
endif()
set(missing)
foreach(file IN LISTS expected)
    if(NOT EXISTS ${PREFIX}/${file})
        list(APPEND missing ${file})
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "not installed under ${PREFIX}: ${missing}")
endif()

# The installed AppStream metadata: no error, warning or note, pedantic hints shown.
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --strict --pedantic
        ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml
    RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the installed AppStream metadata does not validate:\n${report}")
endif()

# timeout ends with 124 when it had to stop the program.
execute_process(COMMAND timeout 3 ${PREFIX}/bin/abacord RESULT_VARIABLE result)
if(NOT result EQUAL 124)
    message(FATAL_ERROR "the installed program ended by itself (${result}) instead of running")
endif()

execute_process(COMMAND printf "2\\n3+" COMMAND ${PREFIX}/bin/abacord-batch -
    RESULT_VARIABLE result OUTPUT_VARIABLE shown ERROR_VARIABLE messages)
if(NOT result EQUAL 0 OR NOT shown STREQUAL "5.0000\n")
    message(FATAL_ERROR "the installed abacord-batch gave '${shown}' and '${messages}' (${result})")
endif()
