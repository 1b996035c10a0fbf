# The periodic-term tables of "Astronomical Algorithms" (nutation, moon, lunar
# apsides, the Earth's perihelion and aphelion) are generated from the CSV
# files under data/meeus.
set(MEEUS_DATA ${PROJECT_SOURCE_DIR}/data/meeus)
orbisal_astronomy_tables(NAME meeus TARGET orbisal_astronomy_formulas GENERATOR ${CMAKE_CURRENT_LIST_DIR}/MeeusTableGen.cpp
  HEADER MeeusTables.h
  INPUTS ${MEEUS_DATA}/nutation_table22A.csv ${MEEUS_DATA}/moon_table47A_longitude_distance.csv
         ${MEEUS_DATA}/moon_table47B_latitude.csv ${MEEUS_DATA}/moon_table47_additive_terms.csv
         ${MEEUS_DATA}/moon_apsis_perigee_time.csv ${MEEUS_DATA}/moon_apsis_apogee_time.csv
         ${MEEUS_DATA}/earth_perihelion_aphelion.csv
  COMMENT "Generating the Meeus term tables")

# The polynomials of Delta T (Espenak and Meeus) from data/deltat.
orbisal_astronomy_tables(NAME deltat TARGET orbisal_astronomy_formulas
  GENERATOR ${CMAKE_CURRENT_LIST_DIR}/DeltaTTableGen.cpp HEADER DeltaTTable.h
  DATA deltat INPUTS ${PROJECT_SOURCE_DIR}/data/deltat/espenak_meeus_2006.csv
  COMMENT "Generating the Delta T polynomials")
