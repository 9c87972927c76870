# The window's translations: every translations/melvore_<lang>.ts is compiled by lrelease into
# a .qm file and embedded in melvore_ui as the resource "translations" (under :/translations),
# which shell/window_translators loads for the user's locale.
#   melvore_embed_translations(TARGET)
find_program(MELVORE_LRELEASE NAMES lrelease lrelease-qt6
  HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" /usr/lib/qt6/bin
  DOC "Qt's lrelease, from qt6-l10n-tools")
if(NOT MELVORE_LRELEASE)
  message(FATAL_ERROR "lrelease not found: install qt6-l10n-tools (scripts/setup.sh)")
endif()

function(melvore_embed_translations target)
  file(GLOB ts_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/translations/melvore_*.ts")
  set(folder "${CMAKE_CURRENT_BINARY_DIR}/translations")
  set(qrc_entries "")
  foreach(ts ${ts_files})
    get_filename_component(name ${ts} NAME_WE)
    set(qm "${folder}/${name}.qm")
    add_custom_command(OUTPUT ${qm}
      COMMAND ${MELVORE_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      COMMENT "Compiling the translation ${name}"
      VERBATIM)
    string(APPEND qrc_entries "    <file>${name}.qm</file>\n")
  endforeach()
  set(qrc "${folder}/translations.qrc")
  file(CONFIGURE OUTPUT ${qrc} CONTENT
    "<RCC>\n  <qresource prefix=\"/translations\">\n${qrc_entries}  </qresource>\n</RCC>\n")
  set_source_files_properties(${qrc} PROPERTIES SKIP_AUTORCC ON)
  # rcc's command depends on the .qm files the .qrc lists, which builds them first.
  qt6_add_resources(resource_sources ${qrc})
  target_sources(${target} PRIVATE ${resource_sources})
endfunction()
