# Writes the message catalog template: the resource texts through wxrc, then every marked text
# of the sources and those through xgettext. Run with -P and the variables WXRC, XGETTEXT,
# SOURCE_DIR, LIST (a file naming the sources, one a line), XRC (the resource files, ;-separated),
# WORK (a folder for the resource texts) and OUTPUT.
file(MAKE_DIRECTORY "${WORK}")
get_filename_component(output_folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${output_folder}")
set(xrc_texts "${WORK}/xrc-texts.cpp")
execute_process(COMMAND "${WXRC}" --gettext "--output=${xrc_texts}" ${XRC}
                WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "wxrc could not read the resource files")
endif()
execute_process(
  COMMAND "${XGETTEXT}" --from-code=UTF-8 --language=C++ --package-name=Quirelle
          --keyword=_ --keyword=wxGetTranslation --keyword=wxGetTranslation:1,2,3t
          --keyword=wxTRANSLATE --keyword=wxPLURAL:1,2 "--files-from=${LIST}"
          "--output=${OUTPUT}.new" "${xrc_texts}"
  WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "xgettext could not write ${OUTPUT}")
endif()
# A template names no language; a catalog made from it for English needs a valid plural rule.
file(READ "${OUTPUT}.new" template)
string(REPLACE "nplurals=INTEGER; plural=EXPRESSION;" "nplurals=2; plural=(n != 1);" template
               "${template}")
file(WRITE "${OUTPUT}" "${template}")
file(REMOVE "${OUTPUT}.new")
