# orbisal_astronomy_tables(NAME <name> TARGET <library> GENERATOR <source> HEADER <file>
#                          [DATA <folder>] INPUTS <csv>... COMMENT <text>)
# Builds the generator from <source> and has it write
# generated/astronomy/<file> from the CSV files under data/<folder> (meeus
# unless given) before <library> is compiled. Term tables are never typed
# into the code.
function(orbisal_astronomy_tables)
  cmake_parse_arguments(G "" "NAME;TARGET;GENERATOR;HEADER;DATA;COMMENT" "INPUTS" ${ARGN})
  if(NOT G_DATA)
    set(G_DATA meeus)
  endif()
  set(data ${PROJECT_SOURCE_DIR}/data/${G_DATA})
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/generated/astronomy)
  set(header ${folder}/${G_HEADER})
  add_executable(orbisal_${G_NAME}_tablegen ${G_GENERATOR})
  orbisal_warnings(orbisal_${G_NAME}_tablegen)
  add_custom_command(OUTPUT ${header}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND orbisal_${G_NAME}_tablegen ${data} ${header}
    DEPENDS orbisal_${G_NAME}_tablegen ${G_INPUTS}
    COMMENT "${G_COMMENT}")
  add_custom_target(orbisal_${G_NAME}_tables DEPENDS ${header})
  add_dependencies(${G_TARGET} orbisal_${G_NAME}_tables)
  target_sources(${G_TARGET} PRIVATE ${header})
  target_include_directories(${G_TARGET} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
endfunction()
