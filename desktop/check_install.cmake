# Builds the program alone after its generated icons are gone (as scripts/run leaves a build),
# installs the build into a fresh prefix, checks that every file a desktop looks for is where
# it looks, and starts the installed program headless for a moment: it must still be running
# when it is stopped. The installed batch tool must run a macro from standard input.
#
# cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DICON_SIZES=16;32;... -DICON_DIR=...
#       -P check_install.cmake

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
    share/man/man1/abacord.1
    share/man/man1/abacord-batch.1
    share/doc/abacord/copyright)
foreach(size IN LISTS ICON_SIZES)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
set(missing)
foreach(file IN LISTS expected)
    if(NOT EXISTS ${PREFIX}/${file})
        list(APPEND missing ${file})
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "not installed under ${PREFIX}: ${missing}")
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
