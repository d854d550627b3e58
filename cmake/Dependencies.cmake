# Every one of these is a Debian package named in packages.txt.
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Svg Network Multimedia Test)
# Without the folder names that QtTest would define, which keep checkouts from sharing a cache.
set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(pugixml REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(Codecs REQUIRED IMPORTED_TARGET
    libavcodec libavutil libswscale libswresample speexdsp)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)

set(VELTO_FONTS)
foreach(font Inter-Regular.otf Inter-Medium.otf Inter-SemiBold.otf Inter-Bold.otf
        MaterialIcons-Regular.ttf)
    find_file(FONT_${font} ${font} REQUIRED PATHS /usr/share/fonts
        PATH_SUFFIXES opentype/inter truetype/material-design-icons-iconfont)
    list(APPEND VELTO_FONTS ${FONT_${font}})
endforeach()
