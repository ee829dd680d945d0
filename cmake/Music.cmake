# The music is written in ABC notation under assets/music/ and becomes MIDI during the build:
# assets/music/NAME.abc -> ${CMAKE_BINARY_DIR}/generated/assets/music/NAME.mid, embedded as
# "assets/music/NAME.mid". Included from the top level, it appends the MIDI files to
# WHISK_GENERATED_EMBEDS.
#
# Run as a script (cmake -DABC2MIDI=... -DIN=x.abc -DOUT=x.mid -P Music.cmake) it converts one
# tune and fails on any complaint of abc2midi, such as a bar of the wrong length, which abc2midi
# itself only warns about.
if(CMAKE_SCRIPT_MODE_FILE)
  execute_process(COMMAND ${ABC2MIDI} ${IN} -o ${OUT}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR output MATCHES "(Error|Warning|error|warning)")
    file(REMOVE ${OUT})
    message(FATAL_ERROR "abc2midi on ${IN}:\n${output}")
  endif()
  return()
endif()

find_program(ABC2MIDI abc2midi REQUIRED)

function(whisk_add_music)
  file(GLOB tunes CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/music/*.abc)
  set(outdir ${CMAKE_BINARY_DIR}/generated/assets/music)
  file(MAKE_DIRECTORY ${outdir})
  set(made)
  foreach(abc IN LISTS tunes)
    get_filename_component(name ${abc} NAME_WE)
    set(mid ${outdir}/${name}.mid)
    add_custom_command(OUTPUT ${mid}
      COMMAND ${CMAKE_COMMAND} -DABC2MIDI=${ABC2MIDI} -DIN=${abc} -DOUT=${mid}
              -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
      DEPENDS ${abc} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
      COMMENT "Writing music ${name}.mid" VERBATIM)
    list(APPEND made ${mid})
  endforeach()
  set(WHISK_GENERATED_EMBEDS ${WHISK_GENERATED_EMBEDS} ${made} PARENT_SCOPE)
endfunction()

whisk_add_music()
