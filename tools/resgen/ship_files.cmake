# Copies the shipped text files into the runtime ResourceFiles folder; links.txt only when absent
# (a user's edit survives a rebuild).
file(GLOB SRC_FILES "${SRC_DIR}/*")
foreach(src IN LISTS SRC_FILES)
  get_filename_component(name "${src}" NAME)
  if(name STREQUAL "links.txt" AND EXISTS "${DEST}/${name}")
    continue()
  endif()
  file(COPY_FILE "${src}" "${DEST}/${name}" ONLY_IF_DIFFERENT)
endforeach()
