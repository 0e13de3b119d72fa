find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
pkg_check_modules(system REQUIRED IMPORTED_TARGET sdl2 libpng libjpeg libzstd freetype2 glesv2 egl openal vorbisfile fmt pugixml)

add_library(quillabo_libraries INTERFACE)
target_include_directories(quillabo_libraries INTERFACE src)
target_link_libraries(quillabo_libraries INTERFACE PkgConfig::system box2d::box2d Threads::Threads)
