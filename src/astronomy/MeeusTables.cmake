# The periodic-term tables of "Astronomical Algorithms" (nutation, moon, lunar
# apsides) are generated from the CSV files under data/meeus.
add_executable(orbisal_meeus_tablegen ${CMAKE_CURRENT_LIST_DIR}/tablegen/MeeusTableGen.cpp)
orbisal_warnings(orbisal_meeus_tablegen)
set(MEEUS_DATA ${PROJECT_SOURCE_DIR}/data/meeus)
set(MEEUS_GENERATED ${CMAKE_CURRENT_BINARY_DIR}/generated/astronomy/MeeusTables.h)
set(MEEUS_CSV ${MEEUS_DATA}/nutation_table22A.csv ${MEEUS_DATA}/moon_table47A_longitude_distance.csv
    ${MEEUS_DATA}/moon_table47B_latitude.csv ${MEEUS_DATA}/moon_table47_additive_terms.csv
    ${MEEUS_DATA}/moon_apsis_perigee_time.csv ${MEEUS_DATA}/moon_apsis_apogee_time.csv)
add_custom_command(OUTPUT ${MEEUS_GENERATED}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated/astronomy
  COMMAND orbisal_meeus_tablegen ${MEEUS_DATA} ${MEEUS_GENERATED}
  DEPENDS orbisal_meeus_tablegen ${MEEUS_CSV}
  COMMENT "Generating the Meeus term tables")
add_custom_target(orbisal_meeus_tables DEPENDS ${MEEUS_GENERATED})
add_dependencies(orbisal_astronomy orbisal_meeus_tables)
target_sources(orbisal_astronomy PRIVATE ${MEEUS_GENERATED})
target_include_directories(orbisal_astronomy PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
