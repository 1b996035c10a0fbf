// Calendar and astronomy routines are added beside this file.
