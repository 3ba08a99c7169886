# Run by kvizel_vrstva(): fails when a file of a folder includes a header of a folder that the
# folder's library may not use. Arguments: SOUBORY (list), POVOLENE (list of folders below src/),
# KNIHOVNA (name for the message), ZNAMKA (stamp file written on success).
foreach(soubor IN LISTS SOUBORY)
  file(STRINGS "${soubor}" radky REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(radek IN LISTS radky)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" hlavicka "${radek}")
    get_filename_component(slozka "${hlavicka}" DIRECTORY)
    if(slozka STREQUAL "")
      continue()  # a header of the same folder
    endif()
    list(FIND POVOLENE "${slozka}" nalezeno)
    if(nalezeno EQUAL -1)
      message(FATAL_ERROR "${soubor}: includes \"${hlavicka}\"; ${KNIHOVNA} may include only "
                          "from: ${POVOLENE} (see CONTRIBUTING.md)")
    endif()
  endforeach()
endforeach()
file(WRITE "${ZNAMKA}" "")
