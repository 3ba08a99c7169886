# The layering of the program, checked at build time: every .h and .cpp file of the folder that
# holds a library may include headers only from the folders given in POVOLENE (paths below
# src/, the folder itself included). A wrong arrow fails the build of that library.
#
#   kvizel_vrstva(<target> POVOLENE <folder>... [BEZ <file of the folder that is not the library's>...])
function(kvizel_vrstva cil)
  cmake_parse_arguments(V "" "" "POVOLENE;BEZ" ${ARGN})
  file(GLOB soubory CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(mimo IN LISTS V_BEZ)
    list(REMOVE_ITEM soubory ${CMAKE_CURRENT_SOURCE_DIR}/${mimo})
  endforeach()
  set(znamka ${CMAKE_CURRENT_BINARY_DIR}/${cil}_vrstvy.stamp)
  add_custom_command(
    OUTPUT ${znamka}
    COMMAND ${CMAKE_COMMAND} "-DSOUBORY=${soubory}" "-DPOVOLENE=${V_POVOLENE}"
            -DKNIHOVNA=${cil} -DZNAMKA=${znamka} -P ${PROJECT_SOURCE_DIR}/cmake/KontrolaVrstev.cmake
    DEPENDS ${soubory} ${PROJECT_SOURCE_DIR}/cmake/KontrolaVrstev.cmake
    COMMENT "Kontrola vrstev: ${cil}"
    VERBATIM)
  add_custom_target(${cil}_vrstvy DEPENDS ${znamka})
  add_dependencies(${cil} ${cil}_vrstvy)
endfunction()
