# The series of "Astronomical Formulae for Calculators" (moon, Jupiter and
# Saturn perturbations) are generated from the CSV files under data/meeus.
file(GLOB AFC_CSV CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/meeus/afc_*.csv)
orbisal_astronomy_tables(NAME afc TARGET orbisal_astronomy_epoch1900 GENERATOR ${CMAKE_CURRENT_LIST_DIR}/AfcTableGen.cpp
  HEADER AfcTables.h INPUTS ${AFC_CSV}
  COMMENT "Generating the AFC moon and planet term tables")
