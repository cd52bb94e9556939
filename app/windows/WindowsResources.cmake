# What quenvalle.exe carries on Windows: the icon and version resource, and,
# since a static Qt has no translations folder, Qt's own Chinese texts with
# a qt.conf that points Qt at them.

# The icon is made from the same picture as the window's icon, so the two
# cannot drift apart.
find_program(QUENVALLE_MAGICK convert REQUIRED)
set(icon ${CMAKE_CURRENT_BINARY_DIR}/quenvalle.ico)
add_custom_command(OUTPUT ${icon}
    COMMAND ${QUENVALLE_MAGICK} ${PROJECT_SOURCE_DIR}/dist/quenvalle.png -define icon:format=bmp ${icon}
    DEPENDS ${PROJECT_SOURCE_DIR}/dist/quenvalle.png
    VERBATIM)
set(QUENVALLE_ICON_FILE ${icon})
configure_file(${CMAKE_CURRENT_LIST_DIR}/quenvalle.rc.in ${CMAKE_CURRENT_BINARY_DIR}/quenvalle.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/quenvalle.rc PROPERTIES OBJECT_DEPENDS ${icon})
target_sources(quenvalle PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/quenvalle.rc)

# Qt's Chinese texts (the edit boxes' context menus) and the qt.conf that
# points Qt at them.
find_file(QUENVALLE_QTBASE_ZH_CN qtbase_zh_CN.qm
    PATHS /usr/share/qt6/translations NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/qt.conf PROPERTIES QT_RESOURCE_ALIAS qt/etc/qt.conf)
set_source_files_properties(${QUENVALLE_QTBASE_ZH_CN} PROPERTIES QT_RESOURCE_ALIAS translations/qtbase_zh_CN.qm)
qt_add_resources(quenvalle qt_texts PREFIX / FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf ${QUENVALLE_QTBASE_ZH_CN})

# Pictures are PNG only, which Qt reads without a plugin.
qt_import_plugins(quenvalle EXCLUDE_BY_TYPE imageformats)

# A program with windows, no console; left at the top of the build folder.
set_target_properties(quenvalle PROPERTIES WIN32_EXECUTABLE ON RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
