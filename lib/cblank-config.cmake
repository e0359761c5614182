# find_package(cblank): the targets cblank::cblank, the shared library, and
# cblank::cblank_static.
include(${CMAKE_CURRENT_LIST_DIR}/cblank-targets.cmake)
