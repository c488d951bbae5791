# The English catalogue. The Dutch texts in the code are the source texts;
# translations/mensurio_en.ts holds their English. `cmake --build --preset
# plain --target update_translations` brings new source texts into it (as
# unfinished), and test_translations_complete fails until each has its
# English, so no window is ever half translated.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(MENSURIO_TS_FILE ${PROJECT_SOURCE_DIR}/translations/mensurio_en.ts)
# The core marks texts with its own names (core/translate.h), Qt's tools
# are told which.
set(MENSURIO_LUPDATE_OPTIONS
  -no-obsolete -locations none -source-language nl -target-language en
  -tr-function-alias translate+=translatedText,QT_TRANSLATE_NOOP+=MENSURIO_TRANSLATE_NOOP)

add_custom_target(update_translations
  COMMAND Qt6::lupdate ${MENSURIO_LUPDATE_OPTIONS} ${PROJECT_SOURCE_DIR}/src -ts ${MENSURIO_TS_FILE}
  COMMENT "Bringing the source texts into translations/mensurio_en.ts"
  VERBATIM)

# Compiles the catalogue and builds it into `target` as :/i18n/mensurio_en.qm.
function(mensurio_embed_translations target)
  set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/mensurio_en.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/i18n
    COMMAND Qt6::lrelease -silent ${MENSURIO_TS_FILE} -qm ${qm}
    DEPENDS ${MENSURIO_TS_FILE}
    COMMENT "Compiling the English catalogue for ${target}"
    VERBATIM)
  qt_add_resources(${target} ${target}_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n
    FILES ${qm} OPTIONS --format-version 1)
endfunction()

