#!/bin/sh
# Writes a batch CSV of realistic columns for timing valdrin-cli --batch:
#   tests/cli/make_batch.sh 100000 > /tmp/columns.csv
#   time valdrin-cli --batch /tmp/columns.csv > /dev/null
# Diameters 300-1200 mm, effective lengths from 4.5 diameters up to 12 m, axial forces
# growing with the section (0.005 to 0.03 kN per mm2 of d squared), moments up to a
# fifth of the force times a metre, every listed concrete and steel. A fixed seed
# keeps the file the same from run to run.
rows=${1:-100000}
awk -v rows="$rows" 'BEGIN {
    srand(20240611)
    split("C30 C35 C40 C45 C50 C55 C60", concrete, " ")
    split("3号钢 16Mn钢 15MnV钢", steel, " ")
    print "d,Le,N,M,concrete,steel"
    for (i = 0; i < rows; i++) {
        d = 300 + 10 * int(rand() * 91)
        shortest = int(45 * d / 1000 + 1) / 10
        le = shortest + int(rand() * (121 - 10 * shortest)) / 10
        n = 10 * int(d * d * (0.005 + 0.025 * rand()) / 10)
        m = 10 * int(n * 0.2 * rand() / 10)
        printf "%d,%.1f,%d,%d,%s,%s\n", d, le, n, m, concrete[1 + int(rand() * 7)], steel[1 + int(rand() * 3)]
    }
}'
