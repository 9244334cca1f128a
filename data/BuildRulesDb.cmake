# cmake -DSQLITE3=... -DOUT=.../dd.dll -DSCHEMA=schema.sql -DROWS="a.sql;b.sql" -P BuildRulesDb.cmake
# Writes into a temporary file and renames it at the end, so a failed build never leaves
# a half-filled dd.dll behind.
set(tmp "${OUT}.tmp")
file(REMOVE "${tmp}" "${tmp}-journal")
get_filename_component(dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
foreach(sql IN LISTS SCHEMA ROWS)
  execute_process(COMMAND "${SQLITE3}" -bail "${tmp}"
                  INPUT_FILE "${sql}"
                  RESULT_VARIABLE rc
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT "${err}" STREQUAL "")
    file(REMOVE "${tmp}")
    message(FATAL_ERROR "dd.dll: ${sql} failed: ${err}")
  endif()
endforeach()
file(RENAME "${tmp}" "${OUT}")
