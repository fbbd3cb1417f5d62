# Writes the SVG text of the icon resource in SOURCE (a raw string between
# R"svg( and )svg") to OUTPUT.
file(READ ${SOURCE} text)
string(FIND "${text}" "R\"svg(" start)
string(FIND "${text}" ")svg\"" end)
if(start EQUAL -1 OR end EQUAL -1 OR end LESS start)
  message(FATAL_ERROR "${SOURCE} holds no icon between R\"svg( and )svg\"")
endif()
math(EXPR start "${start} + 6")
math(EXPR length "${end} - ${start}")
string(SUBSTRING "${text}" ${start} ${length} svg)
string(STRIP "${svg}" svg)
file(WRITE ${OUTPUT} "${svg}\n")
