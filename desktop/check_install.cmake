# Installs the build into a fresh prefix, checks that every file a desktop looks for is
# where it looks, and starts the installed program headless for a moment: it must still be
# running when it is stopped.
#
# cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DICON_SIZES=16;32;... -P check_install.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install into ${PREFIX} failed: ${result}")
endif()

set(expected
    bin/abacord
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/abacord/ABACORD.HLP
    share/abacord/screenshot-stack.png
    share/man/man1/abacord.1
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
