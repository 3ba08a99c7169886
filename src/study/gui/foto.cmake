# The viewer library kvizel_foto is defined in src/study/CMakeLists.txt (it is built without
# the screens too); the screens use it.
target_link_libraries(kvizel_gui PUBLIC kvizel_foto)
