# cmake -DSOURCE=dir -DDEST=dir -P copy_missing.cmake
# Copies into DEST each file of SOURCE that DEST does not hold yet. A file the
# user has changed in the program folder (a replacement list, a rule file) is
# never overwritten by a later build.
file(GLOB_RECURSE _files RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(_rel IN LISTS _files)
  if(NOT EXISTS ${DEST}/${_rel})
    get_filename_component(_dir ${DEST}/${_rel} DIRECTORY)
    file(MAKE_DIRECTORY ${_dir})
    file(COPY_FILE ${SOURCE}/${_rel} ${DEST}/${_rel})
  endif()
endforeach()
