# The 24 solar terms of every year the calendar shows (its date pickers run
# from 1753 to 2150; a Chinese year also reads the terms of the years on
# either side), computed at build time by the run-time search itself and read
# by SolarTermDate; years outside the table are searched as before.
# The generator compiles the search and the few sources it stands on
# directly, so it needs only the layers below the formulas library.
set(SOLARTERM_FIRST_YEAR 1752)
set(SOLARTERM_LAST_YEAR 2151)
set(solarterm_folder ${CMAKE_CURRENT_BINARY_DIR}/generated/astronomy)
set(solarterm_header ${solarterm_folder}/SolarTermTable.h)
set(formulas ${CMAKE_CURRENT_SOURCE_DIR}/formulas)
find_package(Threads REQUIRED)
add_executable(orbisal_solarterm_tablegen ${CMAKE_CURRENT_LIST_DIR}/SolarTermTableGen.cpp
  ${formulas}/SolarTermSearch.cpp ${formulas}/SunMoonPositions.cpp ${formulas}/Nutation.cpp
  ${formulas}/Vsop87Earth.cpp ${formulas}/AngleHelpers.cpp)
target_include_directories(orbisal_solarterm_tablegen PRIVATE ${PROJECT_SOURCE_DIR}/src
  ${CMAKE_CURRENT_BINARY_DIR}/generated)
target_link_libraries(orbisal_solarterm_tablegen PRIVATE orbisal_astronomy_calendar orbisal_series
  Threads::Threads)
add_dependencies(orbisal_solarterm_tablegen orbisal_meeus_tables)
orbisal_warnings(orbisal_solarterm_tablegen)
add_custom_command(OUTPUT ${solarterm_header}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${solarterm_folder}
  COMMAND orbisal_solarterm_tablegen ${SOLARTERM_FIRST_YEAR} ${SOLARTERM_LAST_YEAR}
          ${solarterm_header}
  DEPENDS orbisal_solarterm_tablegen
  COMMENT "Computing the solar terms of ${SOLARTERM_FIRST_YEAR} to ${SOLARTERM_LAST_YEAR}")
add_custom_target(orbisal_solarterm_tables DEPENDS ${solarterm_header})
add_dependencies(orbisal_astronomy_formulas orbisal_solarterm_tables)
target_sources(orbisal_astronomy_formulas PRIVATE ${solarterm_header})
