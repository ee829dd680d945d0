# whisk_embed(target files): a static library holding the bytes of each file, found at run time
# with engine::embedded_file("data/x.tsv") by its path relative to the source tree; a file made
# during the build under ${CMAKE_BINARY_DIR}/generated/ is named by its path below that folder.
add_executable(whisk_embed_tool ${CMAKE_SOURCE_DIR}/tools/embed.cpp)

function(whisk_embed target files)
  set(outdir ${CMAKE_BINARY_DIR}/embedded)
  set(sources)
  set(decls "")
  set(entries "")
  set(n 0)
  foreach(f IN LISTS files)
    if(f STREQUAL "")
      continue()
    endif()
    string(FIND "${f}" "${CMAKE_BINARY_DIR}/generated/" generated)
    if(generated EQUAL 0)
      file(RELATIVE_PATH rel ${CMAKE_BINARY_DIR}/generated ${f})
    else()
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${f})
    endif()
    set(out ${outdir}/blob${n}.cpp)
    add_custom_command(OUTPUT ${out}
      COMMAND whisk_embed_tool ${f} ${out} whisk_blob${n}
      DEPENDS ${f} whisk_embed_tool
      COMMENT "Embedding ${rel}" VERBATIM)
    list(APPEND sources ${out})
    string(APPEND decls "extern const unsigned char whisk_blob${n}[];\nextern const unsigned long whisk_blob${n}_size;\n")
    string(APPEND entries "      {\"${rel}\", {reinterpret_cast<const char*>(whisk_blob${n}), whisk_blob${n}_size}},\n")
    math(EXPR n "${n} + 1")
  endforeach()
  set(index ${outdir}/index.cpp)
  file(CONFIGURE OUTPUT ${index} CONTENT
"#include <span>\n#include <string_view>\n#include <utility>\n\n${decls}
namespace engine::detail {
std::span<const std::pair<std::string_view, std::string_view>> embedded_index() {
  static const std::pair<std::string_view, std::string_view> table[] = {
${entries}      {\"\", {}}};
  return {table, sizeof(table) / sizeof(table[0]) - 1};
}
}  // namespace engine::detail
" @ONLY)
  add_library(${target} STATIC ${index} ${sources})
endfunction()
