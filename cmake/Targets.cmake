# What every target compiles against. They all see the same flags, so that they can share one
# precompiled header.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common INTERFACE Qt6::Widgets Qt6::Svg Qt6::Network Qt6::Multimedia)

add_library(precompiled OBJECT ${CMAKE_CURRENT_LIST_DIR}/Empty.cpp)
target_link_libraries(precompiled PRIVATE common)
set(VELTO_PRECOMPILED
    <algorithm> <cmath> <functional> <map> <memory> <optional> <stdexcept> <variant> <vector>
    <QBoxLayout> <QDateTime> <QHash> <QImage> <QJsonArray> <QJsonDocument> <QJsonObject>
    <QMouseEvent> <QPainter> <QPainterPath> <QPointer> <QStringList> <QWidget>)
target_precompile_headers(precompiled PRIVATE ${VELTO_PRECOMPILED})

# Sets `variable` to the sources below `folder`, apart from a program's main.cpp.
function(velto_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        set(sources ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
    endif()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# A library of all sources in the folder of the same name; further arguments are what it uses.
function(velto_library name)
    velto_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${name})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC common ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

function(velto_program name source)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()
