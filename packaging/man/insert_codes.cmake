# Puts the design codes' part (PART) in place of the manual page's line
# `.\" (the design codes, from the registry)` in TEMPLATE and writes OUTPUT.
file(READ ${TEMPLATE} page)
file(READ ${PART} codes)
string(REPLACE ".\\\" (the design codes, from the registry)\n" "${codes}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
