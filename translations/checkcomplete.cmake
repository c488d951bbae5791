# test_translations_complete: brings the source texts into a copy of the
# catalogue and fails on any text without a finished English translation,
# naming each, and on any text Qt's tools cannot read.
# -D LUPDATE=... -D TS=... -D SRC=... -D WORK=... -D OPTIONS=...
file(MAKE_DIRECTORY ${WORK})
configure_file(${TS} ${WORK}/mensurio_en.ts COPYONLY)
separate_arguments(options UNIX_COMMAND "${OPTIONS}")
execute_process(COMMAND ${LUPDATE} ${options} ${SRC} -ts ${WORK}/mensurio_en.ts
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${output}${errors}")
endif()
if(errors MATCHES "[Ww]arning|[Ee]rror|Cannot|Discarding")
  message(FATAL_ERROR "lupdate could not read every text:\n${errors}")
endif()
file(READ ${WORK}/mensurio_en.ts catalogue)
string(REGEX MATCHALL "<message>[^<]*<source>[^<]*</source>[^<]*<translation type=\"unfinished\"" unfinished "${catalogue}")
string(REGEX MATCHALL "<translation>[ \t\r\n]*</translation>" empty "${catalogue}")
list(LENGTH unfinished n_unfinished)
list(LENGTH empty n_empty)
if(n_unfinished GREATER 0 OR n_empty GREATER 0)
  set(names "")
  foreach(m IN LISTS unfinished)
    string(REGEX REPLACE ".*<source>([^<]*)</source>.*" "\\1" source "${m}")
    string(APPEND names "  ${source}\n")
  endforeach()
  message(FATAL_ERROR "${n_unfinished} texts without English (and ${n_empty} empty translations); "
    "run the update_translations target and translate:\n${names}")
endif()
message(STATUS "Every source text has its English translation")
