# SPDX-License-Identifier: GPL-3.0-or-later
include_guard(GLOBAL)

# tavorin_rtf_from_html(<target> HTML <file.html>... [DESTINATION <dir>]
#                       [EXTENSION <ext>] [DEPENDS <file>...])
# Adds the target <target>, built with the program, that turns each HTML page
# into a rich-text file of the same base name in DESTINATION (the program's own
# folder by default) with EXTENSION (".rtf" by default) through tavorin-rtf.
# DEPENDS lists the pictures and other files the pages use, so that changing
# them rebuilds the rich text too.
function(tavorin_rtf_from_html target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESTINATION;EXTENSION" "HTML;DEPENDS")
  if(NOT arg_DESTINATION)
    set(arg_DESTINATION ${TAVORIN_BIN_DIR})
  endif()
  if(NOT arg_EXTENSION)
    set(arg_EXTENSION .rtf)
  endif()
  set(outputs)
  foreach(html IN LISTS arg_HTML)
    get_filename_component(html ${html} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(stem ${html} NAME_WLE)
    set(rtf ${arg_DESTINATION}/${stem}${arg_EXTENSION})
    add_custom_command(
      OUTPUT ${rtf}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${arg_DESTINATION}
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0:intercept_tls_get_addr=0
              $<TARGET_FILE:tavorin-rtf> --to-rtf ${html} -o ${rtf}
      DEPENDS tavorin-rtf ${html} ${arg_DEPENDS}
      COMMENT "Writing ${stem}${arg_EXTENSION} from ${stem}.html"
      VERBATIM)
    list(APPEND outputs ${rtf})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
