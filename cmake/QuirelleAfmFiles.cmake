# Copies the URW base fonts' metric files under the names the EPS context looks for, each with
# its descender set to the lowest bottom of its letters a to z (the files themselves say 0).
# Run as: cmake -DSOURCE=<urw folder> -DDEST=<folder> -P QuirelleAfmFiles.cmake
set(names
    NimbusSans-Regular=Helv NimbusSans-Bold=HelvBo NimbusSans-Italic=HelvO
    NimbusSans-BoldItalic=HelvBoO NimbusRoman-Regular=TimesRo NimbusRoman-Bold=TimesBo
    NimbusRoman-Italic=TimesO NimbusRoman-BoldItalic=TimesBoO NimbusMonoPS-Regular=Cour
    NimbusMonoPS-Bold=CourBo NimbusMonoPS-Italic=CourO NimbusMonoPS-BoldItalic=CourBoO
    Z003-MediumItalic=Zapf StandardSymbolsPS=Symbol)
file(MAKE_DIRECTORY "${DEST}")
foreach(pair IN LISTS names)
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  set(source "${SOURCE}/${from}.afm")
  if(NOT EXISTS "${source}")
    message(WARNING "${source} is missing: the EPS context measures text approximately")
    continue()
  endif()
  file(STRINGS "${source}" lines)
  set(lowest 0)
  foreach(line IN LISTS lines)
    if(line MATCHES "^C (9[7-9]|1[01][0-9]|12[0-2]) ;.* B -?[0-9]+ (-?[0-9]+) ")
      if(CMAKE_MATCH_2 LESS lowest)
        set(lowest ${CMAKE_MATCH_2})
      endif()
    endif()
  endforeach()
  set(text "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^Descender ")
      set(line "Descender ${lowest}")
    endif()
    string(APPEND text "${line}\n")
  endforeach()
  file(WRITE "${DEST}/${to}.afm.new" "${text}")
  file(COPY_FILE "${DEST}/${to}.afm.new" "${DEST}/${to}.afm" ONLY_IF_DIFFERENT)
  file(REMOVE "${DEST}/${to}.afm.new")
endforeach()
