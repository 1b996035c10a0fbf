# The series of "Astronomical Formulae for Calculators" (moon, Jupiter and
# Saturn perturbations) are generated from the CSV files under data/meeus.
add_executable(orbisal_afc_tablegen ${CMAKE_CURRENT_LIST_DIR}/tablegen/AfcTableGen.cpp)
orbisal_warnings(orbisal_afc_tablegen)
set(AFC_DATA ${PROJECT_SOURCE_DIR}/data/meeus)
set(AFC_GENERATED ${CMAKE_CURRENT_BINARY_DIR}/generated/astronomy/AfcTables.h)
file(GLOB AFC_CSV CONFIGURE_DEPENDS ${AFC_DATA}/afc_*.csv)
add_custom_command(OUTPUT ${AFC_GENERATED}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated/astronomy
  COMMAND orbisal_afc_tablegen ${AFC_DATA} ${AFC_GENERATED}
  DEPENDS orbisal_afc_tablegen ${AFC_CSV}
  COMMENT "Generating the AFC moon and planet term tables")
add_custom_target(orbisal_afc_tables DEPENDS ${AFC_GENERATED})
add_dependencies(orbisal_astronomy orbisal_afc_tables)
target_sources(orbisal_astronomy PRIVATE ${AFC_GENERATED})
target_include_directories(orbisal_astronomy PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
